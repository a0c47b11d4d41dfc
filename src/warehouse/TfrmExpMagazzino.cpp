/*
 * Describes the spreadsheet export of the warehouse archive and passes that description to
 * ExportWindow, the base class. exportSpec fills in the record layout, the window texts and the
 * column list; the two small helpers keep that list readable by building text and numeric columns.
 */
#include "warehouse/TfrmExpMagazzino.h"

#include "common/core/Layouts.h"

namespace {
// Headers are read as UTF-8 because some hold accented letters, as in "Modalità ordine merce"; the
// field names are plain ASCII.
ExportColumn col(const char *header, const char *field, int width)
{
    return ExportColumn::same(QString::fromUtf8(header), {QString::fromLatin1(field)}, width);
}
// Quantities, amounts and rates: their cells stay numbers in the spreadsheet.
ExportColumn number(const char *header, const char *field, int width)
{
    // Starts as a text column and differs only in the flag, so a change in col reaches the numeric
    // columns too.
    ExportColumn c = col(header, field, width);
    c.number = true;
    return c;
}
} // namespace

ExportSpec TfrmExpMagazzino::exportSpec()
{
    ExportSpec s;
    // Only the address is kept, so the layout must outlive the spec.
    s.layout = &Layouts::warehouse();
    s.caption = QStringLiteral(" Esporta archivio prodotti e servizi in Microsoft Excel");
    s.fileName = QStringLiteral("Magazzino.xls");
    s.sheetName = QStringLiteral("Magazzino");
    s.helpTitle = QStringLiteral("Esportazione archivio prodotti e servizi in Microsoft Excel.");
    s.helpText = QStringLiteral(
        "Il pulsante Esporta trascrive tutte le schede dell'archivio prodotti e servizi in un "
        "foglio di lavoro in formato .XLS, che può essere aperto anche da altri programmi di "
        "calcolo.\r\n\r\n"
        "Facendo clic sull'icona del foglio di calcolo il file viene creato subito, e la domanda "
        "che segue permette di aprirlo.\r\n\r\n"
        "Il file può poi essere salvato con il nome desiderato.");
    // The purchase document column is written out in full because its two texts differ by one
    // word. Height, width, length and expiry are read from the fields Consumo, Aderenza, Rumore
    // and Onde, so the header and the field name must not be assumed to match.
    s.columns = {
        col("Codice articolo", "Codice", 250),
        col("Tipologia", "Tipologia", 250),
        col("Marca", "Marca", 250),
        col("Modello", "Modello", 250),
        col("Descrizione", "Descrizione", 400),
        col("Accessori", "Accessori", 400),
        col("Fornitore", "Fornitore", 250),
        col("Recapito preferenziale", "Recapiti", 250),
        col("Data acquisto", "Data", 200),
        {QStringLiteral("Estremi documento di acquisto"),
         {QStringLiteral("Documento")},
         QStringLiteral("Estremi documento acquisto"),
         350},
        col("Modalità ordine merce", "Ordine", 350),
        number("Giacenza", "Giacenza", 200),
        number("Costo", "Costo", 200),
        number("Valore", "Valore", 200),
        number("Prezzo senza IVA", "Prezzo", 200),
        number("Perc. IVA", "PercIva", 150),
        number("Prezzo con IVA", "Prezzo_con_Iva", 200),
        col("Collocazione in magazzino", "Collocazione", 350),
        col("Altezza", "Consumo", 200),
        col("Larghezza", "Aderenza", 200),
        col("Lunghezza", "Rumore", 200),
        col("Scadenza", "Onde", 200),
        col("Note", "Note", 400),
    };
    return s;
}

// exportSpec is static, so it can be called here before the base class is constructed.
TfrmExpMagazzino::TfrmExpMagazzino(QWidget *parent) : ExportWindow(exportSpec(), parent) {}
