/*
 * Supplies the command bar and the contact block as plain tables, so both cards get the same
 * control names, captions and input rules and differ only in the arguments they pass.
 */
#include "contacts/CardContacts.h"

#include "common/kit/CardInput.h"

namespace CardContacts {

QVector<CardCommand> commands(const char *callBackHint)
{
    return {{"cmdNuovo", "Nuovo"},
            {"cmdSalva", "Salva"},
            {"cmdDuplica", "Duplica"},
            {"cmdTrova", "Trova"},
            {"cmdRicontatta", "Ricontatta", callBackHint},
            {"cmdFile", "Allega"},
            {"cmdEsporta", "Esporta"},
            {"cmdStampa", "Stampa"},
            {"cmdAnteprima", "Anteprima"},
            {"cmdPDF", "PDF"},
            {"cmdGuida", "Guida"},
            {"cmdEsci", "Esci"}};
}

// The block takes two grid rows: with row 5 the telephones, fax and e-mail go on 5 and the numbers
// on 6, so the caller must keep row + 1 free.
QVector<CardField> contactFields(int row)
{
    using namespace CardInput;
    using K = CardFieldKind;
    // Shared by the tax code and the IBAN. The e-mail entry lists Trim without Upper and adds
    // OnLeave.
    constexpr unsigned kUpperTrim = Upper | Trim | OnRelease;
    return {
        {"txtTelCasa", "Tel. casa:", row, 0},
        {"txtTelUff", "Tel. ufficio:", row, 1},
        {"txtTelCel", "Tel. cellulare:", row, 2},
        {"txtFax", "Fax:", row, 3},
        {"txtEmail", "E-mail:", row, 4, 2, Trim | OnRelease | OnLeave, K::Edit, "btnEmail",
         "Invia"},
        {"txtCodFisc", "Codice fiscale:", row + 1, 0, 1, kUpperTrim, K::Edit, "btnCodFisc", "?"},
        {"txtCarta", "Carta di credito n.", row + 1, 1, 1, Digits, K::Edit, "btnCarta", "?"},
        {"txtScadeCarta", "Scadenza:", row + 1, 2},
        {"txtPartitaIva", "Partita IVA:", row + 1, 3, 1, Digits, K::Edit, "btnPartitaIva", "?"},
        {"txtIban", "IBAN:", row + 1, 4, 2, kUpperTrim, K::Edit, "btnIban", "?"},
    };
}

} // namespace CardContacts
