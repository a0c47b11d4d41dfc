#pragma once
// The preview window of the quote shown in its editor.
#include "documents/printing/DocumentPrintDialog.h"

class TfrmAnteprimaPrev : public DocumentPrintDialog
{
    Q_OBJECT
public:
    explicit TfrmAnteprimaPrev(QWidget *parent = nullptr);
};
