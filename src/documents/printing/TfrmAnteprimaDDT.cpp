/*
 * Ties the base print dialog to the transport kind and preview target.
 */
#include "documents/printing/TfrmAnteprimaDDT.h"

TfrmAnteprimaDDT::TfrmAnteprimaDDT(Record document, QWidget *parent)
    : DocumentPrintDialog(DocumentReport::transport(), ReportTarget::Preview, std::move(document),
                          parent)
{
}
