#pragma once
// Export of the supplier archive to "Fornitori.xls".
#include "common/windows/ExportWindow.h"

class TfrmExpFornitori : public ExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpFornitori(QWidget *parent = nullptr);
    static ExportSpec exportSpec();
};
