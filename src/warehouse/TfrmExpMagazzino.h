#pragma once
// Export of the warehouse archive to "Magazzino.xls".
#include "common/windows/ExportWindow.h"

class TfrmExpMagazzino : public ExportWindow
{
    Q_OBJECT
public:
    explicit TfrmExpMagazzino(QWidget *parent = nullptr);
    static ExportSpec exportSpec();
};
