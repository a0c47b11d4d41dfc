#pragma once
// The transport documents of the open year whose goods are not yet delivered.
#include "documents/lists/DocumentList.h"

class TfrmSospesiDDT : public DocumentList
{
    Q_OBJECT
public:
    TfrmSospesiDDT(YearArchive archive, ChosenRecordTarget *editor, QWidget *parent);
};
