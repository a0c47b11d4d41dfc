/*
 * Supplies IdentityDialog with the title, prompt, field name and settings for card numbers, and
 * answers its verdict call by passing the text to cardVerdict.
 */
#include "common/dialogs/TfrmCarta.h"

TfrmCarta::TfrmCarta(QWidget *parent, const QString &value)
    : IdentityDialog(
          {QStringLiteral(" Controllo carta di credito"),
           QStringLiteral(
               "Immettere il numero di carta di credito e premere il pulsante di controllo."),
           QStringLiteral("txtNumero"), 30, true, true, value},
          parent)
{
}

CheckVerdict TfrmCarta::verdict(const QString &text) const { return cardVerdict(text); }
