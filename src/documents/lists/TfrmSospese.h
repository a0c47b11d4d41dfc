#pragma once
// The invoices of the open year not yet paid.
#include "documents/lists/DocumentList.h"

class TfrmSospese : public DocumentList
{
    Q_OBJECT
public:
    TfrmSospese(YearArchive archive, ChosenRecordTarget *editor, QWidget *parent);
};
