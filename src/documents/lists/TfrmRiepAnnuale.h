#pragma once
// The yearly summary of the invoices issued, opened from the invoice editor.
#include "documents/lists/InvoiceSummaryWindow.h"

class TfrmRiepAnnuale : public InvoiceSummaryWindow
{
    Q_OBJECT
public:
    // The parent is the invoice editor whose year archive is summarised.
    explicit TfrmRiepAnnuale(QWidget *parent = nullptr);
};
