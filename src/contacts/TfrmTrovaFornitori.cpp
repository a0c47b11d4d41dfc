/*
 * Describes the supplier search to the shared picker window: its texts, its criteria and the line
 * shown for each supplier. The line layout is static, so that the suppliers' call-back list can
 * use the same columns with another last field.
 */
#include "contacts/TfrmTrovaFornitori.h"

#include "common/core/Layouts.h"

namespace {

ListSpec supplierSearch()
{
    ListSpec s;
    s.layout = &Layouts::supplier();
    // Called without an argument, lineLayout ends the line with the notes.
    s.line = TfrmTrovaFornitori::lineLayout();
    s.caption = QStringLiteral(" Trova Fornitori in archivio");
    s.reportTitle = QStringLiteral("Riepilogo Fornitori");
    s.counterPrefix = QStringLiteral("Il presente riepilogo contiene ");
    // Each criterion gives the input's name, its caption and the field it searches in the supplier
    // layout. The captions follow the supplier card, so the same field ComuneRes is called a city
    // here and a town of residence in the customer search.
    s.criteria = {
        {QStringLiteral("txtDitta"), QStringLiteral("Denominazione Ditta:"),
         QStringLiteral("Ditta")},
        {QStringLiteral("txtTitolare"), QStringLiteral("Titolare o responsabile:"),
         QStringLiteral("Titolare")},
        {QStringLiteral("txtPartitaIva"), QStringLiteral("Partita IVA:"),
         QStringLiteral("PartitaIva")},
        {QStringLiteral("txtCodFisc"), QStringLiteral("Codice fiscale:"),
         QStringLiteral("CodFisc")},
        {QStringLiteral("txtIndirizzoRes"), QStringLiteral("Via / Piazza e numero civico:"),
         QStringLiteral("IndirizzoRes")},
        {QStringLiteral("txtComuneRes"), QStringLiteral("Città:"), QStringLiteral("ComuneRes")},
        {QStringLiteral("txtArticoli"), QStringLiteral("Articoli forniti:"),
         QStringLiteral("Articoli")},
        {QStringLiteral("txtOfferte"), QStringLiteral("Offerte e sconti:"),
         QStringLiteral("Offerte")},
        {QStringLiteral("txtQuestioni"), QStringLiteral("Questioni in sospeso:"),
         QStringLiteral("Questioni")},
        {QStringLiteral("txtNote"), QStringLiteral("Note:"), QStringLiteral("Note")},
    };
    return s;
}

} // namespace

TfrmTrovaFornitori::TfrmTrovaFornitori(QWidget *parent) : PickerWindow(supplierSearch(), parent) {}

ListLineLayout TfrmTrovaFornitori::lineLayout(const QString &lastField)
{
    // Columns of 30, 30 and 20 characters and literals of 2, 7 and 2 put the last field after 91
    // characters. It comes last because it has no fixed width.
    return ListLineLayout(Layouts::supplier(),
                          {LinePiece::column(QStringLiteral("Ditta"), 30),
                           LinePiece::literal(QStringLiteral("  ")),
                           LinePiece::column(QStringLiteral("Titolare"), 30),
                           LinePiece::literal(QStringLiteral("  Tel. ")),
                           LinePiece::column(QStringLiteral("Recapito"), 20),
                           LinePiece::literal(QStringLiteral("  ")), LinePiece::tail(lastField)});
}
