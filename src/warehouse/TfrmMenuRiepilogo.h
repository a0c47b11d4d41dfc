#pragma once
// The entry of the inventory: the user names a category (or none, for every item) and opens
// the inventory with Visualizza.
#include "common/kit/AreaWindow.h"

class QLabel;
class QLineEdit;

class TfrmMenuRiepilogo : public AreaWindow
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepilogo(QWidget *parent = nullptr);

    void btnVisualizzaClick();
    void imgGuidaClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_txtTipologia = nullptr;
    QLabel *m_lblAttendere = nullptr;
    QWidget *m_btnVisualizza = nullptr;
};
