#include "common/core/Cp1252.h"
#include "common/core/Text.h"

#include <gtest/gtest.h>

TEST(Text, TrimRemovesBlanksAndControlsOnlyAtEnds)
{
    EXPECT_EQ(Text::trim(QStringLiteral(" \t\r\n a b \x01")), QStringLiteral("a b"));
    EXPECT_EQ(Text::trim(QStringLiteral("\u00A0x\u00A0")), QStringLiteral("\u00A0x\u00A0"));
    EXPECT_EQ(Text::trim(QString()), QString());
}

TEST(Text, CasingTouchesOnlyAToZ)
{
    EXPECT_EQ(Text::upperAZ(QStringLiteral("àbc-é ß z")), QStringLiteral("àBC-é ß Z"));
    EXPECT_EQ(Text::lowerAZ(QStringLiteral("ÀBC É Z")), QStringLiteral("Àbc É z"));
}

TEST(Text, Substrings)
{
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
    EXPECT_TRUE(IsStrANumber(QString()));
    EXPECT_TRUE(IsStrANumber(QStringLiteral("0123456789")));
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
    EXPECT_EQ(textToDate(QStringLiteral("05/03/2024")), QDate(2024, 3, 5));
    EXPECT_EQ(dateToText(QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
}

TEST(Cp1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = Cp1252::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(Cp1252::encode(text), all);
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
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
