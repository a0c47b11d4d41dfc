#pragma once
// Suppliers to call back: the fixed list of every supplier whose card is flagged "Da
// ricontattare"; a double-click loads the chosen supplier into the supplier card it was handed.
#include "common/windows/ListWindow.h"

class TfrmRicontattaFor : public CardListWindow
{
    Q_OBJECT
public:
    explicit TfrmRicontattaFor(QWidget *parent = nullptr, ChosenRecordTarget *card = nullptr);

    // Firm, owner, contact and the pending issues.
    static ListLineLayout lineLayout();

protected:
    bool selects(const ListRecord &rec) const override;
};
