/*
 * Supplies IdentityDialog with the title, prompt, field name and settings for IBANs, and answers
 * its verdict call through ibanVerdict.
 */
#include "common/dialogs/TfrmIban.h"

TfrmIban::TfrmIban(QWidget *parent, const QString &value)
    : IdentityDialog({QStringLiteral(" Controllo IBAN"),
                      QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."),
                      QStringLiteral("txtIban"), 27, false, true, value},
                     parent)
{
}

CheckVerdict TfrmIban::verdict(const QString &text) const { return ibanVerdict(text); }
