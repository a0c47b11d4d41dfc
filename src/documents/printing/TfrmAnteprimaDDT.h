#pragma once
// The preview window of the transport document shown in its editor.
#include "documents/printing/DocumentPrintDialog.h"

class TfrmAnteprimaDDT : public DocumentPrintDialog
{
    Q_OBJECT
public:
    explicit TfrmAnteprimaDDT(QWidget *parent = nullptr);
};
