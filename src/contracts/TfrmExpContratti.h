#pragma once
// Export of the contract archive to "Contratti.xls".
#include "common/kit/ExportWindow.h"

class TfrmExpContratti : public ExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpContratti(QWidget *parent = nullptr);
    static ExportSpec exportSpec();
};
