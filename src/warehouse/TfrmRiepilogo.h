#pragma once
// The inventory: the items of the category its caller hands over (every item for an empty
// category) with cost, stock and value, the total value of the goods and the count of
// items; find and print.
#include "common/windows/TotalsListWindow.h"

class TfrmRiepilogo : public TotalsListWindow
{
    Q_OBJECT
public:
    // `category` as the caller's window shows it (matched as typed).
    explicit TfrmRiepilogo(QWidget *parent = nullptr, const QString &category = QString());

    // The help both inventory windows show.
    static QString helpTitle();
    static QString helpText();

    void fill();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_category;
};
