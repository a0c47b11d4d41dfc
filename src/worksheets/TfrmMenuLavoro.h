#pragma once
// Stand-in for the area window until its own window is built: it opens, says so and shows the
// start screen again when it closes.
#include "common/StandIn.h"

class TfrmMenuLavoro : public StandInArea
{
    Q_OBJECT
public:
    explicit TfrmMenuLavoro(QWidget *parent = nullptr);
};
