/*
 * Describes the spreadsheet export of invoices, quotes and transport documents with one column
 * table and a small set of words for each kind. A DocumentExportKind supplies the names,
 * exportSpec combines them with the common columns, and the constructor hands the finished spec to
 * ExportWindow. The archive path is kept apart from the spec and comes from the archive given to
 * the window.
 */
#include "documents/lists/DocumentExport.h"

#include "common/core/Text.h"
#include "common/kit/FormBinder.h"
#include "common/windows/ListTarget.h"

// Returns a single object that lives until the program ends, so a window may keep a reference to
// it.
const DocumentExportKind &DocumentExportKind::invoices()
{
    // The values follow the field order of the struct. Most are strings, so a swapped pair would
    // compile and only show as wrong text. The total header appears twice: first for the grid,
    // then for the file.
    static const DocumentExportKind kind{
        &DocumentKind::invoices(),
        QStringLiteral(" Esporta archivio fatture in Microsoft Excel"),
        QStringLiteral("Fatture.xls"),
        QStringLiteral("Riepilogo annuale fatture"),
        QStringLiteral("Fattura n."),
        QStringLiteral("TOTALE FATTURA"),
        QStringLiteral("TOTALE FATTURA"),
        QStringLiteral("Saldata"),
        QStringLiteral("Esportazione archivio fatture in Microsoft Excel."),
        QStringLiteral("tutte le fatture emesse")};
    return kind;
}

const DocumentExportKind &DocumentExportKind::quotes()
{
    // The flag header, "In sospeso", names the column that exportSpec fills from the flag field of
    // the quote kind.
    static const DocumentExportKind kind{
        &DocumentKind::quotes(),
        QStringLiteral(" Esporta archivio preventivi in Microsoft Excel"),
        QStringLiteral("Preventivi.xls"),
        QStringLiteral("Riepilogo annuale preventivi"),
        QStringLiteral("Preventivo n."),
        QStringLiteral("TOTALE PREVENTIVO"),
        QStringLiteral("TOTALE PREVENTIVO"),
        QStringLiteral("In sospeso"),
        QStringLiteral("Esportazione archivio preventivi in Microsoft Excel."),
        QStringLiteral("tutti i preventivi emessi")};
    return kind;
}

const DocumentExportKind &DocumentExportKind::transport()
{
    // The only kind here whose total column has different headers in the grid, "TOTALE NDC", and
    // in the file, "TOTALE DDT"; this is what the two separate fields allow.
    static const DocumentExportKind kind{
        &DocumentKind::transport(),
        QStringLiteral(" Esporta archivio Documenti di Trasporto in Microsoft Excel"),
        QStringLiteral("DDT.xls"),
        QStringLiteral("Riepilogo DDT"),
        QStringLiteral("DDT n."),
        QStringLiteral("TOTALE NDC"),
        QStringLiteral("TOTALE DDT"),
        QStringLiteral("Consegnato"),
        QStringLiteral("Esportazione archivio Documenti di Trasporto in Microsoft Excel."),
        QStringLiteral("tutti i Documenti di Trasporto emessi")};
    return kind;
}

namespace {
// Covers the common case of one field with the same header in grid and file. Columns that need two
// headers, a field name held as a QString or a further value are written out in full in
// exportSpec.
ExportColumn column(const QString &header, const char *field, int width, bool right = false)
{
    return {header, {QString::fromLatin1(field)}, header, width, right};
}

// The kind's documents text lands in the middle of a sentence, so it has to be a lower-case plural
// phrase with its article: "trascrive " + "tutte le fatture emesse" + " in un anno solare".
QString documentHelp(const DocumentExportKind &kind)
{
    return QStringLiteral("Il comando di esportazione trascrive ") + kind.documents +
           QStringLiteral(" in un anno solare in un foglio di lavoro di Microsoft Excel, "
                          "leggibile da qualsiasi programma in grado di aprire i file .XLS.\r\n\r\n"
                          "Aperta la finestra con la griglia dei dati, un clic sull'icona di "
                          "Excel crea il file .XLS con le schede dell'archivio e propone di "
                          "aprirlo.\r\n\r\n"
                          "Il file può quindi essere salvato su disco con il nome desiderato.");
}
} // namespace

