#pragma once
// Invoice search of the year archive open in the invoice editor.
#include "documents/lists/DocumentList.h"

class TfrmTrovaFatture : public DocumentList
{
    Q_OBJECT
public:
    // `callerWord`: the word of the editor that opens the search.
    TfrmTrovaFatture(YearArchive archive, const QString &callerWord, QWidget *parent = nullptr);
};
