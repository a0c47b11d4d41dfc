#include "documents/printing/TfrmStampaPrev.h"

TfrmStampaPrev::TfrmStampaPrev(QWidget *parent)
    : DocumentPrintDialog(DocumentReport::quote(), ReportTarget::Print, parent)
{
}
