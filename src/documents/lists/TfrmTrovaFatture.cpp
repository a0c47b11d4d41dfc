#include "documents/lists/TfrmTrovaFatture.h"

TfrmTrovaFatture::TfrmTrovaFatture(YearArchive archive, QWidget *parent)
    : DocumentList(DocumentKind::invoices(), Mode::Search, std::move(archive), parent)
{
}
