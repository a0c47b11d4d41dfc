#pragma once
// Transport-document search of the year archive open in its editor.
#include "documents/lists/DocumentList.h"

class TfrmTrovaDDT : public DocumentList
{
    Q_OBJECT
public:
    explicit TfrmTrovaDDT(QWidget *parent = nullptr);
};
