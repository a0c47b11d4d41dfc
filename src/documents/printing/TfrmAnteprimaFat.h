#pragma once
// The preview window of the invoice shown in its editor.
#include "documents/printing/DocumentPrintDialog.h"

class TfrmAnteprimaFat : public DocumentPrintDialog
{
    Q_OBJECT
public:
    explicit TfrmAnteprimaFat(QWidget *parent = nullptr);
};
