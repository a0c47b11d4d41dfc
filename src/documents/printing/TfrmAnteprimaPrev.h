#pragma once
// The preview window of the quote shown in its editor.
#include "documents/printing/DocumentPrintDialog.h"

class TfrmAnteprimaPrev : public DocumentPrintDialog
{
    Q_OBJECT
public:
    // `document`: the document to print, as its editor shows it.
    explicit TfrmAnteprimaPrev(Record document, QWidget *parent = nullptr);
};
