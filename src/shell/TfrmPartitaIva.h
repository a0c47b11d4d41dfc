#pragma once
// Checks an Italian VAT number and names the tax office that issued it.
#include "shell/IdentityDialog.h"

class TfrmPartitaIva : public IdentityDialog
{
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget *parent = nullptr);

protected:
    CheckVerdict verdict(const QString &text) const override;
};
