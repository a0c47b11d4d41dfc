#pragma once
// Stand-in until the window is built: it opens and says so.
#include "warehouse/WarehouseStandIn.h"

class TfrmSottoscorta : public WarehouseStandIn
{
    Q_OBJECT
public:
    explicit TfrmSottoscorta(QWidget *parent = nullptr);
};
