#pragma once
// Stand-in for the area window until its own window is built: it opens, says so and shows the
// start screen again when it closes.
#include "common/AreaWindow.h"

class TfrmMenuLavoro : public AreaWindow
{
    Q_OBJECT
public:
    explicit TfrmMenuLavoro(QWidget *parent = nullptr);
};
