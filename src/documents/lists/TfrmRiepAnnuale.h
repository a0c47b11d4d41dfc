#pragma once
// The yearly summary of the invoices issued, opened from the invoice editor.
#include "documents/lists/InvoiceSummaryWindow.h"

class TfrmRiepAnnuale : public InvoiceSummaryWindow
{
    Q_OBJECT
public:
    // `archive`: the year archive of the invoice editor that opens the summary.
    explicit TfrmRiepAnnuale(YearArchive archive, QWidget *parent = nullptr);
};
