#pragma once
// Stand-in until the window is built: it opens and says so.
#include "warehouse/WarehouseStandIn.h"

class TfrmTrovaMagazzino : public WarehouseStandIn
{
    Q_OBJECT
public:
    explicit TfrmTrovaMagazzino(QWidget *parent = nullptr);
};
