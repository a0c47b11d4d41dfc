#pragma once
// Checks an Italian VAT number and names the tax office that issued it.
// The caller hands its field, trimmed, at construction; it is shown in `txtPartitaIva` (see
// IdentityDialog.h).
#include "common/dialogs/IdentityDialog.h"

class TfrmPartitaIva : public IdentityDialog
{
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget *parent = nullptr, const QString &value = QString());

protected:
    CheckVerdict verdict(const QString &text) const override;
};
