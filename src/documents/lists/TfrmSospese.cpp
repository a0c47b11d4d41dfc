#include "documents/lists/TfrmSospese.h"

TfrmSospese::TfrmSospese(YearArchive archive, QWidget *parent)
    : DocumentList(DocumentKind::invoices(), Mode::Waiting, std::move(archive), QString(), parent)
{
}
