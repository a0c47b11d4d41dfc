#include "documents/lists/TfrmTrovaDDT.h"

TfrmTrovaDDT::TfrmTrovaDDT(YearArchive archive, const QString &callerWord, QWidget *parent)
    : DocumentList(DocumentKind::transport(), Mode::Search, std::move(archive), callerWord, parent)
{
}
