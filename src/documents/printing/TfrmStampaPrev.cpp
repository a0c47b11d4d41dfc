/*
 * Ties the base print dialog to the quote kind and printer target.
 */
#include "documents/printing/TfrmStampaPrev.h"

TfrmStampaPrev::TfrmStampaPrev(Record document, QWidget *parent)
    : DocumentPrintDialog(DocumentReport::quote(), ReportTarget::Print, std::move(document), parent)
{
}
