#pragma once
// The PDF window of the invoice shown in its editor.
#include "documents/printing/DocumentPrintDialog.h"

class TfrmCrea_PDF_Fat : public DocumentPrintDialog
{
    Q_OBJECT
public:
    // `document`: the document to print, as its editor shows it.
    explicit TfrmCrea_PDF_Fat(Record document, QWidget *parent = nullptr);
};
