#pragma once
// Contract search: lists the contracts matching up to ten criteria and, on a double-click,
// loads the chosen contract into the contract card it was handed.
#include "common/windows/ListWindow.h"

class TfrmTrovaContratti : public CardListWindow
{
    Q_OBJECT
public:
    explicit TfrmTrovaContratti(QWidget *parent = nullptr, ChosenRecordTarget *card = nullptr);

    // Customer, telephone, town, make, then number and date.
    static ListLineLayout lineLayout();
};
