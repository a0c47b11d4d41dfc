#include "documents/lists/TfrmTrovaDDT.h"

TfrmTrovaDDT::TfrmTrovaDDT(YearArchive archive, QWidget *parent)
    : DocumentList(DocumentKind::transport(), Mode::Search, std::move(archive), parent)
{
}
