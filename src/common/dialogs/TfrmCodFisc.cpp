/*
 * Supplies IdentityDialog with the title, prompt, field name and settings for tax codes, and
 * answers its verdict call through taxCodeVerdict.
 */
#include "common/dialogs/TfrmCodFisc.h"

TfrmCodFisc::TfrmCodFisc(QWidget *parent, const QString &value)
    : IdentityDialog(
          {QStringLiteral(" Controllo codice fiscale"),
           QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
           QStringLiteral("txtCodFisc"), 16, false, true, value},
          parent)
{
}

CheckVerdict TfrmCodFisc::verdict(const QString &text) const { return taxCodeVerdict(text); }
