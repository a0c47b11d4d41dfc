#pragma once
// Quote search of the year archive open in the quote editor.
#include "documents/lists/DocumentList.h"

class TfrmTrovaPreventivi : public DocumentList
{
    Q_OBJECT
public:
    TfrmTrovaPreventivi(YearArchive archive, ChosenRecordTarget *editor, QWidget *parent);
};
