/*
 * Checks the text helpers that take and give strings, then the Windows-1252 conversion between
 * stored bytes and those strings. The two meet in the date tests: the same dates are read straight
 * from bytes and through decoding, and both ways must agree. The tests share no state, so they can
 * run in any order.
 */
#include "common/core/Cp1252.h"
#include "common/core/Text.h"

#include <gtest/gtest.h>
#include <vector>

TEST(Text, TrimRemovesBlanksAndControlsOnlyAtEnds)
{
    EXPECT_EQ(Text::trim(QStringLiteral(" \t\r\n a b \x01")), QStringLiteral("a b"));
    // U+00A0, the no-break space, is not a blank here, though QString::trimmed would remove it.
    EXPECT_EQ(Text::trim(QStringLiteral("\u00A0x\u00A0")), QStringLiteral("\u00A0x\u00A0"));
    EXPECT_EQ(Text::trim(QString()), QString());
}

TEST(Text, CasingTouchesOnlyAToZ)
{
    // Full Unicode casing would also change à and é and turn ß into SS, changing the length of the
    // text.
    EXPECT_EQ(Text::upperAZ(QStringLiteral("àbc-é ß z")), QStringLiteral("àBC-é ß Z"));
    EXPECT_EQ(Text::lowerAZ(QStringLiteral("ÀBC É Z")), QStringLiteral("Àbc É z"));
}

TEST(Text, Substrings)
{
    // Positions count from 1 and lengths are cut to what is there: MidStr of "abcdef" from 2 for 3
    // gives "bcd", and a start past the end gives an empty string.
    EXPECT_EQ(LeftStr(QStringLiteral("abc"), 0), QString());
    EXPECT_EQ(LeftStr(QStringLiteral("abc"), 5), QStringLiteral("abc"));
    EXPECT_EQ(RightStr(QStringLiteral("abc"), 5), QStringLiteral("abc"));
    EXPECT_EQ(RightStr(QStringLiteral("abcdef"), 2), QStringLiteral("ef"));
    EXPECT_EQ(MidStr(QStringLiteral("abcdef"), 2, 3), QStringLiteral("bcd"));
    EXPECT_EQ(MidStr(QStringLiteral("abc"), 3, 9), QStringLiteral("c"));
    EXPECT_EQ(MidStr(QStringLiteral("abc"), 4, 1), QString());
}

TEST(Text, IsStrANumber)
{
    // Empty text passes, so a caller that needs a value must test for emptiness itself.
    EXPECT_TRUE(IsStrANumber(QString()));
    EXPECT_TRUE(IsStrANumber(QStringLiteral("0123456789")));
    // The last text is an Arabic-Indic digit one: QChar::isDigit accepts it, so only 0 to 9 may
    // count.
    for (const char *bad : {"12,5", "-1", "+1", " 1", "1a", "١"})
        EXPECT_FALSE(IsStrANumber(QString::fromUtf8(bad))) << bad;
}

