#pragma once
// Transport-document search of the year archive open in its editor.
#include "documents/lists/DocumentList.h"

class TfrmTrovaDDT : public DocumentList
{
    Q_OBJECT
public:
    TfrmTrovaDDT(YearArchive archive, ChosenRecordTarget *editor, QWidget *parent);
};
