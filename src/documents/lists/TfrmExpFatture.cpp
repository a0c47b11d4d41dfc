/*
 * Sets up the shared document export for the invoice kind alone.
 */
#include "documents/lists/TfrmExpFatture.h"

TfrmExpFatture::TfrmExpFatture(YearArchive archive, QWidget *parent)
    : DocumentExport(DocumentExportKind::invoices(), std::move(archive), parent)
{
}
