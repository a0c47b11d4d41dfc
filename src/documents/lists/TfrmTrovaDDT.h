#pragma once
// Transport-document search of the year archive open in its editor.
#include "documents/lists/DocumentList.h"

class TfrmTrovaDDT : public DocumentList
{
    Q_OBJECT
public:
    // `callerWord`: the word of the editor that opens the search.
    TfrmTrovaDDT(YearArchive archive, const QString &callerWord, QWidget *parent = nullptr);
};
