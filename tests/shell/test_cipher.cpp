/*
 * Checks the password cipher in both directions. Encripta turns each character into two upper-case
 * hexadecimal digits, and Desencripta turns such digits back into text or returns no value when
 * they are not hexadecimal. The tests go from one fixed pair, through all byte values and random
 * digits, to malformed input and characters the code page lacks.
 */
#include "common/core/Cp1252.h"
#include "shell/TCrypt.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
// Whole pairs only, so an odd number of digits or a lower-case letter fails the match; an empty
// text passes.
const QRegularExpression kUpperHex(QStringLiteral("^([0-9A-F]{2})*$"));

QString allBytes()
{
    QString s;
    for (int b = 0; b < 256; ++b)
        s += Cp1252::toUnicode(uchar(b));
    return s;
}
} // namespace

// The installed password file holds this value: the three constants must never change.
TEST(TCrypt, FirstAccessPasswordIsFixed)
{
    // Compared with literal texts in both directions, because a round trip alone would still
    // succeed after a change of the constants.
    EXPECT_EQ(TCrypt::Encripta(QStringLiteral("QUORVANA")), QStringLiteral("E22877338124690C"));
    EXPECT_EQ(TCrypt::Desencripta(QStringLiteral("E22877338124690C")), QStringLiteral("QUORVANA"));
    EXPECT_EQ(TCrypt::Encripta(QString()), QString());
    EXPECT_EQ(TCrypt::Desencripta(QString()), QString());
}

TEST(TCrypt, EveryByteValueSurvivesTheRoundTrip)
{
    const QString bytes = allBytes();
    // Forwards and backwards, so that every byte meets every key position once.
    QString reversed = bytes;
    // Moves byte b from position b to 255 - b, so byte 0 is enciphered first in one text and last
    // in the other.
    std::reverse(reversed.begin(), reversed.end());
    for (const QString &text : {bytes, reversed}) {
        const QString hex = TCrypt::Encripta(text);
        EXPECT_EQ(hex.size(), text.size() * 2);
        EXPECT_TRUE(kUpperHex.match(hex).hasMatch());
        EXPECT_EQ(TCrypt::Desencripta(hex), text);
    }
    for (const QChar ch : bytes) {
        const QString hex = TCrypt::Encripta(QString(ch));
        ASSERT_EQ(hex.size(), 2);
        EXPECT_EQ(TCrypt::Desencripta(hex), QString(ch)) << int(ch.unicode());
    }
}

// Any hexadecimal text names some characters, and enciphering those gives the text back.
TEST(TCrypt, AnyHexTextDeciphersAndEnciphersBack)
{
    // The fixed seed repeats the same texts on every run, so a failure can be reproduced.
    QRandomGenerator rng(20261212);
    for (int round = 0; round < 200; ++round) {
        QString hex;
        // The upper bound is excluded: 1 to 39 pairs of digits.
        const int n = rng.bounded(1, 40);
        for (int i = 0; i < n; ++i)
            hex += QString::asprintf("%02X", rng.bounded(256));
        const auto text = TCrypt::Desencripta(hex);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(TCrypt::Encripta(*text), hex);
    }
}

TEST(TCrypt, LowerCaseAndOddLengthHex)
{
    const QString hex = TCrypt::Encripta(QStringLiteral("Città €uro 1"));
    // Without a letter among the digits, toLower() would change nothing and the next check would
    // prove nothing.
    ASSERT_TRUE(hex.contains(QRegularExpression(QStringLiteral("[A-F]"))));
    EXPECT_EQ(TCrypt::Desencripta(hex.toLower()), QStringLiteral("Città €uro 1"));
    // A trailing odd character is ignored, whatever it is.
    EXPECT_EQ(TCrypt::Desencripta(hex + u'7'), QStringLiteral("Città €uro 1"));
    EXPECT_EQ(TCrypt::Desencripta(hex + u'Z'), QStringLiteral("Città €uro 1"));
    // The lone digit is dropped as a trailing one, leaving an empty text rather than an error.
    EXPECT_EQ(TCrypt::Desencripta(QStringLiteral("E")), QString());
}

TEST(TCrypt, TextThatIsNotHexIsReported)
{
    const QString good = TCrypt::Encripta(QStringLiteral("ABCD"));
    // Signs, blanks and the 0x prefix are listed because number parsers often accept them. The
    // spliced entry spoils only the third of four pairs, so a fault in mid-text must be found too.
    const QStringList bad = {
        QStringLiteral("G1"),      QStringLiteral(" 1"),
        QStringLiteral("1 "),      QStringLiteral("-1"),
        QStringLiteral("+1"),      QStringLiteral("0x"),
        QStringLiteral("\u00E01"), good.left(4) + QStringLiteral("Q0") + good.mid(6),
        QStringLiteral("QUORVANA")};
    for (const QString &h : bad)
        EXPECT_FALSE(TCrypt::Desencripta(h).has_value()) << h.toStdString();
}

// A character the code page lacks keeps only the low byte of its code.
TEST(TCrypt, CharactersOutsideTheCodePageKeepTheirLowByte)
{
    // U+0141 has the low byte 41, the code of A.
    EXPECT_EQ(TCrypt::Encripta(QStringLiteral("\u0141x")), TCrypt::Encripta(QStringLiteral("Ax")));
    // The euro sign is in the code page, so it becomes byte 80 and not its low byte AC.
    EXPECT_EQ(TCrypt::Encripta(QStringLiteral("\u20AC")),
              TCrypt::Encripta(Cp1252::toUnicode(0x80)));
}
