/*
 * Supplies the texts and input field name to the shared IdentityDialog and answers its check by
 * handing the text to cardVerdict().
 */
#include "common/TfrmCarta.h"

TfrmCarta::TfrmCarta(QWidget *parent)
    : IdentityDialog(
          {QStringLiteral(" Controllo carta di credito"),
           QStringLiteral(
               "Immettere il numero di carta di credito e premere il pulsante di controllo."),
           QStringLiteral("txtNumero"), 30, true, true},
          parent)
{
}

CheckVerdict TfrmCarta::verdict(const QString &text) const { return cardVerdict(text); }
