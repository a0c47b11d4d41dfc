#pragma once
// The monthly summary of the invoices issued, opened from the invoice editor.
#include "documents/lists/InvoiceSummaryWindow.h"

class TfrmRiepMensile : public InvoiceSummaryWindow
{
    Q_OBJECT
public:
    // The parent is the invoice editor whose year archive is summarised.
    explicit TfrmRiepMensile(QWidget *parent = nullptr);
};
