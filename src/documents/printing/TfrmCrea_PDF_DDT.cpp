/*
 * Ties the base print dialog to the transport kind and PDF target.
 */
#include "documents/printing/TfrmCrea_PDF_DDT.h"

TfrmCrea_PDF_DDT::TfrmCrea_PDF_DDT(Record document, QWidget *parent)
    : DocumentPrintDialog(DocumentReport::transport(), ReportTarget::Pdf, std::move(document),
                          parent)
{
}
