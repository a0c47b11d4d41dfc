#pragma once
// The monthly summary of the invoices issued, opened from the invoice editor.
#include "documents/lists/InvoiceSummaryWindow.h"

class TfrmRiepMensile : public InvoiceSummaryWindow
{
    Q_OBJECT
public:
    // `archive`: the year archive of the invoice editor that opens the summary.
    explicit TfrmRiepMensile(YearArchive archive, QWidget *parent = nullptr);
};
