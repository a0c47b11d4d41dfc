#pragma once
// The preview window of the transport document shown in its editor.
#include "documents/printing/DocumentPrintDialog.h"

class TfrmAnteprimaDDT : public DocumentPrintDialog
{
    Q_OBJECT
public:
    // `document`: the document to print, as its editor shows it.
    explicit TfrmAnteprimaDDT(Record document, QWidget *parent = nullptr);
};
