#pragma once
// Checks the control letter of an Italian tax code.
#include "shell/IdentityDialog.h"

class TfrmCodFisc : public IdentityDialog
{
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget *parent = nullptr);

protected:
    CheckVerdict verdict(const QString &text) const override;
};