// Static, because the constructor needs the result for its base class before the window itself
// exists. kind.kind must not be null: both the layout and the flag field are read through it.
ExportSpec DocumentExport::exportSpec(const DocumentExportKind &kind)
{
    ExportSpec s;
    s.layout = kind.kind->layout;
    s.caption = kind.caption;
    s.fileName = kind.fileName;
    s.sheetName = kind.sheetName;
    s.helpTitle = kind.helpTitle;
    s.helpText = documentHelp(kind);
    const QString city = QStringLiteral("Città");
    // The order of the entries is the order of the columns. The field names must match the archive
    // layout, and the same list serves all kinds; only the number, total and flag columns take
    // their headers from the kind. Amounts and the VAT rate pass true to be aligned right. City
    // and "Partita IVA" fields occur for both issuer and customer, so the field name, not the
    // header, tells the two cities apart.
    s.columns = {
        column(kind.numberHeader, "NumFatt", 160),
        column(QStringLiteral("Data emissione"), "Data", 120),
        column(QStringLiteral("Ditta emittente"), "Ditta", 250),
        column(city, "CittaDitta", 250),
        column(QStringLiteral("Partita IVA"), "IvaDitta", 150),
        column(QStringLiteral("Codice fiscale"), "CodFiscDitta", 150),
        {QStringLiteral("Cognome e nome o ragione sociale Cliente"),
         {QStringLiteral("Cliente")},
         QStringLiteral("Cognome e nome Cliente"),
         250},
        column(QStringLiteral("Via e numero civico"), "ViaCliente", 250),
        {QStringLiteral("CAP"),
         {QStringLiteral("CapCliente")},
         QStringLiteral("CAP"),
         70,
         false,
         100},
        column(city, "CittaCliente", 250),
        column(QStringLiteral("Prov."), "ProvCliente", 50),
        column(QStringLiteral("Partita IVA Cliente"), "IvaCliente", 150),
        column(QStringLiteral("Codice fiscale Cliente"), "CodFiscCliente", 150),
        column(QStringLiteral("Riferimenti"), "Riferimenti", 250),
        column(QStringLiteral("Pagamento"), "Pagamento", 250),
        column(QStringLiteral("Banca d'appoggio"), "Banca", 250),
        column(QStringLiteral("IBAN"), "Iban", 250),
        column(QStringLiteral("Totale imponibile"), "TotImponibile", 150, true),
        column(QStringLiteral("% IVA"), "PercIva", 100, true),
        column(QStringLiteral("Totale imposta"), "TotImposta", 150, true),
        column(QStringLiteral("Totale IVA inclusa"), "TotIva", 150, true),
        column(QStringLiteral("Totale esente"), "TotEsente", 150, true),
        {kind.totalGridHeader, {QStringLiteral("TotFattura")}, kind.totalFileHeader, 150, true},
        column(QStringLiteral("Note"), "Note", 350),
        {kind.flagHeader, {kind.kind->flagField}, kind.flagHeader, 100},
    };
    return s;
}

// The kind is kept by reference and must outlive the window, which the static objects above do; a
// temporary would leave m_kind dangling. The archive is taken by value and moved in, so the window
// has its own copy.
DocumentExport::DocumentExport(const DocumentExportKind &kind, YearArchive archive, QWidget *parent)
    : ExportWindow(exportSpec(kind), parent), m_kind(kind), m_archive(std::move(archive))
{
}

// Read from the window's own archive value, so it is not available to the base class while that is
// still being constructed.
QString DocumentExport::archivePath() const { return m_archive.path; }
