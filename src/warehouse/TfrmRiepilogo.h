#pragma once
// The inventory: the items of the category its caller names in `txtTipologia` (every item for
// an empty category) with cost, stock and value, the total value of the goods and the count of
// items; find and print.
#include "common/TotalsListWindow.h"

class TfrmRiepilogo : public TotalsListWindow
{
    Q_OBJECT
public:
    // The parent is the window whose `txtTipologia` holds the category.
    explicit TfrmRiepilogo(QWidget *parent = nullptr);

    // The help both inventory windows show.
    static QString helpTitle();
    static QString helpText();

    void fill();

protected:
    void showEvent(QShowEvent *event) override;
};
