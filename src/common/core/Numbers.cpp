#include "common/core/Numbers.h"

#include "common/core/Text.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

double Rounder(double value, int decimals)
{
    if (std::isnan(value) || std::isinf(value))
        return value;
    if (value < 0)
        return -Rounder(-value, decimals);
    double factor = 1.0;
    for (int i = 0; i < decimals; ++i)
        factor *= 10.0;
    const long double sum = static_cast<long double>(value) * factor + 0.5L;
    const long double whole = truncl(sum);
    return static_cast<double>(whole / static_cast<long double>(factor));
}

QString MoneyText(const QString &text)
{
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

const QString kTooLargeMessage =
    QStringLiteral("Attenzione: valore troppo grande.\n\r\n\r"
                   "Importi, prezzi e quantit\u00E0 possono avere al massimo 15 cifre intere.");

QString tooLargeFor(int integerDigits)
{
    const int n = std::max(integerDigits, 0);
    return QStringLiteral("Attenzione: valore troppo grande.\n\r\n\rIl valore pu\u00F2 avere al "
                          "massimo %1 %2.")
        .arg(n)
        .arg(n == 1 ? QStringLiteral("cifra intera") : QStringLiteral("cifre intere"));
}

int integerDigits(int capacity, int decimals)
{
    return decimals > 0 ? capacity - decimals - 1 : capacity;
}

QString tooLargeFor(const QString &text, int capacity)
{
    const qsizetype comma = text.indexOf(u',');
    const int decimals = comma < 0 ? 0 : int(text.size() - comma - 1);
    const int sign = text.startsWith(u'-') ? 1 : 0;
    return tooLargeFor(integerDigits(capacity - sign, decimals));
}

namespace {

// The decimal digits (at most 15 significant, trailing zeros dropped) and the power of ten of
// the first one: 1234,5 gives "12345" and 3.
void decimalDigits(double value, QByteArray &digits, int &exponent)
{
    char buf[64];
    // to_chars is locale independent, unlike printf.
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const std::string_view s(buf, size_t(res.ptr - buf));
    const size_t e = s.find('e');
    digits.clear();
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.')
            digits.append(s[i]);
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);
    exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
}

} // namespace

bool fits(double value)
{
    if (!std::isfinite(value))
        return false;
    // Below 10^14 even rounding to 15 significant digits cannot reach 10^15: no need to write
    // the digits out. Summaries check every amount of an archive this way.
    if (std::fabs(value) < 1e14)
        return true;
    QByteArray digits;
    int exponent = 0;
    decimalDigits(value, digits, exponent);
    return exponent < kMaxDigits;
}

QString toText(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    if (!fits(value))
        return QString();
    QByteArray digits;
    int exponent = 0;
    decimalDigits(value, digits, exponent);
    // Always plain digits with a decimal comma, never an exponent.
    QByteArray whole, fraction;
    if (exponent < 0) {
        whole = "0";
        fraction = QByteArray(-exponent - 1, '0') + digits;
    } else if (digits.size() <= exponent + 1) {
        whole = digits + QByteArray(exponent + 1 - digits.size(), '0');
    } else {
        whole = digits.left(exponent + 1);
        fraction = digits.mid(exponent + 1);
    }
    QString s = QString::fromLatin1(whole);
    if (!fraction.isEmpty())
        s += u',' + QString::fromLatin1(fraction);
    if (value < 0)
        s.prepend(u'-');
    return s;
}

