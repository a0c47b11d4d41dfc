#include "documents/lists/TfrmTrovaPreventivi.h"

TfrmTrovaPreventivi::TfrmTrovaPreventivi(YearArchive archive, QWidget *parent)
    : DocumentList(DocumentKind::quotes(), Mode::Search, std::move(archive), parent)
{
}
