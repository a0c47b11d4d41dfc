// The schedule's record layout, the imminent-deadline rule, the month names, the sort key and
// the list line.
#include "TestSupport.h"
#include "common/core/Layouts.h"
#include "common/core/ListLine.h"
#include "common/core/Record.h"
#include "schedule/ScheduleExports.h"
#include "schedule/ScheduleRules.h"

#include <gtest/gtest.h>

namespace {

// Where one field must lie in the record. The offset is that of the length byte, with the text
// right behind it, and the capacity counts the text bytes without that length byte.
struct FieldAt {
    const char *name;
    int offset;
    int capacity;
};

// Each offset is the one before plus its capacity plus one for the length byte: Mese at 3 with 10
// bytes puts Anno at 14. Changing one capacity therefore moves every later field, and the last one
// ends at 1825 + 1 + 2 = 1828, the record size.
const FieldAt kFields[] = {
    {"Giorno", 0, 2},        {"Mese", 3, 10},         {"Anno", 14, 4},
    {"Data", 19, 10},        {"OreApp", 30, 2},       {"MinutiApp", 33, 2},
    {"Ora", 36, 5},          {"Avviso", 42, 3},       {"Pagatore", 46, 50},
    {"CodFisc", 97, 16},     {"Recapito", 114, 50},   {"Codice", 165, 30},
    {"Tipologia", 196, 50},  {"Marca", 247, 50},      {"Descrizione", 298, 250},
    {"Accessori", 549, 250}, {"Fornitore", 800, 250}, {"Beneficiario", 1051, 50},
    {"Dettagli", 1102, 250}, {"Officina", 1353, 150}, {"Costo", 1504, 15},
    {"Contatto", 1520, 50},  {"Note", 1571, 250},     {"DaConfermare", 1822, 2},
    {"Effettuata", 1825, 2},
};

TEST(ScheduleLayout, TwentyFiveFieldsAtTheirOffsetsIn1828Bytes)
{
    const RecordLayout &l = Layouts::schedule();
    EXPECT_EQ(l.size(), 1828);
    // Must hold before the loop, which reads the layout and kFields by the same index up to 24.
    ASSERT_EQ(l.fieldCount(), 25);
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(l.fields().at(i).name, QLatin1String(kFields[i].name));
        EXPECT_EQ(l.offset(i), kFields[i].offset) << kFields[i].name;
        EXPECT_EQ(l.capacity(i), kFields[i].capacity) << kFields[i].name;
    }
}

TEST(ScheduleLayout, FlagsAreStoredAsWindows1252AndLongTextsAreCut)
{
    Record rec(Layouts::schedule());
    rec.setFlag(QStringLiteral("DaConfermare"), true);
    rec.setFlag(QStringLiteral("Effettuata"), false);
    // Ten characters more than the field holds, so the stored length and the text read back must
    // both stop at 50.
    rec.setText(QStringLiteral("Marca"), QString(60, u'M'));
    // The length byte 2, then S and the accented i as the single byte EC of Windows-1252; in UTF-8
    // that letter would take two bytes and overrun the field.
    EXPECT_EQ(rec.bytes().mid(1822, 3), QByteArray("\x02\x53\xEC", 3));
    EXPECT_EQ(rec.bytes().mid(1825, 3), QByteArray("\x02No"));
    // Read as unsigned because a length byte can go up to 250 in this layout, more than a signed
    // char holds.
    EXPECT_EQ(quint8(rec.bytes().at(247)), 50);
    EXPECT_EQ(rec.text(QStringLiteral("Marca")), QString(50, u'M'));
}

// One row of the table. Due date and notice are kept as text, as the record stores them, so that
// texts which fail to convert can be listed too.
struct ImminentCase {
    const char *today;
    const char *data;
    const char *avviso;
    bool imminent;
};

