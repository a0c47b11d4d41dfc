/*
 * Defines the Excel export of the supplier archive as data, in the same form as the customer
 * export: exportSpec() returns the filled ExportSpec and the constructor hands it to ExportWindow.
 * Nothing here reads records; the columns only name the layout fields to take.
 */
#include "contacts/TfrmExpFornitori.h"

#include "common/core/Layouts.h"

namespace {
// Taking the address this way works for a static member function only; an ordinary member could
// not be called as col(...) without an object.
constexpr auto col = &ExportColumn::same;
} // namespace

ExportSpec TfrmExpFornitori::exportSpec()
{
    ExportSpec s;
    // Must stay the supplier layout: some names differ between the two archives, the payment terms
    // being "Pagamento" here and "Estremi" for customers.
    s.layout = &Layouts::supplier();
    s.caption = QStringLiteral(" Esporta archivio Fornitori in Microsoft Excel");
    s.fileName = QStringLiteral("Fornitori.xls");
    s.sheetName = QStringLiteral("Riepilogo Fornitori");
    s.helpTitle = QStringLiteral("Esportazione archivio Fornitori in Microsoft Excel.");
    s.helpText = helpText(QStringLiteral("Fornitori"));
    // One text per column is enough here, so each entry goes through col. "Città" joins ComuneRes
    // and ProvRes, while the CAP has a column of its own. "Scadenza" comes from ScadeCarta and is
    // the expiry of the card in the column before it, so the two should stay side by side.
    s.columns = {
        col(QStringLiteral("Denominazione Ditta"), {QStringLiteral("Ditta")}, 250),
        col(QStringLiteral("Titolare o responsabile"), {QStringLiteral("Titolare")}, 250),
        col(QStringLiteral("Recapito preferenziale"), {QStringLiteral("Recapito")}, 250),
        col(QStringLiteral("Indirizzo"), {QStringLiteral("IndirizzoRes")}, 300),
        col(QStringLiteral("Città"), {QStringLiteral("ComuneRes"), QStringLiteral("ProvRes")}, 250),
        col(QStringLiteral("CAP"), {QStringLiteral("CapRes")}, 150),
        col(QStringLiteral("Modalità di pagamento"), {QStringLiteral("Pagamento")}, 250),
        col(QStringLiteral("Tel. casa"), {QStringLiteral("TelCasa")}, 250),
        col(QStringLiteral("Tel. ufficio"), {QStringLiteral("TelUff")}, 250),
        col(QStringLiteral("Tel. cellulare"), {QStringLiteral("TelCel")}, 250),
        col(QStringLiteral("Fax"), {QStringLiteral("Fax")}, 250),
        col(QStringLiteral("E-mail"), {QStringLiteral("Email")}, 250),
        col(QStringLiteral("Codice fiscale"), {QStringLiteral("CodFisc")}, 250),
        col(QStringLiteral("Partita IVA"), {QStringLiteral("PartitaIva")}, 250),
        col(QStringLiteral("Carta di credito n."), {QStringLiteral("Carta")}, 300),
        col(QStringLiteral("Scadenza"), {QStringLiteral("ScadeCarta")}, 150),
        col(QStringLiteral("IBAN"), {QStringLiteral("Iban")}, 300),
        col(QStringLiteral("Articoli forniti"), {QStringLiteral("Articoli")}, 300),
        col(QStringLiteral("Offerte e sconti"), {QStringLiteral("Offerte")}, 300),
        col(QStringLiteral("Modalità di ordine merce"), {QStringLiteral("Ordine")}, 300),
        col(QStringLiteral("Questioni in sospeso"), {QStringLiteral("Questioni")}, 300),
        col(QStringLiteral("Note"), {QStringLiteral("Note")}, 300),
    };
    return s;
}

// The spec is a temporary built for this call, so each window starts from a fresh copy.
TfrmExpFornitori::TfrmExpFornitori(QWidget *parent) : ExportWindow(exportSpec(), parent) {}
