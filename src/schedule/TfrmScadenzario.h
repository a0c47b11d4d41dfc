#pragma once
// Stand-in for the area window until its own window is built: it opens, says so and shows the
// start screen again when it closes.
#include "common/AreaWindow.h"

class TfrmScadenzario : public AreaWindow
{
    Q_OBJECT
public:
    explicit TfrmScadenzario(QWidget *parent = nullptr);
};
