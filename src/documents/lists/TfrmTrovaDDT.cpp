/*
 * Opens the shared document list on transport documents in its Search mode.
 */
#include "documents/lists/TfrmTrovaDDT.h"

TfrmTrovaDDT::TfrmTrovaDDT(YearArchive archive, ChosenRecordTarget *editor, QWidget *parent)
    : DocumentList(DocumentKind::transport(), Mode::Search, std::move(archive), editor, parent)
{
}
