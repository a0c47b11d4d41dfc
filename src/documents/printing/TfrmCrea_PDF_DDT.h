#pragma once
// The PDF window of the transport document shown in its editor ("DDT.pdf").
#include "documents/printing/DocumentPrintDialog.h"

class TfrmCrea_PDF_DDT : public DocumentPrintDialog
{
    Q_OBJECT
public:
    // `document`: the document to print, as its editor shows it.
    explicit TfrmCrea_PDF_DDT(Record document, QWidget *parent = nullptr);
};
