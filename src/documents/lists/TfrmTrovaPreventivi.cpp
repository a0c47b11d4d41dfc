#include "documents/lists/TfrmTrovaPreventivi.h"

TfrmTrovaPreventivi::TfrmTrovaPreventivi(YearArchive archive, const QString &callerWord,
                                         QWidget *parent)
    : DocumentList(DocumentKind::quotes(), Mode::Search, std::move(archive), callerWord, parent)
{
}
