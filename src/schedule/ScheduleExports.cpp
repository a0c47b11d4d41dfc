/*
 * Fills the schedule's export grids from one year file, with the kind of grid deciding the file,
 * the filter and the columns. The constructor turns the kind into a column specification;
 * showEvent then fixes the day and its texts before the base window's own handling. After that
 * archivePath names the file, selects filters its records, and cells writes one text per column.
 * Except for the whole year, a last column carries the sort key.
 */
#include "schedule/ScheduleExports.h"

#include "common/core/Layouts.h"
#include "common/core/RecordFile.h"
#include "common/core/Text.h"
#include "common/seams/Clock.h"
#include "schedule/ScheduleRules.h"

#include <QShowEvent>
#include <algorithm>

namespace {

// The header goes through UTF-8 because some headings hold accented letters, as in "Modalità";
// field names are plain ASCII. Each column made here has exactly one field, which cells relies on
// when it takes the first.
ExportColumn column(const char *header, const char *field, int fileWidth, int gridWidth = 0)
{
    ExportColumn c =
        ExportColumn::same(QString::fromUtf8(header), {QString::fromLatin1(field)}, fileWidth);
    c.gridWidth = gridWidth;
    return c;
}

// A column of numbers: its cells stay numbers in the spreadsheet.
ExportColumn amount(ExportColumn c)
{
    c.number = true;
    return c;
}

const char *const kKeyHeader = "Codice univoco";

QString viewHelp()
{
    return QStringLiteral(
        "Il pulsante OK della schermata Scadenze e appuntamenti è attivo soltanto quando ci "
        "sono scadenze imminenti e ne visualizza l'elenco.\r\n\r\n"
        "Una scadenza è imminente quando la data odierna rientra nei giorni di preavviso "
        "indicati nella scheda: una scadenza lontana compare nell'elenco se il suo preavviso è "
        "lungo.\r\n\r\n"
        "I due pulsanti posti sotto il calendario visualizzano le scadenze del giorno o del mese "
        "della data selezionata.\r\n\r\n"
        "Le scadenze sono elencate in ordine di data e ora, qualunque sia l'ordine in cui sono "
        "state salvate.\r\n\r\n"
        "Il pulsante Esporta trascrive l'elenco in un foglio di lavoro di Microsoft Excel in "
        "formato .XLS, che può essere aperto subito e salvato con il nome desiderato.");
}

// The order of the columns here is the order in which cells writes its texts, so a column added to
// the list needs no other change as long as it names a field.
ExportSpec exportSpec(ScheduleExport::Kind kind)
{
    using K = ScheduleExport::Kind;
    ExportSpec s;
    s.layout = &Layouts::schedule();
    s.columns = {
        column("Data scadenza", "Data", 150),
        column("Ora appuntamento", "Ora", 150),
        column("Pagatore", "Pagatore", 250),
        column("Codice fiscale", "CodFisc", 200, 180),
        column("Recapito preferenziale", "Recapito", 250),
        column("Codice articolo", "Codice", 200),
        column("Tipologia", "Tipologia", 250),
        column("Marca e modello", "Marca", 250),
        column("Descrizione", "Descrizione", 250),
        column("Accessori", "Accessori", 250),
        column("Fornitore", "Fornitore", 250),
        column("Beneficiario", "Beneficiario", 250),
        column("Causale scadenza", "Dettagli", 300),
        column("Modalità di pagamento", "Officina", 300),
        amount(column("Importo in euro", "Costo", 200, 180)),
        column("Estremi ricevuta", "Contatto", 250),
        column("Appuntamento da confermare", "DaConfermare", 250, 200),
        column("Pagamento effettuato", "Effettuata", 250, 200),
        column("Note", "Note", 300),
    };
    // The key column has no field of its own: cells computes its text. It must stay last, because
    // cells leaves out exactly the final column when it copies fields. With the 19 columns above,
    // the key is at index 19.
    if (kind != K::Year)
        s.columns.append(ExportColumn::same(QString::fromLatin1(kKeyHeader), {}, 150));
    // The three deadline grids share this help; the whole year replaces both title and text in the
    // switch.
    s.helpTitle = QStringLiteral("Visualizzazione scadenze e appuntamenti.");
    s.helpText = viewHelp();
    switch (kind) {
    case K::Year:
        s.caption = QStringLiteral(" Esporta archivio Scadenzario pagamenti");
        s.fileName = QStringLiteral("Scadenze_e_Appuntamenti.xls");
        s.sheetName = QStringLiteral("Scadenze e appuntamenti");
        s.helpTitle =
            QStringLiteral("Esportazione archivio Scadenze e appuntamenti in Microsoft Excel.");
        s.helpText = QStringLiteral(
            "L'esportazione trascrive tutte le schede delle scadenze e degli appuntamenti di un "
            "anno solare in un foglio di lavoro che qualsiasi programma in grado di leggere i "
            "file .XLS può aprire.\r\n\r\n"
            "Fare clic sull'icona di Excel per creare il file: al termine il programma propone di "
            "aprirlo subito.\r\n\r\n"
            "Il file aperto può poi essere salvato con il nome desiderato.");
        break;
    case K::Imminent:
        s.caption = QStringLiteral(" Scadenze imminenti");
        s.fileName = QStringLiteral("Scadenze_Imminenti.xls");
        s.sheetName = QStringLiteral("Scadenze imminenti");
        break;
    case K::Day:
        s.caption = QStringLiteral(" Scadenze del giorno");
        s.fileName = QStringLiteral("Scadenze_Giornaliere.xls");
        s.sheetName = QStringLiteral("Scadenze del giorno");
        break;
    case K::Month:
        s.caption = QStringLiteral(" Scadenze del mese");
        s.fileName = QStringLiteral("Scadenze_Mensili.xls");
        s.sheetName = QStringLiteral("Scadenze del mese");
        break;
    }
    return s;
}

} // namespace

