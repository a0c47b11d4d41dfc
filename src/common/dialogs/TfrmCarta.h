#pragma once
// Checks a credit-card number and names the card's type.
// The caller hands its field, trimmed, at construction; it is shown in `txtNumero` (see
// IdentityDialog.h).
#include "common/dialogs/IdentityDialog.h"

class TfrmCarta : public IdentityDialog
{
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget *parent = nullptr, const QString &value = QString());

protected:
    CheckVerdict verdict(const QString &text) const override;
};
