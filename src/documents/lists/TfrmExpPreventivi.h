#pragma once
// Export of the open year's quotes to a spreadsheet file.
#include "documents/lists/DocumentExport.h"

class TfrmExpPreventivi : public DocumentExport
{
    Q_OBJECT
public:
    TfrmExpPreventivi(YearArchive archive, QWidget *parent = nullptr);
};
