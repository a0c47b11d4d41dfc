#pragma once
// Contract search: lists the contracts matching up to ten criteria and, on a double-click,
// loads the chosen contract into the contract card that opened it (CallerWord "contratti").
#include "common/windows/ListWindow.h"

class TfrmTrovaContratti : public ListWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaContratti(QWidget *parent = nullptr, const QString &callerWord = QString());

    // Customer, telephone, town, make, then number and date.
    static ListLineLayout lineLayout();

protected:
    void loadChosen(const Record &rec, int number) override;
};
