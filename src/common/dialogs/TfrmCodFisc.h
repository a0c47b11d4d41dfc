#pragma once
// Checks the control letter of an Italian tax code.
// The caller hands its field, trimmed, at construction; it is shown in `txtCodFisc` (see
// IdentityDialog.h).
#include "common/dialogs/IdentityDialog.h"

class TfrmCodFisc : public IdentityDialog
{
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget *parent = nullptr, const QString &value = QString());

protected:
    CheckVerdict verdict(const QString &text) const override;
};
