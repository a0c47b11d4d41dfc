#include "documents/printing/TfrmAnteprimaFat.h"

TfrmAnteprimaFat::TfrmAnteprimaFat(QWidget *parent)
    : DocumentPrintDialog(DocumentReport::invoice(), ReportTarget::Preview, parent)
{
}
