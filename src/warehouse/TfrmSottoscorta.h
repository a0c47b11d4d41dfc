#pragma once
// Stand-in until the window is built: it opens and says so.
#include "common/StandIn.h"

class TfrmSottoscorta : public StandInDialog
{
    Q_OBJECT
public:
    explicit TfrmSottoscorta(QWidget *parent = nullptr);
};
