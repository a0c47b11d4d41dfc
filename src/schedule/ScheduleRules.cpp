/*
 * Small stateless rules that the schedule's windows share, nearly all working on texts as the card
 * stores them. The overload for a record pulls out its two columns and hands them to the text
 * version, so both give one answer. Dates and months are left to DueDates and Months; what is
 * added here is trimming, two-digit padding and the order of the pieces in a key or list line.
 */
#include "schedule/ScheduleRules.h"

#include "common/core/DueDates.h"
#include "common/core/Layouts.h"
#include "common/core/Months.h"
#include "common/core/Text.h"
#include "common/seams/ProgramFolder.h"

namespace Schedule {

// The customers' maintenance deadlines follow the same rule; one implementation serves both.
bool IsImminent(const QString &data, const QString &avviso, const QDate &today)
{
    // Due "10/03/2024" with notice "5" is imminent from 5 to 10 March, both days included.
    return DueDates::fallsDue(Text::trim(data), Text::trim(avviso), today);
}

bool IsImminent(const ListRecord &rec, const QDate &today)
{
    return IsImminent(rec.text(QStringLiteral("Data")), rec.text(QStringLiteral("Avviso")), today);
}

const QStringList &monthNames() { return Months::names(); }

QString monthNumber(const QString &name)
{
    const int m = Months::number(name);
    // Zero means no such month and gives the empty text that checkDate tests for; 3 becomes "03".
    return m ? QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')) : QString();
}

QString sortKey(const ListRecord &rec)
{
    // Data "05/03/2024", Giorno "05", OreApp "09", MinutiApp "30" give "03050930". Texts compare
    // in time order only because each part has two digits; the year is left out, so keys of
    // different years do not compare.
    return MidStr(rec.text(QStringLiteral("Data")), 4, 2) + rec.text(QStringLiteral("Giorno")) +
           rec.text(QStringLiteral("OreApp")) + rec.text(QStringLiteral("MinutiApp"));
}

QString archivePath(const QString &year)
{
    return ProgramFolder::file(Text::trim(year) + QStringLiteral(".sca"));
}

const ListLineLayout &listLine()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const ListLineLayout line(
        Layouts::schedule(),
        {LinePiece::column(QStringLiteral("Dettagli"), 30),
         LinePiece::literal(QStringLiteral("  Data: ")),
         LinePiece::column(QStringLiteral("Data"), 10),
         LinePiece::literal(QStringLiteral("  Ora: ")), LinePiece::column(QStringLiteral("Ora"), 5),
         LinePiece::literal(QStringLiteral("  Da: ")),
         LinePiece::column(QStringLiteral("Pagatore"), 30),
         LinePiece::literal(QStringLiteral("  A:  ")),
         LinePiece::column(QStringLiteral("Beneficiario"), 30),
         LinePiece::literal(QStringLiteral("  € ")), LinePiece::tail(QStringLiteral("Costo"))});
    return line;
}

} // namespace Schedule
