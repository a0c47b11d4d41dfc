#pragma once
// Stand-in until the window is built: it opens and says so.
#include "warehouse/WarehouseStandIn.h"

class TfrmStampaArticolo : public WarehouseStandIn
{
    Q_OBJECT
public:
    explicit TfrmStampaArticolo(QWidget *parent = nullptr);
};
