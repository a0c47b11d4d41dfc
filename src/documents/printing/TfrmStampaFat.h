#pragma once
// The print window of the invoice shown in its editor.
#include "documents/printing/DocumentPrintDialog.h"

class TfrmStampaFat : public DocumentPrintDialog
{
    Q_OBJECT
public:
    explicit TfrmStampaFat(QWidget *parent = nullptr);
};
