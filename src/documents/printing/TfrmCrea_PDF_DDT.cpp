#include "documents/printing/TfrmCrea_PDF_DDT.h"

TfrmCrea_PDF_DDT::TfrmCrea_PDF_DDT(QWidget *parent)
    : DocumentPrintDialog(DocumentReport::transport(), ReportTarget::Pdf, parent)
{
}
