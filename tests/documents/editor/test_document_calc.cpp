// The document calculation as a function of rows and rate, and the normal forms of numbers.
#include "documents/editor/DocumentCalc.h"

#include <gtest/gtest.h>

using DocumentCalc::Row;

namespace {

// Pads the given rows with empty ones to the fixed number a document has, so a case need write out
// just the rows that matter.
QVector<Row> rows(std::initializer_list<Row> filled)
{
    QVector<Row> r(filled);
    r.resize(DocumentCalc::kRows);
    return r;
}

// Puts the totals in the order the expected lists use: taxable amount, tax, the two together,
// exempt amount, grand total.
QStringList totals(const DocumentCalc::Result &r)
{
    return {r.totals.imponibile, r.totals.imposta, r.totals.iva, r.totals.esente, r.totals.fattura};
}

QStringList list(const char *a, const char *b, const char *c, const char *d, const char *e)
{
    return {QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c), QString::fromUtf8(d),
            QString::fromUtf8(e)};
}

} // namespace

TEST(DocumentCalc, RowAmountsAndTotals)
{
    // Totals are rounded from unrounded values, not from each other. The discounted row is 3 x
    // 9,99 less 10% = 26,973; its tax is 5,93406 and the sum 32,90706. That shows as 32,91,
    // although 26,97 + 5,93 would give 32,90. Row amounts keep up to four decimals, totals have
    // two.
    const struct {
        const char *what;
        QVector<Row> rows;
        QString rate;
        QStringList amounts; // of the first rows
        QStringList totals;
    } cases[] = {
        {"discounted row",
         rows({{"3", "9,99", "10", "", false}}),
         "22",
         {"26,973"},
         list("26,97", "5,93", "32,91", "0,00", "32,91")},
        {"exempt row",
         rows({{"2", "50", "", "", false}, {"1", "100", "", "", true}}),
         "22",
         {"100,00", "100,00"},
         list("100,00", "22,00", "122,00", "100,00", "222,00")},
        {"four decimals kept",
         rows({{"3", "10,00", "10", "", false}, {"2", "1,2345", "", "", false}}),
         "22",
         {"27,00", "2,469"},
         list("29,47", "6,48", "35,95", "0,00", "35,95")},
        {"decimal quantity",
         rows({{"0,5", "3", "", "", false}}),
         "0",
         {"1,50"},
         list("1,50", "0,00", "1,50", "0,00", "1,50")},
        {"full discount",
         rows({{"1", "10", "100", "", false}}),
         "22",
         {"0,00"},
         list("0,00", "0,00", "0,00", "0,00", "0,00")},
        {"padding of amounts",
         rows({{"1", "1234,5", "", "", false},
               {"1", "0,1", "", "", false},
               {"7", "1", "", "", false}}),
         "",
         {"1234,50", "0,10", "7,00"},
         list("1241,60", "0,00", "1241,60", "0,00", "1241,60")},
        {"no rows at all", rows({}), "22", {""}, list("0,00", "0,00", "0,00", "0,00", "0,00")},
        // Only the 80-bit rounding gives these: in double 0,015 x 100 + 0,5 is exactly 2.
        {"80-bit rounding",
         rows({{"1", "0,015", "", "", false}, {"1", "0,00105", "", "", true}}),
         "0",
         {"0,015", "0,001"},
         list("0,01", "0,00", "0,01", "0,00", "0,02")},
        // Above 100 the row is negative and rounds as minus the rounding of its size.
        {"discount above 100",
         rows({{"1", "0,025", "200", "", false}}),
         "0",
         {"-0,025"},
         list("-0,03", "0,00", "-0,03", "0,00", "-0,03")},
    };
    for (const auto &c : cases) {
        const auto r = DocumentCalc::calculate(c.rows, c.rate);
        EXPECT_TRUE(r.ok) << c.what;
        // Just the amounts listed are compared; the padding rows behind them are covered through
        // the totals.
        for (int i = 0; i < c.amounts.size(); ++i)
            EXPECT_EQ(r.rows.at(i).amount, c.amounts.at(i)) << c.what << " row " << i + 1;
        EXPECT_EQ(totals(r), c.totals) << c.what;
    }
}

TEST(DocumentCalc, DefaultsAndSkippedRows)
{
    // The rows lack, in turn, the quantity, the price, both, and everything. A missing quantity
    // counts as 1 and a missing price as 0,00, but a row without either is skipped, and a blank
    // counts as missing.
    const auto r = DocumentCalc::calculate(rows({{"", "12,5", "", "", false},
                                                 {"4", "", "", "", false},
                                                 {" ", "", "10", "9,99", false},
                                                 {"", "", "", "", true}}),
                                           " ");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.rows.at(0).quant, QStringLiteral("1"));
    EXPECT_EQ(r.rows.at(0).amount, QStringLiteral("12,50"));
    EXPECT_EQ(r.rows.at(1).price, QStringLiteral("0,00"));
    EXPECT_EQ(r.rows.at(1).amount, QStringLiteral("0,00"));
    // Row 3 is skipped: nothing of it changes, yet its amount still counts.
    EXPECT_EQ(r.rows.at(2).quant, QStringLiteral(" "));
    EXPECT_EQ(r.rows.at(2).price, QString());
    EXPECT_EQ(r.rows.at(2).amount, QStringLiteral("9,99"));
    EXPECT_EQ(r.rows.at(2).discount, QStringLiteral("10"));
    EXPECT_EQ(r.rate, QStringLiteral("0")); // a blank rate becomes 0
    // The taxable total is 12,50 + 0,00 + 9,99 = 22,49. The skipped row's 9,99 goes in as it
    // stands, without its 10% discount.
    EXPECT_EQ(totals(r), list("22,49", "0,00", "22,49", "0,00", "22,49"));
}

