/*
 * Opens the shared document list on quotes in its Search mode, with the given editor.
 */
#include "documents/lists/TfrmTrovaPreventivi.h"

TfrmTrovaPreventivi::TfrmTrovaPreventivi(YearArchive archive, ChosenRecordTarget *editor,
                                         QWidget *parent)
    : DocumentList(DocumentKind::quotes(), Mode::Search, std::move(archive), editor, parent)
{
}
