#pragma once
// Export of the customer archive to "Clienti.xls".
#include "common/windows/ExportWindow.h"

class TfrmExpClienti : public ExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget *parent = nullptr);
    static ExportSpec exportSpec();
};
