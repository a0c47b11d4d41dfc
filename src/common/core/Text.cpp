/*
 * Trims, cases, cuts and tests short texts without depending on the locale. Dates have two readers
 * with the same rules: one takes decoded text and ends in a QDate, the other takes raw bytes and
 * does the calendar arithmetic itself. A change to what one accepts has to be made in the other
 * too.
 */
#include "common/core/Text.h"

namespace Text {

QString trim(const QString &s)
{
    // For a text of blanks only, b runs up to e, the second loop stops at once and the result is
    // empty.
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= 0x20)
        ++b;
    while (e > b && s.at(e - 1).unicode() <= 0x20)
        --e;
    // With nothing to cut, s itself is returned, which shares its data instead of building a new
    // string.
    return (b == 0 && e == s.size()) ? s : s.mid(b, e - b);
}

QString upperAZ(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c >= u'a' && c <= u'z')
            c = QChar(char16_t(c.unicode() - 32));
    return r;
}

QString lowerAZ(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c >= u'A' && c <= u'Z')
            c = QChar(char16_t(c.unicode() + 32));
    return r;
}

} // namespace Text

QString LeftStr(const QString &s, quint16 count) { return s.left(count); }

QString RightStr(const QString &s, quint16 count)
{
    const qsizetype n = qMin<qsizetype>(count, s.size());
    return s.right(n);
}

QString MidStr(const QString &s, quint16 start, quint16 count)
{
    // Positions count from 1, and 0 is read as 1: MidStr("ABCDE", 2, 3) calls mid(1, 3) and gives
    // "BCD".
    if (start < 1)
        start = 1;
    if (start > s.size())
        return {};
    return s.mid(start - 1, count);
}

bool IsStrANumber(const QString &s)
{
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QDate textToDate(const QString &s)
{
    if (s.size() != 10 || s.at(2) != u'/' || s.at(5) != u'/')
        return {};
    // Needed before toInt, which would also take a sign such as "+1".
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (s.at(i) < u'0' || s.at(i) > u'9')
            return {};
    // Read in place: summaries check the date of every record.
    const QStringView v(s);
    const int d = v.mid(0, 2).toInt();
    const int m = v.mid(3, 2).toInt();
    const int y = v.mid(6, 4).toInt();
    if (y < 1)
        return {};
    const QDate date(y, m, d);
    return date.isValid() ? date : QDate();
}

bool IsDate(const QString &s) { return textToDate(s).isValid(); }

std::optional<DayMonthYear> recordDate(QByteArrayView s)
{
    // The bytes of a date are ASCII; any other byte decodes to no digit and no slash.
    if (s.size() != 10 || s[2] != '/' || s[5] != '/')
        return std::nullopt;
    auto digit = [&](int i) { return int(static_cast<unsigned char>(s[i])) - '0'; };
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (digit(i) < 0 || digit(i) > 9)
            return std::nullopt;
    const DayMonthYear d{digit(0) * 10 + digit(1), digit(3) * 10 + digit(4),
                         ((digit(6) * 10 + digit(7)) * 10 + digit(8)) * 10 + digit(9)};
    // The month must be in range before it indexes kDays below.
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1)
        return std::nullopt;
    // The Gregorian calendar QDate uses, back to year 1.
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    // 29/02/2024 passes, since the limit is 28 + 1; 29/02/1900 fails, since 1900 divides by 100
    // but not by 400.
    if (d.day > kDays[d.month - 1] + (d.month == 2 && leap ? 1 : 0))
        return std::nullopt;
    return d;
}

// An invalid date gives an empty text.
QString dateToText(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
