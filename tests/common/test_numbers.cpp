/*
 * Checks how decimal numbers are rounded, written with a comma and read back, mostly by running
 * tables of inputs and expected results through a loop. Writing goes from a double to a text,
 * where an empty text means the value has none; reading goes from a text to an optional, where no
 * value means refusal. For the quicker routes, two helpers work out the answer again with the
 * standard library, and the tests compare the program's result with theirs. The second helper
 * itself asks Numbers::fits about size, so it can be relied on as far as the size tests hold. The
 * tests share no state and can run in any order.
 */
#include "common/core/Cp1252.h"
#include "common/core/Numbers.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// Half up on the stored binary value: 1.005 and 2.675 lie just below their halves and round
// down; a negative number of decimals rounds to units.
TEST(Rounder, RoundsHalfUpOnTheBinaryValueToTheGivenDecimals)
{
    // 0.125 is exact in binary, so its half is a true one: 12.5 + 0.5 gives 13 and the result is
    // 0.13. The sum 0.1 + 0.2 lies a little above 0.3 and must come back as 0.3.
    struct Case {
        double value;
        int decimals;
        double expected;
    } cases[] = {{0.125, 2, 0.13},   {2.5, 0, 3},      {12.34567, 4, 12.3457},
                 {1.005, 2, 1.0},    {2.675, 2, 2.67}, {4468.285, 2, 4468.28},
                 {10, 2, 10},        {0, 2, 0},        {1.5, -1, 2},
                 {0.1 + 0.2, 2, 0.3}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Rounder(c.value, c.decimals), c.expected)
            << c.value << " / " << c.decimals;
}

TEST(Rounder, ExtendedPrecisionMatters)
{
    // 4468.285 * 100 + 0.5 is 446829 in double arithmetic but just below it in 80 bits.
    const double plain = static_cast<double>(static_cast<long long>(4468.285 * 100.0 + 0.5)) / 100;
    // Pins the trap itself: plain double arithmetic ends one cent too high, so a Rounder that
    // worked in double would fail the check after this one. It holds where double expressions are
    // evaluated in 64 bits; wider intermediates would keep the sum below 446829.
    EXPECT_DOUBLE_EQ(plain, 4468.29);
    EXPECT_EQ(Numbers::toText(Rounder(4468.285, 2)), QStringLiteral("4468,28"));
}

// Halves go away from zero on the negative side too: -2.5 gives -3, where adding 0.5 and taking
// the floor would give -2.
TEST(Rounder, NegativeIsSymmetric)
{
    EXPECT_DOUBLE_EQ(Rounder(-2.4, 0), -2);
    EXPECT_DOUBLE_EQ(Rounder(-2.5, 0), -3);
    EXPECT_DOUBLE_EQ(Rounder(-2.346, 2), -2.35);
    // A negative amount that rounds to nothing must lose its sign, or a total could print as
    // "-0,00".
    EXPECT_EQ(Numbers::money(-0.001), QStringLiteral("0,00"));
}

