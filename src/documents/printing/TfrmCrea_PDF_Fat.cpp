#include "documents/printing/TfrmCrea_PDF_Fat.h"

TfrmCrea_PDF_Fat::TfrmCrea_PDF_Fat(QWidget *parent)
    : DocumentPrintDialog(DocumentReport::invoice(), ReportTarget::Pdf, parent)
{
}
