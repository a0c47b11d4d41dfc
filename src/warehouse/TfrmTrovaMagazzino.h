#pragma once
// Item search and picker: finds items of the warehouse by ten criteria and, on a double-click,
// writes the chosen item into the window that called it (told by the CallerWord in lblMemory):
// the whole record into the item card, six fields into the schedule window.
#include "common/ListTarget.h"
#include "common/ListWindow.h"

class TfrmTrovaMagazzino : public ListWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaMagazzino(QWidget *parent = nullptr);

    // The item line shared by the warehouse lists: code, make and model, cost, stock, notes.
    static ListLineLayout lineLayout();
    // The ten criteria of the item searches, in their order.
    static QVector<ListCriterion> criteria();
    // What each CallerWord writes, and where.
    static const QVector<CallerRoute> &routes();

protected:
    void loadChosen(const Record &rec, int number) override;
};
