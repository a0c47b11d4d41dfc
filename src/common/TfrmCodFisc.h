#pragma once
// Checks the control letter of an Italian tax code.
// The caller writes its field, trimmed, into `txtCodFisc`:
//     FormBinder::setNamedText(dlg, "txtCodFisc", Text::trim(value));
// then exec and delete (see IdentityDialog.h).
#include "common/IdentityDialog.h"

class TfrmCodFisc : public IdentityDialog
{
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget *parent = nullptr);

protected:
    CheckVerdict verdict(const QString &text) const override;
};
