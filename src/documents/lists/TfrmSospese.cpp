/*
 * Opens the shared document list on invoices in its Waiting mode.
 */
#include "documents/lists/TfrmSospese.h"

TfrmSospese::TfrmSospese(YearArchive archive, ChosenRecordTarget *editor, QWidget *parent)
    : DocumentList(DocumentKind::invoices(), Mode::Waiting, std::move(archive), editor, parent)
{
}
