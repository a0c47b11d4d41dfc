#include "documents/lists/InvoiceSummary.h"

#include "common/core/Cp1252.h"
#include "common/core/Layouts.h"
#include "common/core/ListLine.h"
#include "common/core/Numbers.h"
#include "common/core/Record.h"
#include "common/core/RecordFile.h"
#include "common/core/SkippedNote.h"
#include "common/core/Text.h"
#include "common/core/WorkerThreads.h"
#include "documents/lists/DocumentList.h"

#include <algorithm>
#include <atomic>
#include <vector>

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

// The records of a year archive: in memory (a buffer given, or a file mapped or read whole where
// the system cannot read parts of a file at once), or read from `file` a block at a time by
// each thread into a buffer of its own that stays in the processor's cache (mapping a large
// archive costs the system more than copying its records out). A block that cannot be read
// sets `failed`.
struct Records {
    const char *data = nullptr;
    qint64 count = 0;
    const RecordFile *file = nullptr;
    std::atomic<bool> *failed = nullptr;
};

// The records [first, last) of `records`, each handed to `visit` in order. The records lie 4886
// bytes apart and a summary reads a few fields of each: in memory, the fields of the records a
// few ahead are asked for, so that they are there when their turn comes.
template <typename Visit>
void visitRange(const Records &records, qint64 first, qint64 last, Visit &&visit)
{
    const RecordLayout &l = Layouts::document();
    const qint64 size = l.size();
    if (records.file) {
        if (!forEachRecordIn(*records.file, first, last, visit))
            records.failed->store(true);
        return;
    }
    constexpr qint64 kAhead = 6;
    const QVector<int> &touched = fields().touched;
    for (qint64 k = first; k < last; ++k) {
        if (k + kAhead < last) {
            const char *ahead = records.data + (k + kAhead) * size;
            for (const int offset : touched)
                __builtin_prefetch(ahead + offset);
        }
        visit(ListRecord(l, records.data + k * size, int(k + 1)));
    }
}

// What a part of the archive yields: the invoices taken, in file order, and what was left out.
// The parts are summed in file order once all are read, so every sum adds the same amounts in
// the same order as one pass over the whole archive would.
template <typename Taken> struct Part {
    Taken taken{};
    bool dated = false;
    int skipped = 0;
};

// The archive read in parts side by side: a year of a busy firm is tens of thousands of
// invoices, and a small archive is one part. `read(first, last, part)` reads records
// [first, last).
template <typename Taken, typename Read> std::vector<Part<Taken>> inParts(qint64 count, Read read)
{
    const int parts = WorkerThreads::partsFor(count);
    std::vector<Part<Taken>> out(static_cast<size_t>(parts));
    WorkerThreads::run(
        parts, [&](int p) { read(count * p / parts, count * (p + 1) / parts, out[size_t(p)]); });
    return out;
}

// Reads records [first, last) into `part`: hands each invoice of `year` dated in months
// first..last to `take` with its month and amounts. Counts the invoices left out because their
// date is no real date (its period cannot be told, so every summary names it) or because an
// amount of an invoice of the period is no number; an invoice without a date is none.
template <typename Taken, typename Take>
void scan(const Records &records, qint64 from, qint64 to, const QByteArray &wanted, int first,
          int last, Part<Taken> &part, Take take)
{
    visitRange(records, from, to, [&](const ListRecord &rec) {
        const QByteArrayView date = fieldBytes(rec, fields().date);
        if (date.isEmpty())
            return;
        const std::optional<DayMonthYear> d = recordDate(date);
        if (!d) {
            ++part.skipped;
            return;
        }
        part.dated = true;
        if (date.sliced(6) != QByteArrayView(wanted))
            return;
        if (d->month < first || d->month > last)
            return;
        std::array<double, AmountCount> amounts{};
        if (!readAmounts(rec, amounts)) {
            ++part.skipped;
            return;
        }
        take(part.taken, rec, d->month, amounts);
    });
}

// The year as it stands in a record's date. A year that is no four ASCII digits matches no
// date, as its encoding (with "?" for what the code page lacks) matches no digits.
QByteArray yearBytes(const QString &year) { return Cp1252::encode(Text::trim(year)); }

