#pragma once
// The print window of the quote shown in its editor.
#include "documents/printing/DocumentPrintDialog.h"

class TfrmStampaPrev : public DocumentPrintDialog
{
    Q_OBJECT
public:
    // `document`: the document to print, as its editor shows it.
    explicit TfrmStampaPrev(Record document, QWidget *parent = nullptr);
};
