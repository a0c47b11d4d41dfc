/*
 * Ties the base print dialog to the quote kind and PDF target.
 */
#include "documents/printing/TfrmCrea_PDF_Prev.h"

TfrmCrea_PDF_Prev::TfrmCrea_PDF_Prev(Record document, QWidget *parent)
    : DocumentPrintDialog(DocumentReport::quote(), ReportTarget::Pdf, std::move(document), parent)
{
}
