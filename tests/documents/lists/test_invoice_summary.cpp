// The invoice summaries and the monthly income as functions of a year archive's records: each
// period lists exactly its invoices in file order with four totals right to the cent; invoices
// that do not convert are skipped without stopping the year.
#include "summary_fixture.h"

#include "common/core/Numbers.h"
#include "common/core/Text.h"
#include "documents/lists/InvoiceSummary.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace SummaryFixture;

struct Period {
    const char *name;
    int first;
    int last;
    QStringList numbers;
    QStringList totals; // taxable, tax, exempt, total
    // Left out: the two dates that are no real date belong to no telling period, so every
    // summary names them; the amount "abc" of April only the periods holding April.
    int skipped = 2;
};

void PrintTo(const Period &p, std::ostream *os) { *os << p.name; }

class SummaryPeriods : public ::testing::TestWithParam<Period>
{
};

TEST_P(SummaryPeriods, ListsItsInvoicesWithTheirFourTotals)
{
    const Period &p = GetParam();
    const InvoiceSummary::Result r =
        InvoiceSummary::compute(records(), QStringLiteral("2014"), p.first, p.last);
    QStringList numbers;
    for (int k = 0; k < r.lines.count(); ++k)
        numbers << numberOf(r.lines.line(k));
    EXPECT_EQ(numbers, p.numbers);
    EXPECT_EQ(InvoiceSummary::totalTexts(r), p.totals);
    EXPECT_EQ(r.skipped, p.skipped);
    EXPECT_EQ(InvoiceSummary::counterText(r),
              QStringLiteral("Il presente riepilogo contiene %1 fatture.   %2 fatture non "
                             "conteggiate: data o importo non validi.")
                  .arg(p.numbers.size())
                  .arg(p.skipped));
    EXPECT_TRUE(r.dated);
}

// 10,00005 and 132,30005 round down to four decimals only when the product is kept in 80 bits
// (double arithmetic rounds them up to 10,0001 and 132,3001); a negative sum rounds as minus the
// rounding of its size.
INSTANTIATE_TEST_SUITE_P(
    Year2014, SummaryPeriods,
    ::testing::Values(
        Period{
            "january", 1, 1, {"1/2014", "2/2014"}, {"€ 100,10", "€ 22,20", "€ 10,00", "€ 132,30"}},
        Period{"february", 2, 2, {"3/2014"}, {"€ -50,00", "€ -11,00", "€ -0,30", "€ -61,30"}},
        Period{"march", 3, 3, {"7/2014", "8/2014"}, {"€ 82,50", "€ 18,10", "€ 0,00", "€ 100,60"}},
        Period{"april skips the amount that is no number",
               4,
               4,
               {"9/2014"},
               {"€ 1000,00", "€ 220,00", "€ 0,00", "€ 1220,00"},
               3},
        Period{"may", 5, 5, {}, {"€ 0,00", "€ 0,00", "€ 0,00", "€ 0,00"}},
        Period{"first quarter",
               1,
               3,
               {"1/2014", "2/2014", "3/2014", "7/2014", "8/2014"},
               {"€ 132,60", "€ 29,30", "€ 9,70", "€ 171,60"}},
        Period{"second quarter",
               4,
               6,
               {"9/2014"},
               {"€ 1000,00", "€ 220,00", "€ 0,00", "€ 1220,00"},
               3},
        Period{"fourth quarter", 10, 12, {"11/2014"}, {"€ 99,50", "€ 0,00", "€ 0,00", "€ 99,50"}},
        Period{"year",
               1,
               12,
               {"1/2014", "2/2014", "3/2014", "7/2014", "8/2014", "9/2014", "11/2014"},
               {"€ 1232,10", "€ 249,30", "€ 9,70", "€ 1491,10"},
               3}),
    [](const auto &info) {
        std::string n = info.param.name;
        for (char &c : n)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });

TEST(InvoiceSummary, SkipsWhatDoesNotConvertAndCountsIt)
{
    const InvoiceSummary::Result r =
        InvoiceSummary::compute(records(), QStringLiteral("2014"), 1, 12);
    // 31/02/2014, 1/6/2014 and the taxable amount "abc"; the invoice without a date is no
    // conversion failure, and the one of 2013 simply belongs to another year.
    EXPECT_EQ(r.skipped, 3);
}

