/*
 * Opens the shared document list on transport documents in its Waiting mode.
 */
#include "documents/lists/TfrmSospesiDDT.h"

TfrmSospesiDDT::TfrmSospesiDDT(YearArchive archive, ChosenRecordTarget *editor, QWidget *parent)
    : DocumentList(DocumentKind::transport(), Mode::Waiting, std::move(archive), editor, parent)
{
}
