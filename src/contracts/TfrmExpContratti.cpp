/*
 * Describes the contract spreadsheet as data: each entry of the column list ties record fields to
 * a grid title, a file header and two widths. The constructor builds this description and hands it
 * to the base window, so a new column needs only a new entry in the list.
 */
#include "contracts/TfrmExpContratti.h"

#include "common/core/Layouts.h"

namespace {

// Grid header and width, record fields, file header and width; every file cell aligns left.
ExportColumn column(const char *grid, int gridWidth, QStringList fields, const char *file,
                    int fileWidth)
{
    // The braces pass titles, fields and file width by position, so their order must follow
    // ExportColumn; the grid width is set by name.
    ExportColumn c{QString::fromUtf8(grid), std::move(fields), QString::fromUtf8(file), fileWidth};
    c.gridWidth = gridWidth;
    return c;
}

// Short form for a single field whose grid title and file header are the same. A column whose two
// titles differ, such as "Data stipula" and "Data", must use the five-argument form.
ExportColumn column(const char *header, int gridWidth, const char *field, int fileWidth)
{
    return column(header, gridWidth, {QString::fromLatin1(field)}, header, fileWidth);
}

// A column of amounts: its cells stay numbers in the spreadsheet.
ExportColumn amount(ExportColumn c)
{
    c.number = true;
    return c;
}

// Holds accented letters such as "ò" and "ì" as UTF-8 bytes, so it must be decoded with fromUtf8;
// a Latin-1 reading would garble them.
const char kHelp[] =
    "Il pulsante Esporta trascrive i contratti di manutenzione dell'archivio in un foglio di "
    "lavoro di Microsoft Excel, che può essere letto da qualsiasi programma in grado di aprire "
    "i file in formato .XLS.\r\n\r\n"
    "Un clic sull'icona di Excel della finestra con la tabella crea il file con le schede "
    "dell'archivio; rispondendo Sì alla domanda proposta al termine, il file viene aperto "
    "subito.\r\n\r\n"
    "Il file aperto può poi essere salvato con il nome desiderato.";

} // namespace

// Static because it runs in the constructor's initialiser list, before the base object exists.
ExportSpec TfrmExpContratti::exportSpec()
{
    ExportSpec s;
    // The address is stored, not a copy, so the layout must outlive the spec.
    s.layout = &Layouts::contract();
    s.caption = QStringLiteral(" Esporta archivio contratti in Microsoft Excel");
    s.fileName = QStringLiteral("Contratti.xls");
    s.sheetName = QStringLiteral("Riepilogo Contratti");
    s.helpTitle = QStringLiteral("Esportazione archivio contratti in Microsoft Excel.");
    s.helpText = QString::fromUtf8(kHelp);
    // The residence column draws on two fields, town then province. Only the two amounts are
    // marked as numbers.
    s.columns = {
        column("Contratto n.", 150, "NumContratto", 200),
        column("Data stipula", 120, {QStringLiteral("Data")}, "Data", 150),
        column("Luogo stipula", 200, "Luogo", 250),
        column("Cognome e nome Utente", 200, {QStringLiteral("Cliente")}, "Cognone e nome Utente",
               250),
        column("Comune di residenza", 200, {QStringLiteral("ComuneCli"), QStringLiteral("ProvCli")},
               "Comune di residenza", 250),
        column("Via e numero civico", 250, "ViaCli", 300),
        column("Partita IVA", 120, "PartitaIvaCli", 200),
        column("Codice Fiscale", 150, "CodFiscCli", 200),
        column("Telefono", 150, {QStringLiteral("TelCli")}, "Recapito telefonico", 250),
        column("Qualità", 250, "QualitaCli", 250),
        column("Tipo impianto", 200, "TipoImpianto", 250),
        column("Marca e modello", 250, "Marca", 250),
        column("Matricola n.", 250, "Matricola", 250),
        column("Alimentazione", 200, "Alimentazione", 250),
        column("Anno costruzione", 200, "AnnoCostruz", 200),
        column("Caratteristiche tecniche", 350, "Caratteristiche", 350),
        column("Ubicazione", 250, "Ubicazione", 300),
        column("Durata contratto", 200, "Durata", 250),
        amount(column("Totale corrispettivo", 200, "Totale", 200)),
        column("Periodicità canone", 200, "Periodicita", 250),
        amount(column("Importo canone", 200, "ImpCanone", 200)),
        column("Modalità di pagamento", 250, "Pagamento", 250),
        column("Operazione 1 inclusa in contratto", 300, "OpInc01", 300),
        column("Operazione 2 inclusa in contratto", 300, "OpInc02", 300),
        column("Operazione 3 inclusa in contratto", 300, "OpInc03", 300),
    };
    return s;
}

TfrmExpContratti::TfrmExpContratti(QWidget *parent) : ExportWindow(exportSpec(), parent) {}
