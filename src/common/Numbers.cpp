/*
 * Rounds amounts and converts between numbers and text with a decimal comma, independently of the
 * locale. A displayed amount passes through rounding, plain text and then the padding of its
 * decimals, while reading accepts a number only if the whole text is one.
 */
#include "common/Numbers.h"

#include "common/Text.h"

#include <cmath>
#include <charconv>

double Rounder(double value, int decimals)
{
    // Neither has digits to round, so both come back unchanged.
    if (std::isnan(value) || std::isinf(value))
        return value;
    // Truncation goes toward zero, so negatives are rounded as positives and mirrored: -2.5 gives
    // -3, as 2.5 gives 3.
    if (value < 0)
        return -Rounder(-value, decimals);
    double factor = 1.0;
    for (int i = 0; i < decimals; ++i)
        factor *= 10.0;
    // Adding a half and truncating rounds halves up: 0.125 at 2 decimals is 12.5 + 0.5 = 13, hence
    // 0.13.
    const long double sum = static_cast<long double>(value) * factor + 0.5L;
    const long double whole = truncl(sum);
    return static_cast<double>(whole / static_cast<long double>(factor));
}

QString MoneyText(const QString &text)
{
    // The steps build on each other, so their order matters: ",5" becomes "0,5" and then "0,50";
    // an empty text becomes ",00" and then "0,00". Longer decimals such as "12,3456" pass
    // unchanged.
    QString t = text;
    if (!t.contains(u','))
        t += QStringLiteral(",00");
    if (Text::trim(t) == QStringLiteral(","))
        t = QStringLiteral("0,00");
    if (t.startsWith(u','))
        t = QStringLiteral("0") + Text::trim(t);
    if (t.endsWith(u','))
        t = Text::trim(t) + QStringLiteral("00");
    if (t.size() >= 2 && t.at(t.size() - 2) == u',' && t.back().isDigit() &&
        t.back().unicode() < 0x80)
        t = Text::trim(t) + QStringLiteral("0");
    return t;
}

namespace Numbers {

QString toText(double value)
{
    if (value == 0.0 || std::isnan(value))
        return QStringLiteral("0");
    // to_chars is locale independent, unlike printf.
    char buf[64];
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 comes out as 0.3.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    QString s = QString::fromLatin1(buf, res.ptr - buf).toUpper();
    // Split off an exponent, drop trailing zeros of the mantissa.
    QString exp;
    const qsizetype e = s.indexOf(u'E');
    if (e >= 0) {
        exp = s.mid(e);
        s = s.left(e);
    }
    // Zeros are dropped only after a decimal point; without this test "100" would shrink to "1".
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    s.replace(u'.', u',');
    if (!exp.isEmpty()) {
        // E+20 -> E20, E-05 -> E-5
        const bool neg = exp.size() > 1 && exp.at(1) == u'-';
        QString digits = exp.mid(2);
        while (digits.size() > 1 && digits.startsWith(u'0'))
            digits.remove(0, 1);
        s += QStringLiteral("E") + (neg ? QStringLiteral("-") : QString()) + digits;
    }
    if (s == QStringLiteral("-0"))
        return QStringLiteral("0");
    return s;
}

std::optional<double> fromText(const QString &text)
{
    // Blanks are allowed around the number only.
    qsizetype b = 0, e = text.size();
    while (b < e && text.at(b) == u' ')
        ++b;
    while (e > b && text.at(e - 1) == u' ')
        --e;
    QByteArray c;
    qsizetype i = b;
    // Past the end this gives a null character, so the sign tests need no range check.
    auto at = [&](qsizetype k) { return k < e ? text.at(k) : QChar(); };
    if (at(i) == u'+' || at(i) == u'-')
        c.append(char(text.at(i++).unicode()));
    int digits = 0;
    bool comma = false;
    for (; i < e; ++i) {
        const QChar ch = text.at(i);
        if (ch >= u'0' && ch <= u'9') {
            c.append(char(ch.unicode()));
            ++digits;
        } else if (ch == u',' && !comma) {
            comma = true;
            c.append('.');
        } else {
            break;
        }
    }
    // Refuses an empty text, a bare sign and a bare comma; "5," and ",5" pass.
    if (digits == 0)
        return std::nullopt;
    if (i < e && (text.at(i) == u'e' || text.at(i) == u'E')) {
        c.append('e');
        ++i;
        if (at(i) == u'+' || at(i) == u'-')
            c.append(char(text.at(i++).unicode()));
        int expDigits = 0;
        for (; i < e && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i, ++expDigits)
            c.append(char(text.at(i).unicode()));
        if (expDigits == 0)
            return std::nullopt;
    }
    // Whatever stopped the scan is refused here: an inner blank, a second comma, or the point in
    // "1.234,5".
    if (i != e)
        return std::nullopt;
    double v = 0;
    const char *first = c.constData();
    // from_chars takes a minus sign but no plus.
    if (*first == '+')
        ++first;
    const auto res = std::from_chars(first, c.constData() + c.size(), v);
    // Values outside the range of a double are refused, not clamped.
    if (res.ec != std::errc() || std::isinf(v) || std::isnan(v))
        return std::nullopt;
    return v;
}

QString money(double value, int decimals) { return MoneyText(toText(Rounder(value, decimals))); }

// The value as its 15-digit text reads, so later rounding starts from what the user would see. An
// infinite sum has no readable text and gives 0.
double shown(double sum) { return fromText(toText(sum)).value_or(0.0); }

QString euroTotal(double sum) { return QStringLiteral("€ ") + money(shown(sum), 4); }

} // namespace Numbers
