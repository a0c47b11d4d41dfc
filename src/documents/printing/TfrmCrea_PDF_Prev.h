#pragma once
// The PDF window of the quote shown in its editor.
#include "documents/printing/DocumentPrintDialog.h"

class TfrmCrea_PDF_Prev : public DocumentPrintDialog
{
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_Prev(QWidget *parent = nullptr);
};
