#pragma once
// Maintenance deadlines: the fixed list of the customers whose installation falls due from the
// first day of its notice period up to and including its due date; a double-click loads the
// chosen customer into the customer card.
#include "common/ListWindow.h"

#include <QDate>

class TfrmListScadenzario : public ListWindow
{
    Q_OBJECT
public:
    explicit TfrmListScadenzario(QWidget *parent = nullptr);

    // True when `today` lies between the due date less the notice days and the due date, both
    // included. A due date that is not a valid "dd/mm/yyyy" date or a notice that is not a
    // whole number never falls due.
    static bool fallsDue(const QString &dueDate, const QString &noticeDays, const QDate &today);

protected:
    bool selects(const ListRecord &rec) const override;
    void loadChosen(const Record &rec, int number) override;
};
