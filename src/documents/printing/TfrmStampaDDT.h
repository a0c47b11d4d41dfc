#pragma once
// The print window of the transport document shown in its editor.
#include "documents/printing/DocumentPrintDialog.h"

class TfrmStampaDDT : public DocumentPrintDialog
{
    Q_OBJECT
public:
    explicit TfrmStampaDDT(QWidget *parent = nullptr);
};
