/*
 * Gives IdentityDialog the texts and settings for a VAT number and leaves the whole judgement to
 * vatNumberVerdict; the entry and display come from the base class.
 */
#include "common/dialogs/TfrmPartitaIva.h"

TfrmPartitaIva::TfrmPartitaIva(QWidget *parent, const QString &value)
    : IdentityDialog(
          {QStringLiteral(" Controllo partita IVA"),
           QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
           QStringLiteral("txtPartitaIva"), 11, true, false, value},
          parent)
{
}

CheckVerdict TfrmPartitaIva::verdict(const QString &text) const { return vatNumberVerdict(text); }
