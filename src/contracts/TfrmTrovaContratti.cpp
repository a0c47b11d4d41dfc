/*
 * Sets up the contract search by describing it to the shared list window: the record layout, the
 * criteria, the report texts and the make-up of a result line. The constructor passes this
 * description up together with the card that receives the chosen contract.
 */
#include "contracts/TfrmTrovaContratti.h"

#include "common/core/Layouts.h"
#include "common/windows/ListTarget.h"

namespace {

// The caption alone is read as UTF-8; the edit and field names go through Latin-1 and must stay
// plain ASCII.
ListCriterion criterion(const char *edit, const char *caption, const char *field)
{
    return {QString::fromLatin1(edit), QString::fromUtf8(caption), QString::fromLatin1(field)};
}

ListSpec contractSearch()
{
    ListSpec s;
    s.layout = &Layouts::contract();
    // Called while the base class is still being constructed, which works because lineLayout is
    // static and touches no member.
    s.line = TfrmTrovaContratti::lineLayout();
    s.caption = QStringLiteral(" Trova contratti in archivio");
    s.reportTitle = QStringLiteral("Riepilogo contratti di manutenzione");
    s.counterPrefix = QStringLiteral("Il presente riepilogo contiene ");
    s.criteria = {
        criterion("txtCliente", "Cognome e nome Utente:", "Cliente"),
        criterion("txtComuneCli", "Comune di residenza:", "ComuneCli"),
        criterion("txtPartitaIvaCli", "Partita IVA:", "PartitaIvaCli"),
        criterion("txtCodFiscCli", "Codice fiscale:", "CodFiscCli"),
        criterion("txtData", "Data stipula contratto:", "Data"),
        criterion("txtMarca", "Marca e modello impianto:", "Marca"),
        criterion("txtMatricola", "Matricola n.", "Matricola"),
        criterion("txtCaratteristiche", "Caratteristiche tecniche:", "Caratteristiche"),
        criterion("txtOpInc01", "Operazione 1 compresa in contratto:", "OpInc01"),
        criterion("txtOpInc02", "Operazione 2 compresa in contratto:", "OpInc02"),
    };
    return s;
}

} // namespace

// The base takes the card before the parent, the reverse of this constructor.
TfrmTrovaContratti::TfrmTrovaContratti(QWidget *parent, ChosenRecordTarget *card)
    : CardListWindow(contractSearch(), card, parent)
{
}

ListLineLayout TfrmTrovaContratti::lineLayout()
{
    // Four columns have set widths, 30, 20, 25 and 25; the number and date close the line as tails
    // without one. The literals carry the spacing, so a changed piece may need its neighbour
    // adjusted.
    return ListLineLayout(
        Layouts::contract(),
        {LinePiece::column(QStringLiteral("Cliente"), 30),
         LinePiece::literal(QStringLiteral("  Tel. ")),
         LinePiece::column(QStringLiteral("TelCli"), 20), LinePiece::literal(QStringLiteral("  ")),
         LinePiece::column(QStringLiteral("ComuneCli"), 25),
         LinePiece::literal(QStringLiteral("  ")), LinePiece::column(QStringLiteral("Marca"), 25),
         LinePiece::literal(QStringLiteral("  Contratto n. ")),
         LinePiece::tail(QStringLiteral("NumContratto")),
         LinePiece::literal(QStringLiteral(" del ")), LinePiece::tail(QStringLiteral("Data"))});
}
