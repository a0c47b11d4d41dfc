#include "documents/printing/TfrmAnteprimaPrev.h"

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget *parent)
    : DocumentPrintDialog(DocumentReport::quote(), DocumentOutput::Preview, parent)
{
}
