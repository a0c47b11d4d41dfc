#pragma once
// The quarterly summary of the invoices issued, opened from the invoice editor.
#include "documents/lists/InvoiceSummaryWindow.h"

class TfrmRiepTrimestrale : public InvoiceSummaryWindow
{
    Q_OBJECT
public:
    // `archive`: the year archive of the invoice editor that opens the summary.
    explicit TfrmRiepTrimestrale(YearArchive archive, QWidget *parent = nullptr);
};
