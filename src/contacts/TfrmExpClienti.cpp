/*
 * Defines the Excel export of the customer archive purely as data: exportSpec() fills an
 * ExportSpec with the layout, the file and sheet names, the help and the ordered columns, and the
 * constructor passes it to ExportWindow. The column entries refer to layout fields by name, so a
 * field renamed in the layout has to be renamed here too.
 */
#include "contacts/TfrmExpClienti.h"

#include "common/core/Layouts.h"

namespace {
// A short name for a static function of ExportColumn. Default arguments are not available through
// a function pointer, so each call has to pass all three arguments.
constexpr auto col = &ExportColumn::same;
} // namespace

ExportSpec TfrmExpClienti::exportSpec()
{
    ExportSpec s;
    // The spec keeps a pointer, not a copy. It is the same layout that the customer card uses,
    // which is why the columns can use its field names.
    s.layout = &Layouts::customer();
    s.caption = QStringLiteral(" Esporta archivio Clienti e impianti in Microsoft Excel");
    s.fileName = QStringLiteral("Clienti.xls");
    s.sheetName = QStringLiteral("Clienti e Impianti");
    s.helpTitle = QStringLiteral("Esportazione archivio Clienti e impianti in Microsoft Excel.");
    s.helpText = helpText(QStringLiteral("Clienti e impianti"));
    // Columns are listed in order. An entry may name several fields: the residence column draws on
    // ComuneRes and ProvRes together. The birthplace is spelled out without col because its two
    // texts differ, "Comune / Stato estero di nascita" and "Comune di nascita"; the others give
    // just one.
    s.columns = {
        col(QStringLiteral("Cognome e nome Cliente"), {QStringLiteral("Cliente")}, 250),
        col(QStringLiteral("Data di nascita"), {QStringLiteral("DataNasc")}, 200),
        {QStringLiteral("Comune / Stato estero di nascita"),
         {QStringLiteral("ComuneNasc"), QStringLiteral("ProvNasc")},
         QStringLiteral("Comune di nascita"),
         250},
        col(QStringLiteral("Recapito preferenziale"), {QStringLiteral("Recapito")}, 250),
        col(QStringLiteral("Indirizzo di residenza"), {QStringLiteral("IndirizzoRes")}, 300),
        col(QStringLiteral("Comune di residenza"),
            {QStringLiteral("ComuneRes"), QStringLiteral("ProvRes")}, 250),
        col(QStringLiteral("Modalità di pagamento"), {QStringLiteral("Estremi")}, 250),
        col(QStringLiteral("Tel. casa"), {QStringLiteral("TelCasa")}, 250),
        col(QStringLiteral("Tel. ufficio"), {QStringLiteral("TelUff")}, 250),
        col(QStringLiteral("Tel. cellulare"), {QStringLiteral("TelCel")}, 250),
        col(QStringLiteral("Fax"), {QStringLiteral("Fax")}, 250),
        col(QStringLiteral("E-mail"), {QStringLiteral("Email")}, 250),
        col(QStringLiteral("Codice fiscale"), {QStringLiteral("CodFisc")}, 250),
        col(QStringLiteral("Partita IVA"), {QStringLiteral("PartitaIva")}, 250),
        col(QStringLiteral("Carta di credito n."), {QStringLiteral("Carta")}, 300),
        col(QStringLiteral("IBAN"), {QStringLiteral("Iban")}, 300),
        col(QStringLiteral("Tipo impianto"), {QStringLiteral("TipoImpianto")}, 250),
        col(QStringLiteral("Marca e modello"), {QStringLiteral("Marca")}, 250),
        col(QStringLiteral("Matricola n."), {QStringLiteral("Matricola")}, 250),
        col(QStringLiteral("Alimentazione"), {QStringLiteral("Alimentazione")}, 250),
        col(QStringLiteral("Ubicazione"), {QStringLiteral("Ubicazione")}, 300),
        col(QStringLiteral("Caratteristiche tecniche"), {QStringLiteral("Caratteristiche")}, 300),
        col(QStringLiteral("Questioni in sospeso"), {QStringLiteral("Questioni")}, 300),
        col(QStringLiteral("Scadenza manutenzione"), {QStringLiteral("DataScade")}, 200),
        col(QStringLiteral("Note"), {QStringLiteral("Note")}, 300),
    };
    return s;
}

// exportSpec() runs before the base exists, which works because it is static and uses no member of
// the object.
TfrmExpClienti::TfrmExpClienti(QWidget *parent) : ExportWindow(exportSpec(), parent) {}
