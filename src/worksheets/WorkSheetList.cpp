/*
 * Describes the work-sheet lists and ties them to one year's archive. The mode picks a ListSpec in
 * spec(), which the constructor passes to the base window; the base then asks archivePath() for
 * the file and selects() about a record. The line layout is static because the income summary uses
 * it too, so a change to it shows in both.
 */
#include "worksheets/WorkSheetList.h"

#include "common/core/Layouts.h"
#include "common/windows/ListTarget.h"

ListLineLayout WorkSheetList::lineLayout()
{
    // Number "12" and date "03/05/2024" are joined as "12 del 03/05/2024" after the "Scheda n. "
    // literal.
    return ListLineLayout(
        Layouts::workSheet(),
        {LinePiece::literal(QStringLiteral("Scheda n. ")),
         LinePiece::joined({QStringLiteral("NumScheda"), QStringLiteral("Data")},
                           QStringLiteral(" del "), 24),
         LinePiece::literal(QStringLiteral("  ")), LinePiece::column(QStringLiteral("Cliente"), 30),
         LinePiece::literal(QStringLiteral("  Tel. ")),
         LinePiece::column(QStringLiteral("TelCli"), 14), LinePiece::literal(QStringLiteral("  ")),
         LinePiece::column(QStringLiteral("Marca"), 35),
         LinePiece::literal(QStringLiteral("  Tot. € ")),
         LinePiece::tail(QStringLiteral("TotFattura"))});
}

ListSpec WorkSheetList::spec(Mode mode)
{
    ListSpec s;
    s.layout = &Layouts::workSheet();
    s.line = lineLayout();
    // This list returns early, without search criteria or a counter prefix.
    if (mode == Mode::NotReturned) {
        s.caption = QStringLiteral("Riepilogo impianti non riconsegnati");
        s.reportTitle = QStringLiteral("Riepilogo impianti non riconsegnati");
        s.sorted = false;
        return s;
    }
    s.caption = QStringLiteral(" Trova Schede di Lavoro in archivio");
    s.reportTitle = QStringLiteral("Riepilogo Schede di Lavoro emesse");
    s.counterPrefix = QStringLiteral("Il presente elenco contiene ");
    // Captions are decoded as UTF-8 because of letters such as the "à" in "città"; edit names and
    // field names are plain ASCII. The field must be a column name of the work-sheet layout.
    auto c = [](const char *edit, const char *caption, const char *field) {
        return ListCriterion{QString::fromLatin1(edit), QString::fromUtf8(caption),
                             QString::fromLatin1(field)};
    };
    s.criteria = {
        c("txtNumScheda", "SCHEDA DI LAVORO N.", "NumScheda"),
        c("txtData", "Data emissione (GG/MM/AAAA):", "Data"),
        c("txtCliente", "Cognome e nome Cliente:", "Cliente"),
        c("txtIndirizzoCli", "Indirizzo e città di residenza:", "IndirizzoCli"),
        c("txtMarca", "Marca e modello impianto:", "Marca"),
        c("txtMatricola", "Matricola n.", "Matricola"),
        c("txtTecnico", "Tecnico esecutore:", "Tecnico"),
        c("txtStato", "Stato dei lavori:", "Stato"),
        c("txtLavori", "Lavori eseguiti:", "Lavori"),
        c("txtAnnotazioni", "Annotazioni:", "Annotazioni"),
    };
    return s;
}

// spec() is static, so it can run before the object exists. m_archive is set only after the base
// constructor has returned.
WorkSheetList::WorkSheetList(Mode mode, YearArchive archive, ChosenRecordTarget *sheet,
                             QWidget *parent)
    : CardListWindow(spec(mode), sheet, parent), m_archive(std::move(archive))
{
}

bool WorkSheetList::isNotReturned(const ListRecord &rec)
{
    // The comparison is case-sensitive: a blank flag or "no" does not put the sheet among those
    // not returned.
    return rec.text(QStringLiteral("Riconsegnato")) == QLatin1String("No");
}

QString WorkSheetList::archivePath() const { return m_archive.path; }

bool WorkSheetList::selects(const ListRecord &rec) const { return isNotReturned(rec); }
