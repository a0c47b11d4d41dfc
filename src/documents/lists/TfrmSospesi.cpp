/*
 * Opens the shared document list on quotes in its Waiting mode.
 */
#include "documents/lists/TfrmSospesi.h"

TfrmSospesi::TfrmSospesi(YearArchive archive, ChosenRecordTarget *editor, QWidget *parent)
    : DocumentList(DocumentKind::quotes(), Mode::Waiting, std::move(archive), editor, parent)
{
}
