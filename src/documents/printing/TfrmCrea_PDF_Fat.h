#pragma once
// The PDF window of the invoice shown in its editor.
#include "documents/printing/DocumentPrintDialog.h"

class TfrmCrea_PDF_Fat : public DocumentPrintDialog
{
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_Fat(QWidget *parent = nullptr);
};
