#pragma once
// Item search and picker: finds items of the warehouse by ten criteria and, on a double-click,
// hands the chosen item back to the window that opened it: the item card loads it whole, the
// schedule window copies six of its fields.
#include "common/windows/PickerWindow.h"

class TfrmTrovaMagazzino : public PickerWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaMagazzino(QWidget *parent = nullptr);

    // The item line shared by the warehouse lists: code, make and model, cost, stock, notes.
    static ListLineLayout lineLayout();
    // The ten criteria of the item searches, in their order.
    static QVector<ListCriterion> criteria();
};