TEST(DocumentCalc, FirstFailureStopsWithZeroTotals)
{
    // Row 4 has the bad price. The old amounts are markers: they show which rows were recomputed
    // before the stop and which were left alone.
    const auto before = rows({{"1", "5", "", "old1", false},
                              {"2", "3", "", "old2", false},
                              {"1", "1", "", "", false},
                              {"", "1,,2", "", "old4", false},
                              {"1", "7", "", "old5", false}});
    const auto r = DocumentCalc::calculate(before, "22");
    EXPECT_FALSE(r.ok);
    // The result names the control at fault, with the row as two digits, so that the editor can
    // put the focus on it.
    EXPECT_EQ(r.failedControl, QStringLiteral("txtPrezzo04"));
    EXPECT_EQ(r.rows.at(0).amount, QStringLiteral("5,00"));
    EXPECT_EQ(r.rows.at(1).amount, QStringLiteral("6,00"));
    EXPECT_EQ(r.rows.at(2).amount, QStringLiteral("1,00"));
    EXPECT_EQ(r.rows.at(3).quant, QStringLiteral("1")); // its default was already written
    // The row that fails keeps its old amount, and the rows after it are not touched at all.
    EXPECT_EQ(r.rows.at(3).amount, QStringLiteral("old4"));
    EXPECT_EQ(r.rows.at(4).amount, QStringLiteral("old5"));
    EXPECT_EQ(totals(r), list("0,00", "0,00", "0,00", "0,00", "0,00"));

    // The control named depends on the step that fails: a bad text names its own field, a product
    // that is too large names the quantity, and a sum that is too large names the rate. A lone
    // amount of 999999999999999 fits; twice that, or 900000000000000 plus 22% (1098000000000000),
    // does not. An amount in a skipped row is still read, so "x" there fails as well.
    const struct {
        QVector<Row> rows;
        QString rate, failed;
    } failures[] = {
        {rows({{"1", "1.50", "", "", false}}), "22", "txtPrezzo01"},
        {rows({{"1", "1", "-", "", false}}), "22", "txtPercSconto01"},
        {rows({{"a", "1", "", "", false}}), "22", "txtQuant01"},
        {rows({{"1", "1", "", "", false}}), "2,2,", "txtPercIva"},
        {rows({{"", "", "", "x", false}}), "22", "txtImporto01"},
        // Too large to be a number of the program: a conversion failure.
        {rows({{"1", "9E300", "", "", false}}), "22", "txtPrezzo01"},
        // Each fits, the amount (about 10^16) has no text: no "1E16,00".
        {rows({{"99999999", "99999999", "", "", false}}), "22", "txtQuant01"},
        // Rows fit, their sum does not.
        {rows({{"1", "999999999999999", "", "", false}, {"1", "999999999999999", "", "", false}}),
         "22", "txtPercIva"},
        // The VAT takes the total beyond what fits.
        {rows({{"1", "900000000000000", "", "", false}}), "22", "txtPercIva"}};
    for (const auto &f : failures) {
        const auto res = DocumentCalc::calculate(f.rows, f.rate);
        EXPECT_FALSE(res.ok) << f.failed.toStdString();
        EXPECT_EQ(res.failedControl, f.failed);
        EXPECT_EQ(res.totals.fattura, QStringLiteral("0,00"));
        // No row may end up with an amount in exponent form, whichever step failed.
        for (const Row &row : res.rows)
            EXPECT_FALSE(row.amount.contains(u'E')) << row.amount.toStdString();
    }
}

TEST(DocumentCalc, NormalFormsOnLeavingAField)
{
    // Both forms round to four decimals, so 4,56789 becomes 4,5679. The number form then drops
    // trailing zeros, while the price form keeps at least two decimals: 2,50 gives "2,5" and
    // "2,50". Blanks alone stay as they are in a number but become empty in a price.
    const struct {
        const char *text, *number, *price;
    } cases[] = {{"2,50", "2,5", "2,50"},
                 {"0005", "5", "5,00"},
                 {"2,0000", "2", "2,00"},
                 {"3,0", "3", "3,00"},
                 {"0,33333", "0,3333", "0,3333"},
                 {",5", "0,5", "0,50"},
                 {"7,", "7", "7,00"},
                 {"4,56789", "4,5679", "4,5679"},
                 // Not a number: kept as typed, for the commands to refuse.
                 {"1,2,3", "1,2,3", "1,2,3"},
                 {"1,,2", "1,,2", "1,,2"},
                 {",,", ",,", ",,"},
                 {",", ",", ","},
                 {"", "", ""},
                 {"  ", "  ", ""},
                 {"0,125", "0,125", "0,125"},
                 {"1234,56789", "1234,5679", "1234,5679"},
                 {"12345678", "12345678", "12345678,00"},
                 {"0,1", "0,1", "0,10"}};
    // Both functions get the same input, so a text that is not a number must come back unchanged
    // from each.
    for (const auto &c : cases) {
        EXPECT_EQ(DocumentCalc::normaliseNumber(QString::fromLatin1(c.text)),
                  QString::fromLatin1(c.number))
            << c.text;
        EXPECT_EQ(DocumentCalc::normalisePrice(QString::fromLatin1(c.text)),
                  QString::fromLatin1(c.price))
            << c.text;
    }
}