// Today is fixed by the test: the same table runs through the clock seam in the alert tests.
const ImminentCase kImminent[] = {
    {"12/12/2026", "12/12/2026", "0", true},   // due today, no notice
    {"12/12/2026", "12/12/2026", "30", true},  // due today, any notice
    {"12/12/2026", "11/12/2026", "30", false}, // due yesterday
    {"12/12/2026", "22/12/2026", "10", true},  // due in 10 days, 10 days' notice
    {"12/12/2026", "22/12/2026", "9", false},  // ... 9 days' notice
    {"12/12/2026", "22/12/2026", "010", true}, // leading zero
    // Month ends
    {"28/02/2027", "03/03/2027", "3", true},
    {"28/02/2027", "03/03/2027", "2", false},
    {"31/01/2026", "01/02/2026", "1", true},
    {"01/02/2026", "31/01/2026", "5", false},
    {"30/04/2026", "01/05/2026", "0", false},
    // Year ends
    {"30/12/2026", "02/01/2027", "3", true},
    {"30/12/2026", "02/01/2027", "2", false},
    {"31/12/2026", "31/12/2026", "0", true},
    {"01/01/2027", "31/12/2026", "365", false},
    // 29 February
    {"29/02/2028", "29/02/2028", "0", true},
    {"28/02/2028", "01/03/2028", "2", true}, // 2028 is a leap year: two days
    {"28/02/2028", "01/03/2028", "1", false},
    {"28/02/2027", "01/03/2027", "1", true}, // 2027 is not: one day
    {"01/03/2028", "29/02/2028", "10", false},
    {"31/01/2028", "29/02/2028", "29", true},
    {"31/01/2028", "29/02/2028", "28", false},
    // Dates and notices that do not convert: never imminent, so the card is skipped
    {"12/12/2026", "29/02/2026", "30", false}, // no such day
    {"12/12/2026", "31/12/26", "999", false},
    {"12/12/2026", "", "999", false},
    {"12/12/2026", "20/12/2026", "", false},
    {"12/12/2026", "20/12/2026", "x", false},
};

// A deadline is imminent when today is not after the due date and the days left do not exceed the
// notice. From 12/12 to 22/12 there are 10 days, so a notice of 10 qualifies and one of 9 does
// not.
TEST(IsImminent, FromTheNoticeDayUpToTheDueDate)
{
    for (const ImminentCase &c : kImminent) {
        const QDate today = QDate::fromString(QString::fromLatin1(c.today), "dd/MM/yyyy");
        // A mistyped date in the table would otherwise let the rows expecting false pass for the
        // wrong reason.
        ASSERT_TRUE(today.isValid()) << c.today;
        EXPECT_EQ(
            Schedule::IsImminent(QString::fromLatin1(c.data), QString::fromLatin1(c.avviso), today),
            c.imminent)
            << "today " << c.today << ", due " << c.data << ", notice " << c.avviso;
    }
}

TEST(IsImminent, FlagsAndTimePlayNoPart)
{
    Record rec(Layouts::schedule());
    rec.setText(QStringLiteral("Data"), QStringLiteral("12/12/2026"));
    rec.setText(QStringLiteral("Ora"), QStringLiteral("00:00"));
    rec.setText(QStringLiteral("Avviso"), QStringLiteral("0"));
    rec.setFlag(QStringLiteral("Effettuata"), true);
    rec.setFlag(QStringLiteral("DaConfermare"), true);
    const ListRecord view(Layouts::schedule(), rec.bytes().constData(), 1);
    // The card is marked both as done and as to be confirmed and still counts on its due day; a
    // day later it no longer does, since the date has passed.
    EXPECT_TRUE(Schedule::IsImminent(view, QDate(2026, 12, 12)));
    EXPECT_FALSE(Schedule::IsImminent(view, QDate(2026, 12, 13)));
}

TEST(ScheduleMonths, NamesAndNumbers)
{
    ASSERT_EQ(Schedule::monthNames().size(), 12);
    EXPECT_EQ(Schedule::monthNames().first(), QStringLiteral("Gennaio"));
    EXPECT_EQ(Schedule::monthNames().last(), QStringLiteral("Dicembre"));
    EXPECT_EQ(Schedule::monthNumber(QStringLiteral("Gennaio")), QStringLiteral("01"));
    // Blanks around the name and the case of its letters do not matter, while a text that is no
    // Italian month name gives an empty string instead of a number.
    EXPECT_EQ(Schedule::monthNumber(QStringLiteral(" SETTEMBRE ")), QStringLiteral("09"));
    EXPECT_EQ(Schedule::monthNumber(QStringLiteral("dicembre")), QStringLiteral("12"));
    EXPECT_EQ(Schedule::monthNumber(QStringLiteral("Dec")), QString());
    EXPECT_EQ(Schedule::monthNumber(QString()), QString());
}

