/*
 * Describes the customer search to the shared picker window: its texts, its criteria and the line
 * shown for each customer. The line layout is static, because the call-back and deadline lists
 * build theirs from it as well.
 */
#include "contacts/TfrmTrovaClienti.h"

#include "common/core/Layouts.h"

namespace {

ListSpec customerSearch()
{
    ListSpec s;
    s.layout = &Layouts::customer();
    // The defaults of lineLayout end the search line with the notes.
    s.line = TfrmTrovaClienti::lineLayout();
    s.caption = QStringLiteral(" Trova Clienti in archivio");
    s.reportTitle = QStringLiteral("Riepilogo Clienti e impianti");
    s.counterPrefix = QStringLiteral("Il presente riepilogo contiene ");
    // Each criterion gives the input's name, its caption and the record field it searches. The
    // field name has to exist in the customer layout set above; txtMarca, for instance, searches
    // Marca.
    s.criteria = {
        {QStringLiteral("txtCliente"), QStringLiteral("Cognome e nome Cliente:"),
         QStringLiteral("Cliente")},
        {QStringLiteral("txtComuneRes"), QStringLiteral("Comune di residenza:"),
         QStringLiteral("ComuneRes")},
        {QStringLiteral("txtPartitaIva"), QStringLiteral("Partita IVA:"),
         QStringLiteral("PartitaIva")},
        {QStringLiteral("txtCodFisc"), QStringLiteral("Codice fiscale:"),
         QStringLiteral("CodFisc")},
        {QStringLiteral("txtTipoImpianto"), QStringLiteral("Tipo impianto:"),
         QStringLiteral("TipoImpianto")},
        {QStringLiteral("txtMarca"), QStringLiteral("Marca e modello:"), QStringLiteral("Marca")},
        {QStringLiteral("txtMatricola"), QStringLiteral("Matricola n."),
         QStringLiteral("Matricola")},
        {QStringLiteral("txtUbicazione"), QStringLiteral("Ubicazione:"),
         QStringLiteral("Ubicazione")},
        {QStringLiteral("txtQuestioni"), QStringLiteral("Questioni in sospeso:"),
         QStringLiteral("Questioni")},
        {QStringLiteral("txtNote"), QStringLiteral("Note:"), QStringLiteral("Note")},
    };
    return s;
}

} // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *parent) : PickerWindow(customerSearch(), parent) {}

ListLineLayout TfrmTrovaClienti::lineLayout(const QString &label, const QString &lastField)
{
    // The columns take 30, 20, 20 and 20 characters and the literals between them 7, 2 and 11, so
    // the label starts after 110. Changing a width moves the columns of the search, call-back and
    // deadline lists together.
    return ListLineLayout(Layouts::customer(),
                          {LinePiece::column(QStringLiteral("Cliente"), 30),
                           LinePiece::literal(QStringLiteral("  Tel. ")),
                           LinePiece::column(QStringLiteral("Recapito"), 20),
                           LinePiece::literal(QStringLiteral("  ")),
                           LinePiece::column(QStringLiteral("Marca"), 20),
                           LinePiece::literal(QStringLiteral("  Matr. n. ")),
                           LinePiece::column(QStringLiteral("Matricola"), 20),
                           LinePiece::literal(label), LinePiece::tail(lastField)});
}
