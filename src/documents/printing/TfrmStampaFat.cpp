#include "documents/printing/TfrmStampaFat.h"

TfrmStampaFat::TfrmStampaFat(QWidget *parent)
    : DocumentPrintDialog(DocumentReport::invoice(), ReportTarget::Print, parent)
{
}
