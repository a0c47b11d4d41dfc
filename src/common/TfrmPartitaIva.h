#pragma once
// Checks an Italian VAT number and names the tax office that issued it.
// The caller writes its field, trimmed, into `txtPartitaIva`:
//     FormBinder::setNamedText(dlg, "txtPartitaIva", Text::trim(value));
// then exec and delete (see IdentityDialog.h).
#include "common/IdentityDialog.h"

class TfrmPartitaIva : public IdentityDialog
{
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget *parent = nullptr);

protected:
    CheckVerdict verdict(const QString &text) const override;
};
