#pragma once
// The print window of the transport document shown in its editor.
#include "documents/printing/DocumentPrintDialog.h"

class TfrmStampaDDT : public DocumentPrintDialog
{
    Q_OBJECT
public:
    // `document`: the document to print, as its editor shows it.
    explicit TfrmStampaDDT(Record document, QWidget *parent = nullptr);
};
