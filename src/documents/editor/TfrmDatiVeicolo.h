#pragma once
// The transport-data dialog of invoices and quotes ("Altre informazioni"): destination,
// carrier, appearance, carriage terms, reason and number of packages, for the invoice or the
// quote editor that opens it. Its edits keep the vehicle names of the record fields.
#include "documents/editor/TfrmDatiTrasporto.h"

class TfrmDatiVeicolo : public TransportDataDialog
{
    Q_OBJECT
public:
    explicit TfrmDatiVeicolo(QWidget *parent = nullptr);
    // Opened by an invoice or quote editor with its transport texts.
    explicit TfrmDatiVeicolo(const TransportTexts &texts, QWidget *parent = nullptr);
};
