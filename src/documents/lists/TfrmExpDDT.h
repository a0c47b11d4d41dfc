#pragma once
// Export of the open year's transport documents to a spreadsheet file.
#include "documents/lists/DocumentExport.h"

class TfrmExpDDT : public DocumentExport
{
    Q_OBJECT
public:
    TfrmExpDDT(YearArchive archive, QWidget *parent = nullptr);
};
