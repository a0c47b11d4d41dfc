#pragma once
// The PDF window of the quote shown in its editor.
#include "documents/printing/DocumentPrintDialog.h"

class TfrmCrea_PDF_Prev : public DocumentPrintDialog
{
    Q_OBJECT
public:
    // `document`: the document to print, as its editor shows it.
    explicit TfrmCrea_PDF_Prev(Record document, QWidget *parent = nullptr);
};
