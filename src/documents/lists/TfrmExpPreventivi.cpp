/*
 * Sets up the shared document export for the quote kind alone.
 */
#include "documents/lists/TfrmExpPreventivi.h"

TfrmExpPreventivi::TfrmExpPreventivi(YearArchive archive, QWidget *parent)
    : DocumentExport(DocumentExportKind::quotes(), std::move(archive), parent)
{
}
