#pragma once
// Checks an IBAN (Italian length).
// The caller hands its field, trimmed, at construction; it is shown in `txtIban` (see
// IdentityDialog.h).
#include "common/dialogs/IdentityDialog.h"

class TfrmIban : public IdentityDialog
{
    Q_OBJECT
public:
    explicit TfrmIban(QWidget *parent = nullptr, const QString &value = QString());

protected:
    CheckVerdict verdict(const QString &text) const override;
};
