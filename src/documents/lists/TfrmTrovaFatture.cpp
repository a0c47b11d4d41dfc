/*
 * Opens the shared document list on invoices in its Search mode.
 */
#include "documents/lists/TfrmTrovaFatture.h"

TfrmTrovaFatture::TfrmTrovaFatture(YearArchive archive, ChosenRecordTarget *editor, QWidget *parent)
    : DocumentList(DocumentKind::invoices(), Mode::Search, std::move(archive), editor, parent)
{
}
