#include "documents/lists/InvoiceSummary.h"

#include "common/core/Cp1252.h"
#include "common/core/Layouts.h"
#include "common/core/Numbers.h"
#include "common/core/Record.h"
#include "common/core/RecordFile.h"
#include "common/core/SkippedNote.h"
#include "common/core/Text.h"
#include "documents/lists/DocumentList.h"

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#endif

namespace InvoiceSummary {

const QStringList kAmountFields{QStringLiteral("TotImponibile"), QStringLiteral("TotImposta"),
                                QStringLiteral("TotEsente"), QStringLiteral("TotFattura")};

namespace {

// The fields read, resolved once, and the places in a record that a summary touches.
struct Fields {
    int date;
    std::array<int, AmountCount> amounts;
    QVector<int> touched; // byte offsets: each field read, its start and its end
};

const Fields &fields()
{
    static const Fields f = [] {
        const RecordLayout &l = Layouts::document();
        Fields out{l.indexOf(QStringLiteral("Data")), {}, {}};
        for (int a = 0; a < AmountCount; ++a)
            out.amounts[a] = l.indexOf(kAmountFields.at(a));
        QStringList read = kAmountFields;
        read << QStringLiteral("Data") << QStringLiteral("NumFatt") << QStringLiteral("Cliente")
             << QStringLiteral("IvaCliente") << QStringLiteral("Riferimenti");
        for (const QString &name : read) {
            const int field = l.indexOf(name);
            out.touched << l.offset(field, 1) << l.offset(field, 1) + l.capacity(field);
        }
        return out;
    }();
    return f;
}

// A field's bytes, trimmed as its text is.
QByteArrayView fieldBytes(const ListRecord &rec, int field)
{
    const RecordLayout &l = rec.layout();
    return shortStringBytes(rec.data() + l.offset(field, 1), l.capacity(field));
}

// The four amounts of an invoice, read from the record's bytes; false when one is no number.
bool readAmounts(const ListRecord &rec, std::array<double, AmountCount> &out)
{
    for (int a = 0; a < AmountCount; ++a) {
        const auto value = Numbers::fromRecordText(fieldBytes(rec, fields().amounts[a]));
        if (!value)
            return false;
        out[a] = *value;
    }
    return true;
}

// Hands each record of a buffer of invoices to `visit`, in order. The records lie 4886 bytes
// apart and a summary reads a few fields of each: the memory is asked for the fields of the
// records a few ahead, so that they are there when their turn comes.
template <typename Visit> void visitRecords(const char *data, qint64 bytes, Visit &&visit)
{
    const RecordLayout &l = Layouts::document();
    const qint64 size = l.size();
    const qint64 count = bytes / size;
    constexpr qint64 kAhead = 6;
    const QVector<int> &touched = fields().touched;
    for (qint64 k = 0; k < count; ++k) {
        if (k + kAhead < count) {
            const char *ahead = data + (k + kAhead) * size;
            for (const int offset : touched)
                __builtin_prefetch(ahead + offset);
        }
        visit(ListRecord(l, data + k * size, int(k + 1)));
    }
}

// One pass over the records: hands each invoice of `year` dated in months first..last to
// `take` with its month and amounts. Counts in `skipped` the invoices left out because their
// date is no real date (its period cannot be told, so every summary names it) or because an
// amount of an invoice of the period is no number; an invoice without a date is none.
// `each` hands every record of the archive to its visitor, and answers false when the archive
// cannot be read.
template <typename Each, typename Take>
bool scan(Each each, const QString &year, int first, int last, bool &dated, int &skipped, Take take)
{
    // The date is read in its bytes; a year that is no four ASCII digits matches no date, as
    // its encoding (with "?" for what the code page lacks) matches no digits.
    const QByteArray wanted = Cp1252::encode(Text::trim(year));
    return each([&](const ListRecord &rec) {
        const QByteArrayView date = fieldBytes(rec, fields().date);
        if (date.isEmpty())
            return;
        const std::optional<DayMonthYear> d = recordDate(date);
        if (!d) {
            ++skipped;
            return;
        }
        dated = true;
        if (date.sliced(6) != QByteArrayView(wanted))
            return;
        if (d->month < first || d->month > last)
            return;
        std::array<double, AmountCount> amounts{};
        if (!readAmounts(rec, amounts)) {
            ++skipped;
            return;
        }
        take(rec, d->month, amounts);
    });
}

// The records of a buffer, and those of an archive file, mapped where the system allows it:
// a summary touches a few fields of each record, so only the pages holding them are read.
auto inMemory(const QByteArray &records)
{
    return [&records](auto &&visit) {
        visitRecords(records.constData(), records.size(), visit);
        return true;
    };
}
auto inFile(const QString &path)
{
    return [&path](auto &&visit) {
        RecordFile file(path, Layouts::document());
        if (!file.open())
            return false;
        qint64 bytes = 0;
        if (const char *data = file.mapAll(bytes)) {
#ifdef MADV_POPULATE_READ
            // The pages of the archive entered in one call, not one fault at a time.
            ::madvise(const_cast<char *>(data), size_t(bytes), MADV_POPULATE_READ);
#endif
            visitRecords(data, bytes, visit);
            return true;
        }
        QByteArray all;
        if (!file.readAll(all))
            return false;
        visitRecords(all.constData(), all.size(), visit);
        return true;
    };
}

template <typename Each>
bool computeOver(Each each, const QString &year, int first, int last, Result &r)
{
    const ListLineLayout line = DocumentList::lineLayout(DocumentKind::invoices());
    return scan(each, year, first, last, r.dated, r.skipped,
                [&](const ListRecord &rec, int, const std::array<double, AmountCount> &amounts) {
                    // Written straight into the list's block: no string of its own per line.
                    line.appendTo(r.lines.text(), rec);
                    r.lines.endLine();
                    r.numbers.append(rec.number());
                    for (int a = 0; a < AmountCount; ++a)
                        r.sums[a] += amounts[a];
                });
}

template <typename Each>
bool incomeOver(Each each, const QString &year, MonthlyIncome &out, int *skipped)
{
    // Each month's sum is the monthly summary's document total: the same invoices added in the
    // same order, all twelve in one pass.
    std::array<double, 12> sums{};
    bool dated = false;
    int left = 0;
    if (!scan(each, year, 1, 12, dated, left,
              [&](const ListRecord &, int month, const std::array<double, AmountCount> &amounts) {
                  sums[month - 1] += amounts[Totale];
              }))
        return false;
    for (int m = 0; m < 12; ++m)
        out[m] = Rounder(Numbers::shown(sums[m]), 0);
    if (skipped)
        *skipped = left;
    return true;
}

} // namespace

Result compute(const QByteArray &records, const QString &year, int first, int last)
{
    Result r;
    computeOver(inMemory(records), year, first, last, r);
    return r;
}

bool computeFile(const QString &path, const QString &year, int first, int last, Result &out)
{
    Result r;
    if (!computeOver(inFile(path), year, first, last, r))
        return false;
    out = std::move(r);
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
    const QString counter = QStringLiteral("Il presente riepilogo contiene ") +
                            QString::number(r.lines.count()) + QStringLiteral(" fatture.");
    const QString note =
        SkippedNote::text(r.skipped, SkippedNote::kInvoices, SkippedNote::kDateOrAmount);
    return note.isEmpty() ? counter : counter + QStringLiteral("   ") + note;
}

MonthlyIncome monthlyIncome(const QByteArray &records, const QString &year, int *skipped)
{
    MonthlyIncome out{};
    incomeOver(inMemory(records), year, out, skipped);
    return out;
}

bool monthlyIncomeFile(const QString &path, const QString &year, MonthlyIncome &out, int *skipped)
{
    MonthlyIncome income{};
    if (!incomeOver(inFile(path), year, income, skipped))
        return false;
    out = income;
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
