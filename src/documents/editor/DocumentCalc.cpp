/*
 * Works out a document in two passes: each row's amount is computed and written as text, then
 * those texts are read back and summed into the totals. The totals therefore add the rounded
 * amounts the user sees. Any bad text or overflow throws a Failure that calculate turns into a
 * result, so the exception never leaves it.
 */
#include "documents/editor/DocumentCalc.h"

#include "common/core/Numbers.h"
#include "common/core/Text.h"

#include <cmath>
#include <optional>

namespace DocumentCalc {

namespace {

// Signals the first text that does not convert, or an arithmetic overflow.
struct Failure {
    QString control;
};

// Row numbers start at 1 and take two digits: prefix "txtPrezzo" and row 4 give "txtPrezzo04".
QString rowName(const char *prefix, int row)
{
    return QString::fromLatin1(prefix) + QString::asprintf("%02d", row);
}

double number(const QString &text, const QString &control)
{
    const auto v = Numbers::fromText(text);
    if (!v)
        throw Failure{control};
    return *v;
}

// Checked after each step, so an infinite or undefined value is caught where it arises and
// reported under that control.
double finite(double v, const QString &control)
{
    if (!std::isfinite(v))
        throw Failure{control};
    return v;
}

// Rounded and padded; a value too large to write as digits stops the calculation.
QString moneyText(double value, int decimals, const QString &control)
{
    const QString t = Numbers::toText(Rounder(finite(value, control), decimals));
    if (t.isEmpty())
        throw Failure{control};
    return MoneyText(t);
}

// General form, read back, rounded, written again, then padded: the amount labels' rule.
QString roundedText(double value, int decimals, const QString &control)
{
    // The detour through text makes the rounding start from the written value, not from the binary
    // one.
    const QString first = Numbers::toText(value);
    const double back = number(first, control);
    return moneyText(back, decimals, control);
}

void computeRow(Row &row, int n)
{
    // A skipped row keeps its old amount, and computeTotals still counts it.
    if (Text::trim(row.quant).isEmpty() && Text::trim(row.price).isEmpty())
        return;
    // A price alone means one piece: "12,50" with no quantity gives 12,50.
    if (Text::trim(row.quant).isEmpty())
        row.quant = QStringLiteral("1");
    if (Text::trim(row.price).isEmpty())
        row.price = QStringLiteral("0,00");
    const QString disc = Text::trim(row.discount);
    // Conversion order decides which control is reported: discount, then price, then quantity.
    const double d = disc.isEmpty() ? 0.0 : number(disc, rowName("txtPercSconto", n));
    const double p = number(Text::trim(row.price), rowName("txtPrezzo", n));
    const double q = number(Text::trim(row.quant), rowName("txtQuant", n));
    const QString where = rowName("txtQuant", n);
    // For example 3 pieces at 10,00 with discount 10 give gross 30, cut 3 and amount 27.
    const double gross = finite(p * q, where);
    const double cut = finite(gross * d / 100.0, where);
    const double amount = finite(gross - cut, where);
    row.amount = roundedText(amount, 4, where);
}

Totals computeTotals(const QVector<Row> &rows, QString &rate)
{
    double taxable = 0.0;
    double exempt = 0.0;
    for (int i = 0; i < rows.size(); ++i) {
        const QString a = Text::trim(rows.at(i).amount);
        const double v = a.isEmpty() ? 0.0 : number(a, rowName("txtImporto", i + 1));
        (rows.at(i).exempt ? exempt : taxable) += v;
    }
    const QString totalsName = QStringLiteral("txtPercIva");
    Totals t;
    t.imponibile = roundedText(finite(taxable, totalsName), 2, totalsName);
    // Written through the reference, so the default reaches the caller's result.
    if (Text::trim(rate).isEmpty())
        rate = QStringLiteral("0");
    const double r = number(rate, totalsName);
    // With taxable 100, exempt 10 and rate 22, the tax is 22, the taxed total 122 and the invoice
    // total 132.
    const double vat = finite(r * taxable / 100.0, totalsName);
    const double withVat = finite(taxable + vat, totalsName);
    t.imposta = moneyText(vat, 2, totalsName);
    t.iva = moneyText(withVat, 2, totalsName);
    t.esente = roundedText(finite(exempt, totalsName), 2, totalsName);
    // Adds the unrounded values, not the texts above.
    t.fattura = moneyText(withVat + exempt, 2, totalsName);
    return t;
}

} // namespace

Result calculate(const QVector<Row> &rows, const QString &rate)
{
    Result r;
    // Works on a copy, leaving the caller's rows untouched; rows past the limit count in no total.
    r.rows = rows.mid(0, kRows);
    r.rate = rate;
    try {
        for (int i = 0; i < r.rows.size(); ++i)
            computeRow(r.rows[i], i + 1);
        r.totals = computeTotals(r.rows, r.rate);
    } catch (const Failure &f) {
        const QString zero = QStringLiteral("0,00");
        // Totals are reset together, but rows already computed keep their new amounts.
        r.totals = {zero, zero, zero, zero, zero};
        r.ok = false;
        r.failedControl = f.control;
    }
    return r;
}

QString normaliseNumber(const QString &text)
{
    // A number too large to write stays as typed: the calculation then refuses it. A text that
    // is not a number stays too, for the commands to refuse.
    if (Text::trim(text).isEmpty() || Numbers::tooLarge(text))
        return text;
    const auto v = Numbers::fromText(text);
    if (!v)
        return text;
    return Numbers::toText(Rounder(*v, 4));
}

QString normalisePrice(const QString &text)
{
    if (Text::trim(text).isEmpty())
        return QString();
    // Tested before conversion so that an oversized price stays as typed.
    if (Numbers::tooLarge(text))
        return text;
    const auto v = Numbers::fromText(text);
    if (!v)
        return text;
    return MoneyText(Numbers::toText(Rounder(*v, 4)));
}

} // namespace DocumentCalc
