#pragma once
// Checks a credit-card number and names the card's type.
// The caller writes its field, trimmed, into `txtNumero`:
//     FormBinder::setNamedText(dlg, "txtNumero", Text::trim(value));
// then exec and delete (see IdentityDialog.h).
#include "common/IdentityDialog.h"

class TfrmCarta : public IdentityDialog
{
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget *parent = nullptr);

protected:
    CheckVerdict verdict(const QString &text) const override;
};
