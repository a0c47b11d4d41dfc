#pragma once
// Checks an IBAN (Italian length).
#include "shell/IdentityDialog.h"

class TfrmIban : public IdentityDialog
{
    Q_OBJECT
public:
    explicit TfrmIban(QWidget *parent = nullptr);

protected:
    CheckVerdict verdict(const QString &text) const override;
};
