/*
 * Ties the base print dialog to the invoice kind and printer target.
 */
#include "documents/printing/TfrmStampaFat.h"

TfrmStampaFat::TfrmStampaFat(Record document, QWidget *parent)
    : DocumentPrintDialog(DocumentReport::invoice(), ReportTarget::Print, std::move(document),
                          parent)
{
}
