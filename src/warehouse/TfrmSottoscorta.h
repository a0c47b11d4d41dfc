#pragma once
// The minimum-stock list: every item whose stock is at or under its minimum-stock threshold,
// with find and print; a double-click loads the chosen item into the item card that opened
// the list (or into the card it was handed).
#include "common/windows/ListWindow.h"

#include <QPointer>

class TfrmSottoscorta : public ListWindow
{
    Q_OBJECT
public:
    // The owner is the item card that opens the list; the chosen item goes into its window.
    explicit TfrmSottoscorta(QWidget *parent = nullptr);
    // Another card to load the chosen item into.
    void setTarget(QWidget *card) { m_target = card; }

protected:
    bool selects(const ListRecord &rec) const override;
    void loadChosen(const Record &rec, int number) override;

private:
    QPointer<QWidget> m_target;
};
