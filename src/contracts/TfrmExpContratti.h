#pragma once
// Export of the contract archive to "Contratti.xls".
#include "common/windows/ExportWindow.h"

class TfrmExpContratti : public ExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpContratti(QWidget *parent = nullptr);
    static ExportSpec exportSpec();
};
