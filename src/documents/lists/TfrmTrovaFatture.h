#pragma once
// Invoice search of the year archive open in the invoice editor.
#include "documents/lists/DocumentList.h"

class TfrmTrovaFatture : public DocumentList
{
    Q_OBJECT
public:
    TfrmTrovaFatture(YearArchive archive, ChosenRecordTarget *editor, QWidget *parent);
};
