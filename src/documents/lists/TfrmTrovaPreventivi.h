#pragma once
// Quote search of the year archive open in the quote editor.
#include "documents/lists/DocumentList.h"

class TfrmTrovaPreventivi : public DocumentList
{
    Q_OBJECT
public:
    // `callerWord`: the word of the editor that opens the search.
    TfrmTrovaPreventivi(YearArchive archive, const QString &callerWord, QWidget *parent = nullptr);
};