// The same kind builds the specification and is kept in m_kind; cells would miscount the columns
// if the two differed.
ScheduleExport::ScheduleExport(Kind kind, QWidget *parent, QString archivePath, QDate day)
    : ExportWindow(exportSpec(kind), parent), m_kind(kind), m_archivePath(std::move(archivePath)),
      m_day(day)
{
}

// An invalid date means none was handed over, and today stands in for it.
QDate ScheduleExport::day() const { return m_day.isValid() ? m_day : Clock::today(); }

// Apart from the whole year, the path depends on values that showEvent sets, so it is meaningful
// only from then on. The imminent grid takes today's year, the day and month grids the year of the
// day looked at.
QString ScheduleExport::archivePath() const
{
    switch (m_kind) {
    case Kind::Year:
        return Text::trim(m_archivePath);
    case Kind::Imminent:
        return Schedule::archivePath(QString::number(m_today.year()));
    case Kind::Day:
    case Kind::Month:
        break;
    }
    return Schedule::archivePath(m_year);
}

// Day compares the date as text, so a record matches only if its date is written just as
// dateToText writes it. Month ignores the case of the letters A to Z in the month's name, since
// both sides are folded, and also needs the same year.
bool ScheduleExport::selects(const ListRecord &rec) const
{
    switch (m_kind) {
    case Kind::Year:
        return true;
    case Kind::Imminent:
        return Schedule::IsImminent(rec, m_today);
    case Kind::Day:
        return rec.text(QStringLiteral("Data")) == m_dayText;
    case Kind::Month:
        return Text::lowerAZ(rec.text(QStringLiteral("Mese"))) == m_monthName &&
               rec.text(QStringLiteral("Anno")) == m_year;
    }
    return false;
}

// The number of texts must equal the number of columns. For a deadline grid with 20 columns, 19
// come from fields and the last is the key; reading a field for that column would take the first
// entry of an empty list.
void ScheduleExport::cells(const ListRecord &rec, QStringList &out) const
{
    const int plain =
        m_kind == Kind::Year ? int(spec().columns.size()) : int(spec().columns.size()) - 1;
    for (int c = 0; c < plain; ++c)
        out << rec.text(spec().columns.at(c).fields.first());
    if (m_kind != Kind::Year)
        out << Schedule::sortKey(rec);
}

QString ScheduleExport::sortKey(const ListRecord &rec) const { return Schedule::sortKey(rec); }

// Comparing text gives date order because the key has a fixed width with the month first:
// "03150930" comes before "03151400", and both before "04010800". The key holds no year, so this
// suits rows from a single year. A row too short to have the column counts as an empty key and
// goes first.
void ScheduleExport::sortRows(QVector<QStringList> &rows, int keyColumn)
{
    std::stable_sort(
        rows.begin(), rows.end(), [keyColumn](const QStringList &a, const QStringList &b) {
            return a.value(keyColumn).compare(b.value(keyColumn), Qt::CaseInsensitive) < 0;
        });
}

// The day and its texts are taken once, as the grid fills; each record is then compared with
// them. A failed read leaves nothing to export, as in every export window.
void ScheduleExport::showEvent(QShowEvent *event)
{
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored; the day already taken is then kept.
    if (!event->spontaneous()) {
        m_today = Clock::today();
        m_dayText = dateToText(day());
        // The positions follow dd/mm/yyyy: "15/03/2025" gives year "2025" and month 3, whose name
        // is at index 2. Text that is no number gives month 0, and the range test keeps it from
        // indexing the names.
        m_year = m_dayText.mid(6, 4);
        const int month = m_dayText.mid(3, 2).toInt();
        m_monthName = month >= 1 && month <= 12
                          ? Text::lowerAZ(Schedule::monthNames().at(month - 1))
                          : QString();
    }
    // This comes last because the base window's handling may ask for the path and the records,
    // which depend on the values set above.
    ExportWindow::showEvent(event);
}
