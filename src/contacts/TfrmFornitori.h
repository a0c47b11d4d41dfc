#pragma once
// The supplier card: the archive "Fornitori.pro", one card per supplier (or per product line
// of a supplier), built like the customer card.
#include "common/windows/CardWindow.h"

class TfrmFornitori : public CardWindow
{
    Q_OBJECT
public:
    explicit TfrmFornitori(QWidget *parent = nullptr);

    void cmdTrovaClick();
    void cmdRicontattaClick();
    void cmdEsportaClick();

protected:
    void clearCard() override;
};
