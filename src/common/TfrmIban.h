#pragma once
// Checks an IBAN (Italian length).
// The caller writes its field, trimmed, into `txtIban`:
//     FormBinder::setNamedText(dlg, "txtIban", Text::trim(value));
// then exec and delete (see IdentityDialog.h).
#include "common/IdentityDialog.h"

class TfrmIban : public IdentityDialog
{
    Q_OBJECT
public:
    explicit TfrmIban(QWidget *parent = nullptr);

protected:
    CheckVerdict verdict(const QString &text) const override;
};
