/*
 * Ties the base print dialog to the quote kind and the preview target.
 */
#include "documents/printing/TfrmAnteprimaPrev.h"

TfrmAnteprimaPrev::TfrmAnteprimaPrev(Record document, QWidget *parent)
    : DocumentPrintDialog(DocumentReport::quote(), ReportTarget::Preview, std::move(document),
                          parent)
{
}