// The counter keeps its own words when nothing was left out, and names one invoice in the
// singular.
TEST(InvoiceSummary, CounterNamesWhatWasLeftOutOnlyWhenAnyWas)
{
    QByteArray clean, one;
    for (const Invoice &i : year2014()) {
        const QByteArray bytes = makeRecord(Layouts::document(), fields(i)).bytes();
        const QString date = QString::fromUtf8(i.date);
        const bool converts =
            date.isEmpty() || (IsDate(date) && QString::fromUtf8(i.imponibile) != u"abc");
        if (converts)
            clean += bytes;
        if (converts || date == u"31/02/2014")
            one += bytes;
    }
    EXPECT_EQ(
        InvoiceSummary::counterText(InvoiceSummary::compute(clean, QStringLiteral("2014"), 1, 12)),
        QStringLiteral("Il presente riepilogo contiene 7 fatture."));
    EXPECT_EQ(
        InvoiceSummary::counterText(InvoiceSummary::compute(one, QStringLiteral("2014"), 1, 12)),
        QStringLiteral("Il presente riepilogo contiene 7 fatture.   1 fattura non "
                       "conteggiata: data o importo non validi."));
    // An invoice of another year whose amount is no number is none of this year's business.
    QByteArray other = clean;
    other += makeRecord(Layouts::document(),
                        fields({"1/2013", "05/05/2013", "Altro Anno", "x", "0", "0", "0", "No"}))
                 .bytes();
    EXPECT_EQ(InvoiceSummary::compute(other, QStringLiteral("2014"), 1, 12).skipped, 0);
    int chartSkipped = -1;
    InvoiceSummary::monthlyIncome(one, QStringLiteral("2014"), &chartSkipped);
    EXPECT_EQ(chartSkipped, 1);
}

TEST(InvoiceSummary, RecordsKeepTheirNumbersAndTheLineOfTheList)
{
    const InvoiceSummary::Result r =
        InvoiceSummary::compute(records(), QStringLiteral("2014"), 3, 3);
    ASSERT_EQ(r.lines.count(), 2);
    EXPECT_EQ(r.numbers, (QVector<int>{7, 8}));
    auto col = [](const char *text, int width) {
        return QString::fromUtf8(text).leftJustified(width, u' ', true);
    };
    const QString line = QStringLiteral("Fatt. n. ") + col("7/2014 del 15/03/2014", 25) +
                         QStringLiteral("  ") + col("Blu Impianti", 35) +
                         QStringLiteral("  P.I. 01234567890  Rif. ") + col("rif. 7/2014", 35) +
                         QStringLiteral("  Tot. € 100,40");
    EXPECT_EQ(r.lines.line(0).toStdString(), line.toStdString());
}

TEST(InvoiceSummary, AnArchiveWithoutDatesKeepsTheDesignTitle)
{
    QByteArray bytes =
        makeRecord(Layouts::document(), F({{"NumFatt", QStringLiteral("1")}, {"TotFattura", "5"}}))
            .bytes();
    EXPECT_FALSE(InvoiceSummary::compute(bytes, QStringLiteral("2014"), 1, 12).dated);
    EXPECT_FALSE(InvoiceSummary::compute({}, QStringLiteral("2014"), 1, 12).dated);
    // A dated invoice of another year still names the period.
    EXPECT_TRUE(InvoiceSummary::compute(records(), QStringLiteral("2015"), 1, 12).dated);
}

TEST(InvoiceSummary, SumsTotalsToTheCent)
{
    // 100,10 + 0,2 is 100,30000000000001 in binary: the shown total is € 100,30.
    QByteArray bytes;
    for (const char *total : {"100,10", "0,2"})
        bytes += makeRecord(Layouts::document(), F({{"Data", QStringLiteral("10/05/2014")},
                                                    {"TotImponibile", QStringLiteral("0")},
                                                    {"TotImposta", QStringLiteral("0")},
                                                    {"TotEsente", QStringLiteral("0")},
                                                    {"TotFattura", QString::fromLatin1(total)}}))
                     .bytes();
    const auto r = InvoiceSummary::compute(bytes, QStringLiteral("2014"), 5, 5);
    EXPECT_EQ(InvoiceSummary::totalTexts(r).at(InvoiceSummary::Totale), QStringLiteral("€ 100,30"));
}

