/*
 * Describes the export of the work sheets column by column and supplies the path of the archive to
 * read. The static specification is handed to the base window at construction and drives both the
 * grid on screen and the spreadsheet, which may differ in headers and widths. For each record the
 * base fills the cells from the specification, then one cell is replaced by a text joined from two
 * fields.
 */
#include "worksheets/TfrmExpLavoro.h"

#include "common/core/Layouts.h"
#include "common/windows/ListTarget.h"
#include "worksheets/WorkSheetArchive.h"

namespace {

// Grid header, field, file header, file width, grid width.
ExportColumn column(const char *grid, const char *field, const char *file, int fileWidth,
                    int gridWidth)
{
    // Headers are read as UTF-8 because they hold accented letters, as in "Modalità"; record field
    // names are plain ASCII. Each column made here draws on a single field, so a cell that needs
    // two is put together in cells().
    return {QString::fromUtf8(grid),
            {QString::fromLatin1(field)},
            QString::fromUtf8(file),
            fileWidth,
            false,
            gridWidth};
}

// Counted from 0, so 23 is the 24th entry of the column list, the one for "Fattura". Adding,
// removing or moving a column before it means changing this number too, or the joined text lands
// in another column.
constexpr int kReceiptColumn = 23; // grid column 24

} // namespace

ExportSpec TfrmExpLavoro::exportSpec()
{
    ExportSpec s;
    s.layout = &Layouts::workSheet();
    s.caption = QStringLiteral(" Esporta archivio Schede di Lavoro in Microsoft Excel");
    s.fileName = QStringLiteral("Schede_di_Lavoro.xls");
    s.sheetName = QStringLiteral("Riepilogo Schede di Lavoro");
    s.helpTitle = QStringLiteral("Esportazione archivio Schede di Lavoro in Microsoft Excel.");
    s.helpText = QStringLiteral(
        "Tutte le Schede di Lavoro emesse nell'anno solare vengono esportate in un foglio di "
        "lavoro di Microsoft Excel, leggibile da qualsiasi programma in grado di aprire i file "
        ".XLS.\r\n\r\n"
        "Aperta la finestra con la griglia delle schede, un clic sull'icona di Excel crea il file "
        ".XLS con le schede e propone di aprirlo.\r\n\r\n"
        "Il file può quindi essere salvato con il nome desiderato.");
    // The order here is the order of the cells. The first number is the file width and the second
    // the grid width: the year of construction takes 200 in the file and 180 in the grid.
    s.columns = {
        column("Scheda di Lavoro n.", "NumScheda", "Scheda n.", 160, 160),
        column("Data emissione", "Data", "Data emissione", 120, 120),
        column("Modalità di pagamento", "Pagamento", "Modalità di pagamento", 250, 250),
        column("Tipo impianto", "TipoImpianto", "Tipo impianto", 250, 250),
        column("Marca e modello impianto", "Marca", "Marca e modello impianto", 250, 250),
        column("Anno costruzione", "AnnoCostruz", "Anno costruzione", 200, 180),
        column("Matricola n.", "Matricola", "Matricola n.", 250, 250),
        column("Alimentazione", "Alimentazione", "Alimentazione", 250, 250),
        column("Caratteristiche tecniche", "Caratteristiche", "Caratteristiche tecniche", 350, 300),
        column("Cognome e nome Cliente", "Cliente", "Cognome e nome Cliente", 250, 250),
        column("Codice Fiscale", "CodFiscCli", "Codice fiscale", 250, 200),
        column("Tel.", "TelCli", "Tel.", 200, 150),
        column("Indirizzo e città", "IndirizzoCli", "Indirizzo e città", 300, 300),
        column("Data inizio lavori", "DataAccetta", "Data inizio lavori", 250, 200),
        column("Luogo intervento", "Luogo", "Luogo intervento", 250, 250),
        column("Tecnico esecutore", "Tecnico", "Tecnico esecutore", 250, 250),
        column("Anomalie segnalate dal Cliente", "Anomalie", "Anomalie segnalate dal Cliente", 400,
               350),
        column("Controlli effettuati", "Controlli", "Controlli effettuati", 400, 350),
        column("Lavori eseguiti", "Lavori", "Lavori eseguiti", 400, 350),
        column("Ricambi e materiali utilizzati", "Ricambi", "Ricambi e materiali utilizzati", 400,
               350),
        column("Raccomandazioni per il Cliente", "Raccomandazioni",
               "Raccomandazioni per il Cliente", 400, 350),
        column("Stato dei lavori", "Stato", "Stato dei lavori", 250, 250),
        column("Annotazioni", "Annotazioni", "Annotazioni", 400, 350),
        column("Estremi ricevuta o fattura", "Fattura", "Estremi ricevuta o fattura", 250, 250),
        column("Data riconsegna impianto", "DataRiconsegna", "Data riconsegna impianto", 250, 200),
    };
    return s;
}

// exportSpec() has to be static: it runs as an argument of the base constructor, before this
// object exists. m_archive is set only after the base is built, so archivePath() has no value to
// give until then.
TfrmExpLavoro::TfrmExpLavoro(YearArchive archive, QWidget *sheetWindow)
    : ExportWindow(exportSpec(), sheetWindow), m_archive(std::move(archive))
{
}

QString TfrmExpLavoro::archivePath() const { return m_archive.path; }

void TfrmExpLavoro::cells(const ListRecord &rec, QStringList &out) const
{
    // The base must run first: it fills the row, and the next statement overwrites an entry that
    // has to exist already. A receipt "12" with the amount "150,00" becomes "12 € 150,00".
    ExportWindow::cells(rec, out);
    out[kReceiptColumn] = rec.text(QStringLiteral("Fattura")) + QStringLiteral(" € ") +
                          rec.text(QStringLiteral("TotFattura"));
}
