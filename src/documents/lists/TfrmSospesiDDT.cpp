#include "documents/lists/TfrmSospesiDDT.h"

TfrmSospesiDDT::TfrmSospesiDDT(YearArchive archive, QWidget *parent)
    : DocumentList(DocumentKind::transport(), Mode::Waiting, std::move(archive), QString(), parent)
{
}
