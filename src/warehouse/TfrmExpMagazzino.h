#pragma once
// Stand-in until the window is built: it opens and says so.
#include "warehouse/WarehouseStandIn.h"

class TfrmExpMagazzino : public WarehouseStandIn
{
    Q_OBJECT
public:
    explicit TfrmExpMagazzino(QWidget *parent = nullptr);
};