TEST(MoneyText, Padding)
{
    // The padding works on the text and never shortens it: "1,2345" keeps its four decimals. An
    // empty text and a lone comma become zero here, although Numbers::fromText refuses both.
    struct Case {
        const char *in, *out;
    } cases[] = {{"", "0,00"},         {"5", "5,00"},      {"5,5", "5,50"},
                 {"5,", "5,00"},       {",5", "0,50"},     {",", "0,00"},
                 {"1,2345", "1,2345"}, {"12,50", "12,50"}, {"-3", "-3,00"}};
    for (const auto &c : cases)
        EXPECT_EQ(MoneyText(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(NumberText, GeneralForm)
{
    // Texts carry up to fifteen significant digits, which hides binary noise: 0.30000000000000004
    // is written "0,3" and a third stops after fifteen threes. Tiny values are spelled out with
    // leading zeros instead of an exponent.
    struct Case {
        double v;
        const char *out;
    } cases[] = {{12.5, "12,5"},
                 {3, "3"},
                 {-0.0, "0"},
                 {0.1 + 0.2, "0,3"},
                 {1234567.891, "1234567,891"},
                 {-7.25, "-7,25"},
                 {1.0 / 3, "0,333333333333333"},
                 {123456789012345, "123456789012345"},
                 {-999999999999999, "-999999999999999"},
                 {0.0001, "0,0001"},
                 {0.00001, "0,00001"},
                 {-1.5e-7, "-0,00000015"},
                 {1e14, "100000000000000"},
                 {2e-20, "0,00000000000000000002"}};
    for (const auto &c : cases)
        EXPECT_EQ(Numbers::toText(c.v), QString::fromUtf8(c.out)) << c.v;
}

// Nothing the program writes is in exponent form or not finite: a value whose text would
// need an exponent has no text, and reading such a text fails.
TEST(NumberText, ValuesBeyondFifteenDigitsHaveNoText)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 999999999999999.9 belongs here although its whole part has fifteen digits: rounded to
    // fifteen significant digits it carries over to 1e15. Comparing with QString() accepts an
    // empty text as well as a null one.
    for (double v : {1e15, -1e15, 1e16, 1e20, 1e308, 999999999999999.9, inf, -inf, nan}) {
        EXPECT_FALSE(Numbers::fits(v)) << v;
        EXPECT_EQ(Numbers::toText(v), QString()) << v;
        EXPECT_EQ(Numbers::money(v), QString()) << v;
    }
    // The limit is on large magnitudes alone, so 1e-300 fits however many zeros its text needs.
    for (double v : {0.0, 999999999999999.0, -123456789012345.0, 1e-300})
        EXPECT_TRUE(Numbers::fits(v)) << v;
    // The refusal depends on the value and not on how it is spelled: sixteen plain digits, 1e16
    // and numbers too large for a double are turned down alike.
    for (const char *in : {"1E308", "1e16", "1000000000000000", "-1E15", "1E400", "9E999"})
        EXPECT_FALSE(Numbers::fromText(QString::fromLatin1(in))) << in;
    EXPECT_EQ(Numbers::fromText(QStringLiteral("999999999999999")), 999999999999999.0);
    EXPECT_EQ(Numbers::money(999999.99), QStringLiteral("999999,99"));
    // The limit counts significant digits of the value, not characters written: this one has
    // fifteen, and the padding zero makes a sixteenth in the text.
    EXPECT_EQ(Numbers::money(99999999999999.9, 2), QStringLiteral("99999999999999,90"));
}

TEST(NumberText, StrictReading)
{
    // A point is refused outright, so "1.500" is read neither as 1.5 nor as 1500. Blanks may
    // surround a number but not split it, and one side of the comma may be empty but not both.
    struct Case {
        const char *in;
        bool ok;
        double v;
    } cases[] = {{"12,5", true, 12.5}, {",5", true, 0.5},    {"5,", true, 5},  {"-3", true, -3},
                 {"+3", true, 3},      {"1,5E2", true, 150}, {" 7 ", true, 7}, {"12.5", false, 0},
                 {"1.500", false, 0},  {"", false, 0},       {" ", false, 0},  {"1 2", false, 0},
                 {"abc", false, 0},    {"1,2,3", false, 0},  {",", false, 0},  {"-", false, 0},
                 {"1E", false, 0},     {"5%", false, 0}};
    for (const auto &c : cases) {
        const auto r = Numbers::fromText(QString::fromUtf8(c.in));
        EXPECT_EQ(r.has_value(), c.ok) << c.in;
        // A mismatch in has_value is already reported above; testing r here keeps an empty
        // optional from being dereferenced.
        if (r && c.ok)
            EXPECT_DOUBLE_EQ(*r, c.v) << c.in;
    }
}

namespace {

// The size check as it was first written: the value in 15 significant digits, then the power
// of ten of the first one. The quick check of fits() must answer as this does.
bool fitsByDigits(double value)
{
    // Infinity and NaN print without an 'e', so find would return npos, adding 1 would wrap to 0,
    // and atoi would read 0 from the letters: they would pass as fitting.
    if (!std::isfinite(value))
        return false;
    if (value == 0.0)
        return true;
    // One digit, a point, fourteen decimals and an exponent of up to three digits with its sign
    // need 21 characters, so the buffer cannot run out.
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    // to_chars writes no terminating zero, so the string is built from the end it returns. The
    // rounding to fifteen digits has happened by then: 999999999999999.9 reads
    // 1.00000000000000e+15, while 999999999999999.4 keeps the exponent 14.
    const std::string s(buf, res.ptr);
    return std::atoi(s.c_str() + s.find('e') + 1) < Numbers::kMaxDigits;
}

} // namespace

TEST(NumberText, QuickSizeCheckAnswersAsTheDigits)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The values crowd around the tipping point: up to 999999999999999.4 the fifteen digits stay
    // below 1e15, from .5 on they carry to it.
    std::vector<double> values{0.0,
                               -0.0,
                               1e-300,
                               5e-324,
                               0.1,
                               12.5,
                               999999.99,
                               99999999999999.9,
                               99999999999999.99,
                               1e14,
                               std::nextafter(1e14, 0.0),
                               std::nextafter(1e14, inf),
                               999999999999999.0,
                               999999999999999.4,
                               999999999999999.5,
                               999999999999999.9,
                               std::nextafter(1e15, 0.0),
                               1e15,
                               1e16,
                               1e308,
                               inf,
                               std::numeric_limits<double>::quiet_NaN()};
    // A sweep across every power of ten around the limit, with the values on either side.
    for (int e = -20; e <= 20; ++e) {
        const double p = std::pow(10.0, e);
        // At e = 14 the two factors of nines fall on opposite sides: the shorter gives
        // 999999999999999, which fits, and the longer has one nine more and rounds up to 1e15.
        for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, inf), 9.99999999999999 * p,
                         9.999999999999999 * p, 1.23456789012345 * p})
            values.push_back(v);
    }
    for (double v : values) {
        EXPECT_EQ(Numbers::fits(v), fitsByDigits(v)) << v;
        // The sign is tried apart, since a quick check that compared without taking the magnitude
        // would let large negative values through.
        EXPECT_EQ(Numbers::fits(-v), fitsByDigits(-v)) << -v;
    }
}

