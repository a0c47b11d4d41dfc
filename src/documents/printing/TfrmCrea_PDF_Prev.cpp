#include "documents/printing/TfrmCrea_PDF_Prev.h"

TfrmCrea_PDF_Prev::TfrmCrea_PDF_Prev(QWidget *parent)
    : DocumentPrintDialog(DocumentReport::quote(), ReportTarget::Pdf, parent)
{
}
