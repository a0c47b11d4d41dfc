#pragma once
// The print window of the invoice shown in its editor.
#include "documents/printing/DocumentPrintDialog.h"

class TfrmStampaFat : public DocumentPrintDialog
{
    Q_OBJECT
public:
    // `document`: the document to print, as its editor shows it.
    explicit TfrmStampaFat(Record document, QWidget *parent = nullptr);
};
