#pragma once
// The PDF window of the transport document shown in its editor ("DDT.pdf").
#include "documents/printing/DocumentPrintDialog.h"

class TfrmCrea_PDF_DDT : public DocumentPrintDialog
{
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_DDT(QWidget *parent = nullptr);
};
