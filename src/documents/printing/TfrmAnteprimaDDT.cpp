#include "documents/printing/TfrmAnteprimaDDT.h"

TfrmAnteprimaDDT::TfrmAnteprimaDDT(QWidget *parent)
    : DocumentPrintDialog(DocumentReport::transport(), ReportTarget::Preview, parent)
{
}
