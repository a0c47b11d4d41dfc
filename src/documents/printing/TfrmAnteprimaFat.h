#pragma once
// The preview window of the invoice shown in its editor.
#include "documents/printing/DocumentPrintDialog.h"

class TfrmAnteprimaFat : public DocumentPrintDialog
{
    Q_OBJECT
public:
    // `document`: the document to print, as its editor shows it.
    explicit TfrmAnteprimaFat(Record document, QWidget *parent = nullptr);
};
