#include "documents/lists/InvoiceSummary.h"

#include "common/Layouts.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "documents/lists/DocumentList.h"

namespace InvoiceSummary {

const QStringList kAmountFields{QStringLiteral("TotImponibile"), QStringLiteral("TotImposta"),
                                QStringLiteral("TotEsente"), QStringLiteral("TotFattura")};

std::optional<Invoice> read(const ListRecord &rec)
{
    const QString date = rec.text(QStringLiteral("Data"));
    if (!IsDate(date))
        return std::nullopt;
    Invoice inv;
    inv.month = date.mid(3, 2).toInt();
    inv.year = date.mid(6, 4);
    for (int a = 0; a < AmountCount; ++a) {
        const auto value = Numbers::fromText(rec.text(kAmountFields.at(a)));
        if (!value)
            return std::nullopt;
        inv.amounts[a] = *value;
    }
    return inv;
}

Result compute(const QByteArray &records, const QString &year, int first, int last)
{
    Result r;
    const QString wanted = Text::trim(year);
    const ListLineLayout line = DocumentList::lineLayout(DocumentKind::invoices());
    forEachRecordIn(records, Layouts::document(), [&](const ListRecord &rec) {
        if (IsDate(rec.text(QStringLiteral("Data"))))
            r.dated = true;
        const std::optional<Invoice> inv = read(rec);
        if (!inv) {
            if (!rec.text(QStringLiteral("Data")).isEmpty())
                ++r.skipped;
            return;
        }
        if (inv->year != wanted || inv->month < first || inv->month > last)
            return;
        r.lines.append({line.build(rec), rec.number()});
        for (int a = 0; a < AmountCount; ++a)
            r.sums[a] += inv->amounts[a];
    });
    return r;
}

bool computeFile(const QString &path, const QString &year, int first, int last, Result &out)
{
    QByteArray all;
    if (!readArchive(path, Layouts::document(), all))
        return false;
    out = compute(all, year, first, last);
    return true;
}

QStringList totalTexts(const Result &r)
{
    QStringList out;
    for (double sum : r.sums)
        out << Numbers::euroTotal(sum);
    return out;
}

QString counterText(const Result &r)
{
    return QStringLiteral("Il presente riepilogo contiene ") + QString::number(r.lines.size()) +
           QStringLiteral(" fatture.");
}

MonthlyIncome monthlyIncome(const QByteArray &records, const QString &year)
{
    MonthlyIncome out{};
    for (int m = 1; m <= 12; ++m)
        out[m - 1] = Rounder(Numbers::shown(compute(records, year, m, m).sums[Totale]), 0);
    return out;
}

bool monthlyIncomeFile(const QString &path, const QString &year, MonthlyIncome &out)
{
    QByteArray all;
    if (!readArchive(path, Layouts::document(), all))
        return false;
    out = monthlyIncome(all, year);
    return true;
}

QString monthName(int month)
{
    static const QStringList names{
        QStringLiteral("gennaio"), QStringLiteral("febbraio"), QStringLiteral("marzo"),
        QStringLiteral("aprile"),  QStringLiteral("maggio"),   QStringLiteral("giugno"),
        QStringLiteral("luglio"),  QStringLiteral("agosto"),   QStringLiteral("settembre"),
        QStringLiteral("ottobre"), QStringLiteral("novembre"), QStringLiteral("dicembre")};
    return names.value(month - 1);
}

} // namespace InvoiceSummary
