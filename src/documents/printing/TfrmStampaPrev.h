#pragma once
// The print window of the quote shown in its editor.
#include "documents/printing/DocumentPrintDialog.h"

class TfrmStampaPrev : public DocumentPrintDialog
{
    Q_OBJECT
public:
    explicit TfrmStampaPrev(QWidget *parent = nullptr);
};
