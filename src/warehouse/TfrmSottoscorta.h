#pragma once
// The minimum-stock list: every item whose stock is at or under its minimum-stock threshold,
// with find and print; a double-click loads the chosen item into the item card it was handed.
#include "common/windows/ListWindow.h"

class TfrmSottoscorta : public CardListWindow
{
    Q_OBJECT
public:
    explicit TfrmSottoscorta(QWidget *parent = nullptr, ChosenRecordTarget *card = nullptr);

protected:
    bool selects(const ListRecord &rec) const override;
};