TEST(Text, IsDateIsStrict)
{
    struct Case {
        const char *text;
        bool ok;
    } cases[] = {{"29/02/2016", true},  {"29/02/2017", false}, {"31/02/2017", false},
                 {"01/01/2026", true},  {"31/12/9999", true},  {"1/1/2026", false},
                 {"01/01/26", false},   {"01-01-2026", false}, {"01/01/2026 ", false},
                 {"00/01/2026", false}, {"01/13/2026", false}, {"01/01/0000", false},
                 {"", false},           {"aa/bb/cccc", false}};
    for (const auto &c : cases)
        EXPECT_EQ(IsDate(QString::fromUtf8(c.text)), c.ok) << c.text;
    // Day comes first: a month-first reading would give 3 May.
    EXPECT_EQ(textToDate(QStringLiteral("05/03/2024")), QDate(2024, 3, 5));
    EXPECT_EQ(dateToText(QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
}

// Summaries read the date of every record from its bytes: each text must give what IsDate and
// textToDate make of its decoded text.
TEST(Text, RecordDateReadsAsIsDate)
{
    struct Case {
        const char *bytes;
        // The last row holds byte 0xB9, superscript one in Windows-1252, which must not pass for a
        // digit.
        int day, month, year; // 0: no date
    } cases[] = {
        {"29/02/2016", 29, 2, 2016}, {"29/02/2000", 29, 2, 2000}, {"29/02/1900", 0, 0, 0},
        {"29/02/2017", 0, 0, 0},     {"31/04/2014", 0, 0, 0},     {"31/12/9999", 31, 12, 9999},
        {"01/01/0001", 1, 1, 1},     {"01/01/0000", 0, 0, 0},     {"00/01/2014", 0, 0, 0},
        {"01/00/2014", 0, 0, 0},     {"01/13/2014", 0, 0, 0},     {"1/1/2014", 0, 0, 0},
        {"01-01-2014", 0, 0, 0},     {"01/01/14", 0, 0, 0},       {"", 0, 0, 0},
        {"01/01/2014 ", 0, 0, 0},    {" 1/01/2014", 0, 0, 0},     {"aa/bb/cccc", 0, 0, 0},
        {"0\xb9/01/2014", 0, 0, 0}};
    for (const Case &c : cases) {
        const auto d = recordDate(QByteArrayView(c.bytes));
        // Stops the test on a mismatch; rows without a date then skip the comparison below, as
        // there is no value to read.
        ASSERT_EQ(d.has_value(), c.day != 0) << c.bytes;
        if (d)
            EXPECT_EQ(QDate(d->year, d->month, d->day), QDate(c.year, c.month, c.day)) << c.bytes;
    }
    // Every day and month from 00 to 39 in years around the leap rules, and each place of a
    // valid date replaced by every byte.
    std::vector<QByteArray> texts;
    // Makes 11 x 40 x 40 = 17600 texts. 1900 and 2100 have no 29 February, while 2000 and 0400 do,
    // being multiples of 400.
    for (const char *year :
         {"0000", "0001", "0004", "0100", "0400", "1900", "2000", "2014", "2016", "2100", "9999"})
        for (int m = 0; m < 40; ++m)
            for (int d = 0; d < 40; ++d)
                texts.push_back(QByteArray::number(d).rightJustified(2, '0') + '/' +
                                QByteArray::number(m).rightJustified(2, '0') + '/' + year);
    for (int at = 0; at < 10; ++at)
        for (int b = 0; b < 256; ++b) {
            // A fresh copy each time, so exactly one place can differ from the valid date.
            QByteArray t("28/02/2014");
            t[at] = char(b);
            texts.push_back(t);
        }
    for (const QByteArray &t : texts) {
        const QString text = Cp1252::decode(t);
        const auto d = recordDate(t);
        // The message shows hex because the replaced byte may be a NUL, which would cut the text
        // short, or unprintable.
        ASSERT_EQ(d.has_value(), IsDate(text)) << t.toHex().constData();
        if (d)
            EXPECT_EQ(QDate(d->year, d->month, d->day), textToDate(text)) << t.constData();
    }
}

TEST(Cp1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = Cp1252::decode(all);
    // Must hold before the fixed positions below are read, since at() needs an index inside the
    // string.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(Cp1252::encode(text), all);
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    // 0x81 has no character assigned in Windows-1252; it maps to the code point of the same
    // number, so that it survives the round trip.
    EXPECT_EQ(text.at(0x81), QChar(0x81));
    EXPECT_EQ(text.at(0xEC), QChar(0xEC));
}

TEST(Cp1252, UnmappableBecomesQuestionMark)
{
    EXPECT_EQ(Cp1252::encode(QStringLiteral("€ ì Ω 中")), QByteArray("\x80 \xEC ? ?"));
    EXPECT_TRUE(Cp1252::canEncode(QStringLiteral("Perché €")));
    EXPECT_FALSE(Cp1252::canEncode(QStringLiteral("Ω")));
}

TEST(Cp1252, OneCharacterOutsideTheTableIsOneQuestionMark)
{
    // Characters beyond the BMP are two UTF-16 units but one character.
    const struct {
        // The literal before "b" is split because b is a hex digit and would be read as part of
        // the \x80 escape.
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QString::fromUtf8("\xF0\x9F\x98\x80"), "?"}, // an emoji
        {QString::fromUtf8("a\xF0\x9F\x98\x80"
                           "b"),
         "a?b"},
        {QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x91\x8D"), "??"},  // two emoji
        {QString::fromUtf8("\xF0\x9D\x84\x9E \xE2\x82\xAC"), "? \x80"}, // musical G clef, euro
        {QString(QChar(0xD83D)), "?"},                                  // a lone high surrogate
        {QString(QChar(0xDE00)) + u'x', "?x"},                          // a lone low surrogate
    };
    for (const auto &c : cases)
        EXPECT_EQ(Cp1252::encode(c.text), c.bytes) << qPrintable(c.text);
}
