/*
 * Turns the typed period into two checked dates, decides sheet by sheet which ones fall in it, and
 * adds up their amount texts. A caller runs check() first and goes on only when the verdict's
 * message is empty. The verdict's date texts can then bound a Filter, whose answer tells whether a
 * sheet's amount should reach a Total. Dates and amounts arrive as text and are converted here, so
 * each conversion has its own failure result instead of an exception.
 */
#include "worksheets/IncomeSummary.h"

#include "common/core/Months.h"
#include "common/core/Numbers.h"
#include "common/core/SearchRule.h"
#include "common/core/Text.h"

#include <QStringList>

namespace IncomeSummary {

const QStringList &monthNames() { return Months::names(); }

int monthNumber(const QString &name) { return Months::number(name); }

QString normalisedDay(const QString &text)
{
    const QString t = Text::trim(text);
    bool ok = false;
    const int day = t.toInt(&ok);
    // The length test refuses "5", which toInt alone would accept, so a day has one spelling,
    // "05"; "00" and "32" fall to the range test.
    return t.size() == 2 && IsStrANumber(t) && ok && day >= 1 && day <= 31 ? t : QString();
}

QString normalisedMonth(const QString &text) { return monthNumber(text) ? text : QString(); }

QString dateText(const QString &day, const QString &month, const QString &year)
{
    const int m = monthNumber(month);
    if (m == 0)
        return {};
    // "05", "Marzo" and "2024" give "05/03/2024"; only the month is padded, the day stays as typed
    // apart from its blanks.
    return Text::trim(day) + u'/' + QStringLiteral("%1").arg(m, 2, 10, QChar(u'0')) + u'/' +
           Text::trim(year);
}

namespace {
const QString kMissing = QStringLiteral("Attenzione: indicare il %1 di %2 intervallo "
                                        "selezionandolo dall'elenco a cascata.");
const QString kValidDate =
    QStringLiteral("\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una data "
                   "valida.");
} // namespace

Verdict check(const Request &r)
{
    Verdict v;
    // Fills the shared verdict and returns a copy, so a date text built before the failure goes
    // out with the refusal.
    auto fail = [&v](const QString &message, const char *focus, MsgKind kind = MsgKind::Warning) {
        v.message = message;
        v.focus = QString::fromLatin1(focus);
        v.kind = kind;
        return v;
    };
    if (r.year.size() != 4)
        return fail(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."),
                    "txtAnno");
    const struct {
        const QString &text;
        const char *what, *end, *focus;
    } required[] = {{r.startDay, "giorno", "inizio", "txtGiornoInizio"},
                    {r.startMonth, "mese", "inizio", "txtMeseInizio"},
                    {r.endDay, "giorno", "fine", "txtGiornoFine"},
                    {r.endMonth, "mese", "fine", "txtMeseFine"}};
    // The first empty field in table order is the one reported: start day, start month, end day,
    // end month.
    for (const auto &q : required)
        if (Text::trim(q.text).isEmpty())
            return fail(kMissing.arg(QLatin1String(q.what), QLatin1String(q.end)), q.focus);
    v.start = dateText(r.startDay, r.startMonth, r.startYear);
    if (!IsDate(v.start))
        return fail(QStringLiteral("Attenzione: la data ") + v.start +
                        QStringLiteral(" di inizio intervallo non esiste.") + kValidDate,
                    "txtGiornoInizio", MsgKind::Plain);
    v.end = dateText(r.endDay, r.endMonth, r.endYear);
    if (!IsDate(v.end))
        return fail(QStringLiteral("Attenzione: la data ") + v.end +
                        QStringLiteral(" di fine intervallo non esiste.") + kValidDate,
                    "txtGiornoFine", MsgKind::Plain);
    // Equal dates pass and make a period of one day. A reversed period names no control to focus,
    // because either end may be the wrong one.
    if (textToDate(v.start) > textToDate(v.end))
        return fail(
            QStringLiteral("Attenzione: la data di fine intervallo (") + v.end +
                QStringLiteral(") non può essere anteriore a quella di inizio intervallo (") +
                v.start +
                QStringLiteral(").\n\r\n\rPer poter visualizzare il riepilogo è necessario "
                               "indicare un intervallo di tempo valido."),
            "", MsgKind::Plain);
    return v;
}

Filter::Filter(const QString &customer, const QString &serial, const QDate &start, const QDate &end)
    : m_customer(customer), m_serial(serial), m_start(start), m_end(end)
{
    m_filled = int(SearchRule::isFilled(customer)) + int(SearchRule::isFilled(serial));
}

Filter::Verdict Filter::judge(const QString &customerField, const QString &serialField,
                              const QString &dateText) const
{
    // An empty filter adds to neither count: with only the customer filled, m_filled is 1 and the
    // customer must occur; with both filled, 2 matches are needed; with none, 0 < 0 is false and
    // the sheet goes on to the date.
    const int matched =
        int(SearchRule::isFilled(m_customer) && SearchRule::occurs(m_customer, customerField)) +
        int(SearchRule::isFilled(m_serial) && SearchRule::occurs(m_serial, serialField));
    if (matched < m_filled)
        return Verdict::Out;
    // Converted only after the filters, so a bad date on a sheet they leave out is answered Out,
    // not BadDate.
    const QDate date = textToDate(dateText);
    if (!date.isValid())
        return Verdict::BadDate;
    return m_start <= date && date <= m_end ? Verdict::In : Verdict::Out;
}

bool Total::add(const QString &amountText)
{
    const std::optional<double> amount = Numbers::fromText(Text::trim(amountText));
    if (!amount)
        return false;
    m_sum += static_cast<long double>(*amount);
    // Set even for an amount of zero, so text() can tell "nothing added" from a sum that is zero.
    m_any = true;
    return true;
}

QString Total::running() const { return Numbers::toText(double(m_sum)); }

QString Total::text() const
{
    if (!m_any)
        return QStringLiteral("0,00");
    return MoneyText(Numbers::toText(Rounder(double(m_sum), 4)));
}

} // namespace IncomeSummary
