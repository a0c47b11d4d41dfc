// The income summary as values: the checks of a request in their order, the period and filter
// selection, and the total to the cent.
#include "TestSupport.h"

#include "worksheets/IncomeSummary.h"

#include <gtest/gtest.h>

using namespace IncomeSummary;

namespace {

// One year fills the request's own year and both dates, so no request built here crosses a year.
// The default 2026 isn't a leap year, which the 29 February case needs.
Request period(const QString &d1, const QString &m1, const QString &d2, const QString &m2,
               const QString &year = QStringLiteral("2026"))
{
    return {year, d1, m1, year, d2, m2, year};
}

// The ending shared by the two messages about a date that doesn't exist.
const QString kValid = QStringLiteral(
    "\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una data valida.");

} // namespace

TEST(IncomeSummaryRequest, IsCheckedInOrderWithTheFirstFailureReported)
{
    // Each case gets past the checks of the cases above it, so the message shows which check comes
    // first: with year 26 all else is empty too. A day of one blank counts as not chosen. 31/04
    // and 29/02/2026 are filled in but are no real dates; an end of 14/03 before a start of 15/03
    // fails last and names no control to focus.
    const struct {
        Request request;
        QString message;
        MsgKind kind;
        const char *focus;
    } cases[] = {
        {period("", "", "", "", "26"),
         "Attenzione: indicare l'anno solare utilizzando quattro cifre.", MsgKind::Warning,
         "txtAnno"},
        {period("", "", "", ""),
         "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a "
         "cascata.",
         MsgKind::Warning, "txtGiornoInizio"},
        {period("01", "", "", ""),
         "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a "
         "cascata.",
         MsgKind::Warning, "txtMeseInizio"},
        {period("01", "Gennaio", " ", ""),
         "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata.",
         MsgKind::Warning, "txtGiornoFine"},
        {period("01", "Gennaio", "31", ""),
         "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata.",
         MsgKind::Warning, "txtMeseFine"},
        {period("31", "Aprile", "31", "Maggio"),
         "Attenzione: la data 31/04/2026 di inizio intervallo non esiste." + kValid, MsgKind::Plain,
         "txtGiornoInizio"},
        {period("01", "Aprile", "29", "febbraio"),
         "Attenzione: la data 29/02/2026 di fine intervallo non esiste." + kValid, MsgKind::Plain,
         "txtGiornoFine"},
        {period("15", "Marzo", "14", "MARZO"),
         "Attenzione: la data di fine intervallo (14/03/2026) non può essere anteriore a quella "
         "di inizio intervallo (15/03/2026).\n\r\n\rPer poter visualizzare il riepilogo è "
         "necessario indicare un intervallo di tempo valido.",
         MsgKind::Plain, ""},
    };
    for (const auto &c : cases) {
        const Verdict v = check(c.request);
        EXPECT_FALSE(v.ok());
        EXPECT_EQ(v.message, c.message);
        EXPECT_EQ(v.kind, c.kind) << qPrintable(c.message);
        EXPECT_EQ(v.focus, QLatin1String(c.focus));
    }
}

TEST(IncomeSummaryRequest, AValidPeriodGivesItsTwoDates)
{
    // The bounds may be the same day, month names are taken in any case and with blanks around
    // them, and 29 February passes in 2028, a leap year.
    const struct {
        Request request;
        const char *start, *end;
    } cases[] = {{period("01", "Gennaio", "31", "Dicembre"), "01/01/2026", "31/12/2026"},
                 {period("05", " mAGGIO ", "05", "maggio"), "05/05/2026", "05/05/2026"},
                 {period("29", "Febbraio", "01", "Marzo", "2028"), "29/02/2028", "01/03/2028"}};
    for (const auto &c : cases) {
        const Verdict v = check(c.request);
        EXPECT_TRUE(v.ok()) << qPrintable(v.message);
        EXPECT_EQ(v.start, QLatin1String(c.start));
        EXPECT_EQ(v.end, QLatin1String(c.end));
    }
}

