/*
 * Ties the base print dialog to the transport kind and printer target.
 */
#include "documents/printing/TfrmStampaDDT.h"

TfrmStampaDDT::TfrmStampaDDT(Record document, QWidget *parent)
    : DocumentPrintDialog(DocumentReport::transport(), ReportTarget::Print, std::move(document),
                          parent)
{
}
