#pragma once
// Checks a credit-card number and names the card's type.
#include "shell/IdentityDialog.h"

class TfrmCarta : public IdentityDialog
{
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget *parent = nullptr);

protected:
    CheckVerdict verdict(const QString &text) const override;
};