TEST(IncomeSummaryRequest, DaysAndMonthsAreNormalisedOnLeaving)
{
    // A day must have its two digits: "1" is emptied rather than widened to "01", while the blanks
    // around "31" are dropped.
    const struct {
        const char *typed, *day;
    } days[] = {{"01", "01"}, {" 31 ", "31"}, {"1", ""}, {"32", ""}, {"00", ""}, {"", ""}};
    for (const auto &d : days)
        EXPECT_EQ(normalisedDay(QString::fromLatin1(d.typed)), QLatin1String(d.day)) << d.typed;
    // A known month keeps its spelling as typed; an abbreviation is emptied. monthNumber answers 0
    // for an unknown name, so 0 can serve as "no month".
    EXPECT_EQ(normalisedMonth("DICEMBRE"), QStringLiteral("DICEMBRE"));
    EXPECT_EQ(normalisedMonth("Dic"), QString());
    EXPECT_EQ(monthNumber("ottobre"), 10);
    EXPECT_EQ(monthNumber("Octobre"), 0);
}

TEST(IncomeSummaryFilter, SelectsByPeriodCustomerAndSerial)
{
    // Both bounds belong to the period. Customer and serial match anywhere in the field whatever
    // the case ("x1" in "AX1B"), a blank filter lets everything through, and with two filters both
    // must match. "10/1/2026" lies in January but isn't in dd/mm/yyyy form, so it doesn't count,
    // nor does an empty date.
    const QDate jan1(2026, 1, 1), jan31(2026, 1, 31);
    const struct {
        QString customer, serial;
        QDate start, end;
        QString field, fieldSerial, date;
        bool counts;
    } cases[] = {
        {"", "", jan1, jan31, "Rossi", "X1", "01/01/2026", true},
        {"", "", jan1, jan31, "Rossi", "X1", "31/01/2026", true},
        {"", "", jan1, jan31, "Rossi", "X1", "01/02/2026", false},
        {"", "", jan1, jan31, "Rossi", "X1", "31/12/2025", false},
        {"rossi", "", jan1, jan31, "ROSSI MARIO", "X1", "10/01/2026", true},
        {"rossi", "", jan1, jan31, "Bianchi", "X1", "10/01/2026", false},
        {"", "x1", jan1, jan31, "Bianchi", "AX1B", "10/01/2026", true},
        {"rossi", "x2", jan1, jan31, "Rossi", "X1", "10/01/2026", false},
        {"  ", "", jan1, jan31, "Bianchi", "X1", "10/01/2026", true},
        {"", "", jan1, jan31, "Rossi", "X1", "10/1/2026", false},
        {"", "", jan1, jan31, "Rossi", "X1", "", false},
        {"", "", jan1, jan1, "Rossi", "X1", "01/01/2026", true},
    };
    for (const auto &c : cases) {
        const Filter f(c.customer, c.serial, c.start, c.end);
        EXPECT_EQ(f.counts(c.field, c.fieldSerial, c.date), c.counts)
            << qPrintable(c.customer + "|" + c.serial + "|" + c.date);
    }
    EXPECT_EQ(Filter("a", " ", jan1, jan31).filledCount(), 1);
}

TEST(IncomeSummaryTotal, AddsToTheCentAndSkipsWhatDoesNotConvert)
{
    // The comma is the decimal sign, so "1.5" is skipped like "abc" and the empty text: 85,50 +
    // 14,50 = 100,00 with two added. The total has at least two decimals, but "3,14159" keeps four
    // as "3,1416", and there is no thousands sign. Binary rounding must not show: 0,1 + 0,2 is
    // "0,30".
    const struct {
        QStringList amounts;
        const char *total;
        int added;
    } cases[] = {
        {{}, "0,00", 0},
        {{"10,50", "0,25"}, "10,75", 2},
        {{"0,1", "0,2"}, "0,30", 2},
        {{"0,10", "0,10", "0,10"}, "0,30", 3},
        {{"85,50", "abc", "", "1.5", "14,50"}, "100,00", 2},
        {{"3,14159"}, "3,1416", 1},
        {{"999999,99", "0,01"}, "1000000,00", 2},
        {{"-5,00", "2,50"}, "-2,50", 2},
        {{"33,33", "33,33", "33,34"}, "100,00", 3},
    };
    for (const auto &c : cases) {
        Total t;
        int added = 0;
        // add() says whether the amount was taken, so a skipped amount is noticed even where it
        // wouldn't change the sum.
        for (const QString &a : c.amounts)
            added += t.add(a) ? 1 : 0;
        EXPECT_EQ(added, c.added);
        EXPECT_EQ(t.text(), QLatin1String(c.total)) << qPrintable(c.amounts.join('|'));
    }
}
