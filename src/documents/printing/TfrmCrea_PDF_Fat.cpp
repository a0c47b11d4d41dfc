/*
 * Ties the base print dialog to the invoice kind and PDF target.
 */
#include "documents/printing/TfrmCrea_PDF_Fat.h"

TfrmCrea_PDF_Fat::TfrmCrea_PDF_Fat(Record document, QWidget *parent)
    : DocumentPrintDialog(DocumentReport::invoice(), ReportTarget::Pdf, std::move(document), parent)
{
}