// A busy year is read in parts side by side: the parts joined give what one pass over the records
// gives, each invoice's amounts added in file order (so the sums agree to the last bit), every
// line and record number in place and every invoice left out counted once.
TEST(InvoiceSummary, AYearReadInPartsAddsUpAsOnePassWould)
{
    const RecordLayout &l = Layouts::document();
    QVector<QByteArray> each;
    for (int k = 0; k < 12000; ++k) {
        Invoice i = year2014().at(k % year2014().size());
        const QByteArray number = QByteArray::number(k + 1) + "/2014";
        // Amounts of many sizes and decimals, whose sum depends on the order they are added in.
        const QByteArray taxable = QByteArray::number(k % 977) + ',' + QByteArray::number(k % 10) +
                                   QByteArray::number(k % 7) + '1';
        const QByteArray total = QByteArray::number(k % 3 ? 0.1 * k : -k, 'f', 2).replace('.', ',');
        i.number = number.constData();
        if (qstrcmp(i.imponibile, "abc") != 0)
            i.imponibile = taxable.constData();
        i.totale = total.constData();
        each << makeRecord(l, fields(i)).bytes();
    }
    const QByteArray all = each.join();
    for (const auto &[first, last] : {std::pair{1, 12}, std::pair{3, 5}}) {
        const InvoiceSummary::Result r =
            InvoiceSummary::compute(all, QStringLiteral("2014"), first, last);
        InvoiceSummary::Result one;
        QStringList lines;
        for (int k = 0; k < each.size(); ++k) {
            const auto alone =
                InvoiceSummary::compute(each.at(k), QStringLiteral("2014"), first, last);
            for (int a = 0; a < InvoiceSummary::AmountCount; ++a)
                one.sums[a] += alone.sums[a];
            if (alone.lines.count() == 1) {
                lines << alone.lines.line(0);
                one.numbers << k + 1;
            }
            one.skipped += alone.skipped;
            one.dated = one.dated || alone.dated;
        }
        ASSERT_EQ(r.lines.count(), lines.size()) << first;
        for (int k = 0; k < lines.size(); ++k)
            ASSERT_EQ(r.lines.line(k), lines.at(k)) << k;
        EXPECT_EQ(r.numbers, one.numbers);
        for (int a = 0; a < InvoiceSummary::AmountCount; ++a)
            EXPECT_EQ(r.sums[a], one.sums[a]) << a; // bit for bit
        EXPECT_EQ(r.skipped, one.skipped);
        EXPECT_EQ(r.dated, one.dated);
        EXPECT_EQ(InvoiceSummary::totalTexts(r), InvoiceSummary::totalTexts(one));
    }
    // The chart's months, read in parts too, are still the monthly summaries rounded.
    const InvoiceSummary::MonthlyIncome income =
        InvoiceSummary::monthlyIncome(all, QStringLiteral("2014"));
    for (int m = 1; m <= 12; ++m) {
        double sum = 0;
        for (const QByteArray &record : each)
            sum += InvoiceSummary::compute(record, QStringLiteral("2014"), m, m)
                       .sums[InvoiceSummary::Totale];
        EXPECT_EQ(income[m - 1], Rounder(Numbers::shown(sum), 0)) << m;
    }
    // The archive file, read a block at a time by each part (a trailing fragment of a record
    // is no record), gives the same as its bytes in memory.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2014.fat"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(all + QByteArray(100, 'x'));
    file.close();
    for (const auto &[first, last] : {std::pair{1, 12}, std::pair{3, 5}}) {
        const InvoiceSummary::Result r =
            InvoiceSummary::compute(all, QStringLiteral("2014"), first, last);
        InvoiceSummary::Result f;
        ASSERT_TRUE(InvoiceSummary::computeFile(path, QStringLiteral("2014"), first, last, f));
        ASSERT_EQ(f.lines.count(), r.lines.count());
        for (int k = 0; k < r.lines.count(); ++k)
            ASSERT_EQ(f.lines.line(k), r.lines.line(k)) << k;
        EXPECT_EQ(f.numbers, r.numbers);
        for (int a = 0; a < InvoiceSummary::AmountCount; ++a)
            EXPECT_EQ(f.sums[a], r.sums[a]) << a;
        EXPECT_EQ(f.skipped, r.skipped);
        EXPECT_EQ(f.dated, r.dated);
    }
    InvoiceSummary::MonthlyIncome fromFile{};
    ASSERT_TRUE(InvoiceSummary::monthlyIncomeFile(path, QStringLiteral("2014"), fromFile));
    EXPECT_EQ(fromFile, income);
}

TEST(MonthlyIncome, EachMonthIsItsMonthlySummaryRoundedToTheEuro)
{
    const InvoiceSummary::MonthlyIncome income =
        InvoiceSummary::monthlyIncome(records(), QStringLiteral("2014"));
    const InvoiceSummary::MonthlyIncome expected{132, -61, 101, 1220, 0, 0, 0, 0, 0, 0, 0, 100};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(income[m - 1], expected[m - 1]) << m;
        const auto summary = InvoiceSummary::compute(records(), QStringLiteral("2014"), m, m);
        const QString shown = InvoiceSummary::totalTexts(summary).at(InvoiceSummary::Totale);
        EXPECT_EQ(income[m - 1], Rounder(*Numbers::fromText(shown.mid(2)), 0)) << m;
    }
}

} // namespace