// The records of a buffer.
Records inMemory(const QByteArray &records)
{
    return Records{records.constData(), records.size() / Layouts::document().size()};
}
// Hands the records of an archive file to `use`; false when the file cannot be read.
template <typename Use> bool inFile(const QString &path, Use use)
{
    RecordFile file(path, Layouts::document());
    if (!file.open())
        return false;
    if constexpr (RecordFile::readsInParts()) {
        std::atomic<bool> failed{false};
        use(Records{nullptr, file.count(), &file, &failed});
        return !failed.load();
    }
    const qint64 size = Layouts::document().size();
    qint64 bytes = 0;
    if (const char *data = file.mapAll(bytes)) {
        use(Records{data, bytes / size});
        return true;
    }
    QByteArray all;
    if (!file.readAll(all))
        return false;
    use(Records{all.constData(), all.size() / size});
    return true;
}

// The lines and amounts of the invoices a part takes.
struct Listed {
    ListLines lines;
    QVector<int> numbers;
    std::vector<std::array<double, AmountCount>> amounts;
};

void summarise(const Records &records, const QString &year, int first, int last, Result &r)
{
    const ListLineLayout &line = DocumentList::lineLayout(DocumentKind::invoices());
    const QByteArray wanted = yearBytes(year);
    auto parts = inParts<Listed>(records.count, [&](qint64 from, qint64 to, Part<Listed> &part) {
        part.taken.lines.reserve(to - from, line.usual());
        part.taken.numbers.reserve(to - from);
        part.taken.amounts.reserve(size_t(to - from));
        scan(records, from, to, wanted, first, last, part,
             [&line](Listed &taken, const ListRecord &rec, int,
                     const std::array<double, AmountCount> &amounts) {
                 // Written straight into the part's block: no string of its own per line.
                 line.appendTo(taken.lines.text(), rec);
                 taken.lines.endLine();
                 taken.numbers.append(rec.number());
                 taken.amounts.push_back(amounts);
             });
    });
    std::vector<ListLines> lines;
    for (Part<Listed> &part : parts) {
        lines.push_back(std::move(part.taken.lines));
        r.numbers += part.taken.numbers;
        for (const std::array<double, AmountCount> &amounts : part.taken.amounts)
            for (int a = 0; a < AmountCount; ++a)
                r.sums[a] += amounts[a];
        r.dated = r.dated || part.dated;
        r.skipped += part.skipped;
    }
    r.lines = ListLines::joined(lines);
}

void income(const Records &records, const QString &year, MonthlyIncome &out, int *skipped)
{
    // Each month's sum is the monthly summary's document total: the same invoices added in the
    // same order, all twelve in one pass.
    using Totals = std::vector<std::pair<int, double>>; // month, document total
    const QByteArray wanted = yearBytes(year);
    const auto parts =
        inParts<Totals>(records.count, [&](qint64 from, qint64 to, Part<Totals> &part) {
            scan(records, from, to, wanted, 1, 12, part,
                 [](Totals &taken, const ListRecord &, int month,
                    const std::array<double, AmountCount> &amounts) {
                     taken.emplace_back(month, amounts[Totale]);
                 });
        });
    std::array<double, 12> sums{};
    int left = 0;
    for (const Part<Totals> &part : parts) {
        for (const auto &[month, total] : part.taken)
            sums[month - 1] += total;
        left += part.skipped;
    }
    for (int m = 0; m < 12; ++m)
        out[m] = Rounder(Numbers::shown(sums[m]), 0);
    if (skipped)
        *skipped = left;
}

} // namespace

Result compute(const QByteArray &records, const QString &year, int first, int last)
{
    Result r;
    summarise(inMemory(records), year, first, last, r);
    return r;
}

bool computeFile(const QString &path, const QString &year, int first, int last, Result &out)
{
    Result r;
    if (!inFile(path, [&](const Records &all) { summarise(all, year, first, last, r); }))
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
    income(inMemory(records), year, out, skipped);
    return out;
}

bool monthlyIncomeFile(const QString &path, const QString &year, MonthlyIncome &out, int *skipped)
{
    MonthlyIncome monthly{};
    if (!inFile(path, [&](const Records &all) { income(all, year, monthly, skipped); }))
        return false;
    out = monthly;
    return true;
}

} // namespace InvoiceSummary
