/*
 * Sets up the shared document export for the transport kind alone.
 */
#include "documents/lists/TfrmExpDDT.h"

TfrmExpDDT::TfrmExpDDT(YearArchive archive, QWidget *parent)
    : DocumentExport(DocumentExportKind::transport(), std::move(archive), parent)
{
}
