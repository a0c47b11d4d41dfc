#include "documents/lists/TfrmSospesi.h"

TfrmSospesi::TfrmSospesi(YearArchive archive, QWidget *parent)
    : DocumentList(DocumentKind::quotes(), Mode::Waiting, std::move(archive), QString(), parent)
{
}
