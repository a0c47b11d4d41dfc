#include "documents/lists/TfrmTrovaFatture.h"

TfrmTrovaFatture::TfrmTrovaFatture(YearArchive archive, const QString &callerWord, QWidget *parent)
    : DocumentList(DocumentKind::invoices(), Mode::Search, std::move(archive), callerWord, parent)
{
}
