#include "documents/printing/TfrmAnteprimaPrev.h"

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget *parent)
    : DocumentPrintDialog(DocumentReport::quote(), ReportTarget::Preview, parent)
{
}