namespace {

// The character of a text at a position: a QString's unit, or a Windows-1252 byte (its own
// value; the bytes a number is made of are ASCII, and every other byte is no part of one).
inline char16_t unitAt(QStringView text, qsizetype i) { return text.at(i).unicode(); }
inline char16_t unitAt(QByteArrayView text, qsizetype i)
{
    return char16_t(static_cast<unsigned char>(text.at(i)));
}

template <typename View> std::optional<double> parse(View text)
{
    // Blanks are allowed around the number only.
    qsizetype b = 0, e = text.size();
    while (b < e && unitAt(text, b) == u' ')
        ++b;
    while (e > b && unitAt(text, e - 1) == u' ')
        --e;
    QVarLengthArray<char, 64> c;
    qsizetype i = b;
    auto at = [&](qsizetype k) { return k < e ? unitAt(text, k) : char16_t(0); };
    if (at(i) == u'+' || at(i) == u'-')
        c.append(char(unitAt(text, i++)));
    int digits = 0;
    bool comma = false;
    for (; i < e; ++i) {
        const char16_t ch = unitAt(text, i);
        if (ch >= u'0' && ch <= u'9') {
            c.append(char(ch));
            ++digits;
        } else if (ch == u',' && !comma) {
            comma = true;
            c.append('.');
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < e && (unitAt(text, i) == u'e' || unitAt(text, i) == u'E')) {
        c.append('e');
        ++i;
        if (at(i) == u'+' || at(i) == u'-')
            c.append(char(unitAt(text, i++)));
        int expDigits = 0;
        for (; i < e && unitAt(text, i) >= u'0' && unitAt(text, i) <= u'9'; ++i, ++expDigits)
            c.append(char(unitAt(text, i)));
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != e)
        return std::nullopt;
    double v = 0;
    const char *first = c.constData();
    if (*first == '+')
        ++first;
    const auto res = std::from_chars(first, c.constData() + c.size(), v);
    if (res.ec != std::errc() && res.ec != std::errc::result_out_of_range)
        return std::nullopt;
    if (res.ec == std::errc::result_out_of_range) {
        // Too small to hold is no number; too large is a number that does not fit.
        if (std::string_view(c.constData(), size_t(c.size())).find("e-") != std::string_view::npos)
            return std::nullopt;
        v = std::numeric_limits<double>::infinity();
    }
    return v;
}

// The common amount text read without the general parse: blanks around, an optional sign,
// at most 15 digits with at most one comma, nothing else. Its digits as a whole number are
// exact in a double, and so is the power of ten that places the comma: one division then
// rounds as the general parse does. False, and nothing read, for any other text.
template <typename View> bool plainAmount(View text, double &out)
{
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qsizetype i = 0, e = text.size();
    while (i < e && unitAt(text, i) == u' ')
        ++i;
    while (e > i && unitAt(text, e - 1) == u' ')
        --e;
    bool negative = false;
    if (i < e && (unitAt(text, i) == u'+' || unitAt(text, i) == u'-'))
        negative = unitAt(text, i++) == u'-';
    quint64 whole = 0;
    int digits = 0;
    int decimals = -1; // no comma yet
    for (; i < e; ++i) {
        const char16_t ch = unitAt(text, i);
        if (ch >= u'0' && ch <= u'9') {
            if (++digits > kMaxDigits)
                return false;
            whole = whole * 10 + (ch - u'0');
            if (decimals >= 0)
                ++decimals;
        } else if (ch == u',' && decimals < 0) {
            decimals = 0;
        } else {
            return false;
        }
    }
    if (digits == 0)
        return false;
    double v = double(whole);
    if (decimals > 0)
        v /= kPowers[decimals];
    out = negative ? -v : v;
    return true;
}

template <typename View> std::optional<double> read(View text)
{
    double v = 0;
    if (plainAmount(text, v))
        return fits(v) ? std::optional<double>(v) : std::nullopt;
    const auto parsed = parse(text);
    // A value the number text cannot hold as plain digits is no number of the program.
    if (!parsed || !fits(*parsed))
        return std::nullopt;
    return parsed;
}

} // namespace

std::optional<double> fromText(const QString &text) { return read(QStringView(text)); }

std::optional<double> fromRecordText(QByteArrayView bytes) { return read(bytes); }

bool tooLarge(const QString &text)
{
    const auto v = parse(QStringView(text));
    return v && !fits(*v);
}

QString money(double value, int decimals)
{
    const QString t = toText(Rounder(value, decimals));
    return t.isEmpty() ? t : MoneyText(t);
}

double shown(double sum) { return fromText(toText(sum)).value_or(0.0); }

const QString kTooLargeTotal = QStringLiteral("troppo grande (oltre 15 cifre intere)");

QString euroTotal(double sum)
{
    // A sum with no number text would read back as nothing, that is as "€ 0,00".
    if (!fits(sum))
        return kTooLargeTotal;
    return QStringLiteral("€ ") + money(shown(sum), 4);
}

} // namespace Numbers