// Summaries read amounts straight from the record's Windows-1252 bytes: every text, number or
// not, must read as its decoded text does.
TEST(NumberText, RecordBytesReadAsTheirText)
{
    // Several entries hold bytes above 0x7F, which decode to other characters: 0xA0 is a no-break
    // space, 0xB2 a superscript two, 0x80 the euro sign. The literal of 0xE9 is split before its 5
    // because the hex escape would otherwise take that digit in.
    std::vector<QByteArray> texts{"0",
                                  "12,5",
                                  "-12,5",
                                  "+3",
                                  ",5",
                                  "5,",
                                  " 7 ",
                                  "1220,61",
                                  "-0",
                                  "99999999999999",
                                  "99999999999999,99",
                                  "100000000000000",
                                  "999999999999999",
                                  "999999999999999,9",
                                  "1000000000000000",
                                  "-1000000000000000",
                                  "1,5E2",
                                  "1e-400",
                                  "1E400",
                                  "2,5e+3",
                                  "12.5",
                                  "1.500",
                                  "1,2,3",
                                  "",
                                  " ",
                                  ",",
                                  "-",
                                  "1E",
                                  "5%",
                                  "abc",
                                  "1 2",
                                  "\t5",
                                  "5\xA0",
                                  "\xB2",
                                  "1\x80",
                                  "\xE9"
                                  "5",
                                  "0000000000000000000000012,50"};
    // Trying each byte alone and between two digits shows any that one reader skips or takes for a
    // separator and the other does not: a comma gives 1,5, an E gives 100000, a 2 gives 125.
    for (int b = 0; b < 256; ++b) {
        texts.push_back(QByteArray(1, char(b)));
        texts.push_back("1" + QByteArray(1, char(b)) + "5");
    }
    for (const QByteArray &bytes : texts) {
        const auto fromBytes = Numbers::fromRecordText(bytes);
        const auto fromText = Numbers::fromText(Cp1252::decode(bytes));
        // Stopping here on a mismatch is what makes reading *fromBytes below valid. The message is
        // in hex because many of these bytes cannot be printed.
        ASSERT_EQ(fromBytes.has_value(), fromText.has_value()) << bytes.toHex().constData();
        if (fromText)
            EXPECT_EQ(*fromBytes, *fromText) << bytes.constData();
    }
}

