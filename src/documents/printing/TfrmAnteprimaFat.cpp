/*
 * Ties the base print dialog to the invoice kind and preview target.
 */
#include "documents/printing/TfrmAnteprimaFat.h"

TfrmAnteprimaFat::TfrmAnteprimaFat(Record document, QWidget *parent)
    : DocumentPrintDialog(DocumentReport::invoice(), ReportTarget::Preview, std::move(document),
                          parent)
{
}
