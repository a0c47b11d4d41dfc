#pragma once
// The quotes of the open year still pending.
#include "documents/lists/DocumentList.h"

class TfrmSospesi : public DocumentList
{
    Q_OBJECT
public:
    TfrmSospesi(YearArchive archive, ChosenRecordTarget *editor, QWidget *parent);
};