namespace {

// The value a number text names, read by the standard library: the answer every quicker
// reading must give.
std::optional<double> referenceValue(QByteArray text)
{
    text = text.trimmed();
    // This must come before the commas are turned into points, or "12.5" would be accepted.
    if (text.contains('.'))
        return std::nullopt; // the program's texts have a comma
    // from_chars accepts neither a leading plus nor leading blanks, so both are taken off
    // beforehand.
    if (text.startsWith('+'))
        text.remove(0, 1);
    text.replace(',', '.');
    double v = 0;
    // from_chars stops at the first character it cannot use and still succeeds, so the end pointer
    // has to be checked too: "1,2,3" becomes 1.2.3 and is read as 1.2 with ".3" left over.
    const auto res = std::from_chars(text.constData(), text.constData() + text.size(), v);
    if (text.isEmpty() || res.ec != std::errc() || res.ptr != text.constData() + text.size() ||
        !Numbers::fits(v))
        return std::nullopt;
    return v;
}

} // namespace

// Amounts of up to 15 digits are read without the general parse: every such text, at each
// place of the comma, with or without sign and blanks, must give the same double to the bit,
// and so must the texts just beyond that form (16 digits, a second comma, an exponent).
TEST(NumberText, PlainAmountsReadAsTheGeneralParse)
{
    std::vector<QByteArray> digitRuns{"0",
                                      "5",
                                      "99999999999999",
                                      "999999999999999",
                                      "9999999999999999",
                                      "100000000000000",
                                      "000000000000001"};
    // A fixed seed gives the same texts on every run, so a failure can be repeated. The product
    // wraps, which is defined for unsigned integers, and the digit comes from the high bits
    // because the low ones of such a generator repeat quickly.
    quint64 seed = 12345;
    for (int n = 1; n <= 17; ++n)
        for (int k = 0; k < 12; ++k) {
            QByteArray run;
            for (int i = 0; i < n; ++i) {
                seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
                run.append(char('0' + (seed >> 33) % 10));
            }
            if (k % 3 == 0)
                run[run.size() - 1] = '5'; // halves and the like, where rounding shows
            digitRuns.push_back(run);
        }
    std::vector<QByteArray> texts{"",     " ",     ",",     "-",    "+",       "-,",
                                  "1,,5", "1,2,3", "1,5E2", "12.5", "1 5",     "--1",
                                  "-0",   "-0,0",  "+,5",   "5,",   " -12,50 "};
    for (const QByteArray &run : digitRuns)
        for (int comma = -1; comma <= int(run.size()); ++comma) {
            // A comma place of -1 means none, 0 puts it in front and the run's size puts it at the
            // end. The run "5" thus gives "5", ",5" and "5,", and with three signs and three
            // paddings 27 texts.
            QByteArray t = run;
            if (comma >= 0)
                t.insert(comma, ',');
            for (const char *sign : {"", "-", "+"})
                for (const char *pad : {"", " ", "  "})
                    texts.push_back(pad + QByteArray(sign) + t + pad);
        }
    for (const QByteArray &t : texts) {
        const auto expected = referenceValue(t);
        const auto fromBytes = Numbers::fromRecordText(t);
        const auto fromText = Numbers::fromText(QString::fromLatin1(t));
        ASSERT_EQ(fromBytes.has_value(), expected.has_value()) << '"' << t.constData() << '"';
        ASSERT_EQ(fromText.has_value(), expected.has_value()) << '"' << t.constData() << '"';
        if (expected) {
            // Comparing bits also tells -0 from 0, which == takes for equal: "-0" must keep its
            // sign in both readers.
            EXPECT_EQ(std::bit_cast<quint64>(*fromBytes), std::bit_cast<quint64>(*expected))
                << t.constData();
            EXPECT_EQ(std::bit_cast<quint64>(*fromText), std::bit_cast<quint64>(*expected))
                << t.constData();
        }
    }
}
