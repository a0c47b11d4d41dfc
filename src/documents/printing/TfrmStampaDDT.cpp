#include "documents/printing/TfrmStampaDDT.h"

TfrmStampaDDT::TfrmStampaDDT(QWidget *parent)
    : DocumentPrintDialog(DocumentReport::transport(), ReportTarget::Print, parent)
{
}
