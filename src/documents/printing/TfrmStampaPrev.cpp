#include "documents/printing/TfrmStampaPrev.h"

TfrmStampaPrev::TfrmStampaPrev(QWidget *parent)
    : DocumentPrintDialog(DocumentReport::quote(), DocumentOutput::Print, parent)
{
}
