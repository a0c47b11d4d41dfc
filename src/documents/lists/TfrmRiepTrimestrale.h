#pragma once
// The quarterly summary of the invoices issued, opened from the invoice editor.
#include "documents/lists/InvoiceSummaryWindow.h"

class TfrmRiepTrimestrale : public InvoiceSummaryWindow
{
    Q_OBJECT
public:
    // The parent is the invoice editor whose year archive is summarised.
    explicit TfrmRiepTrimestrale(QWidget *parent = nullptr);
};