// Builds a card by cutting the date and time texts into their fields: "09:07" gives hour "09" and,
// skipping the colon, minutes "07". Mese and Anno stay empty, so code tested with it must take the
// month from Data.
Record card(const QString &data, const QString &ora)
{
    Record rec(Layouts::schedule());
    rec.setText(QStringLiteral("Giorno"), data.left(2));
    rec.setText(QStringLiteral("Data"), data);
    rec.setText(QStringLiteral("OreApp"), ora.left(2));
    rec.setText(QStringLiteral("MinutiApp"), ora.mid(3, 2));
    rec.setText(QStringLiteral("Ora"), ora);
    return rec;
}

TEST(ScheduleSortKey, MonthDayHourMinute)
{
    // Day 05, month 03, 09:07 becomes 03 05 09 07. The year is left out, so keys order cards only
    // within one year.
    const Record rec = card(QStringLiteral("05/03/2026"), QStringLiteral("09:07"));
    EXPECT_EQ(Schedule::sortKey(ListRecord(Layouts::schedule(), rec.bytes().constData(), 1)),
              QStringLiteral("03050907"));
}

TEST(ScheduleSortKey, RowsSortByKeyWhateverTheirOrder)
{
    // The key stands in column 2, the index given to sortRows. Keys have a fixed width, so
    // comparing them as text gives the order in time. Rows 3 and 4 share a key and must keep their
    // order, which calls for a stable sort.
    QVector<QStringList> rows{{"1", "b", "03050930"},
                              {"2", "a", "02282359"},
                              {"3", "c", "03050815"},
                              {"4", "d", "03050815"}};
    ScheduleExport::sortRows(rows, 2);
    QStringList order;
    for (const QStringList &r : rows)
        order << r.first();
    EXPECT_EQ(order, (QStringList{"2", "3", "4", "1"}));
}

TEST(ScheduleListLine, PiecesAtTheirColumns)
{
    Record rec = card(QStringLiteral("05/03/2026"), QStringLiteral("09:30"));
    // Longer than the 30 columns of its piece, so the line must cut it after "via R".
    rec.setText(QStringLiteral("Dettagli"),
                QStringLiteral("Affitto del magazzino di via Roma numero 12"));
    rec.setText(QStringLiteral("Pagatore"), QStringLiteral("Rossi Mario"));
    rec.setText(QStringLiteral("Beneficiario"), QStringLiteral("Immobiliare Bianchi"));
    rec.setText(QStringLiteral("Costo"), QStringLiteral("650,00"));
    const QString line = Schedule::listLine().build(rec.bytes().constData());
    // Each piece starts where the one before ends: 30 of reason, 8 of label, 10 of date, 7 of
    // label, 5 of time, 6 of label, 30 of payer, 6 of label and 30 of payee add up to 132.
    EXPECT_EQ(line.mid(0, 30), QStringLiteral("Affitto del magazzino di via R"));
    EXPECT_EQ(line.mid(30, 8), QStringLiteral("  Data: "));
    EXPECT_EQ(line.mid(38, 10), QStringLiteral("05/03/2026"));
    EXPECT_EQ(line.mid(48, 7), QStringLiteral("  Ora: "));
    EXPECT_EQ(line.mid(55, 5), QStringLiteral("09:30"));
    EXPECT_EQ(line.mid(60, 6), QStringLiteral("  Da: "));
    EXPECT_EQ(line.mid(66, 30), ListLineLayout::padded(QStringLiteral("Rossi Mario"), 30));
    EXPECT_EQ(line.mid(96, 6), QStringLiteral("  A:  "));
    EXPECT_EQ(line.mid(102, 30), ListLineLayout::padded(QStringLiteral("Immobiliare Bianchi"), 30));
    // Takes all that is left of the line, so the amount must come last and without padding after
    // it.
    EXPECT_EQ(line.mid(132), QStringLiteral("  € 650,00"));
}

} // namespace
