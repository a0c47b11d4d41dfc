#pragma once
// Maintenance deadlines: the fixed list of the customers whose installation falls due from the
// first day of its notice period up to and including its due date; a double-click loads the
// chosen customer into the customer card it was handed.
#include "common/windows/ListWindow.h"

#include <QDate>

class TfrmListScadenzario : public CardListWindow
{
    Q_OBJECT
public:
    explicit TfrmListScadenzario(QWidget *parent = nullptr, ChosenRecordTarget *card = nullptr);

protected:
    bool selects(const ListRecord &rec) const override;
};
