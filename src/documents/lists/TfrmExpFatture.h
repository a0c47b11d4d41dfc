#pragma once
// Export of the open year's invoices to a spreadsheet file.
#include "documents/lists/DocumentExport.h"

class TfrmExpFatture : public DocumentExport
{
    Q_OBJECT
public:
    TfrmExpFatture(YearArchive archive, QWidget *parent = nullptr);
};
