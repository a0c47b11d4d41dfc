#pragma once
// The invoice summaries as functions of the records of a year archive: the invoices dated in a
// span of months of the year, in file order, with the sums of their taxable amount, tax,
// exempt amount and document total; and the monthly income of the chart. An invoice whose date
// or amounts do not convert is skipped and counted; the rest of the year still adds up.
//
// compute(), computeFile(), monthlyIncome() and monthlyIncomeFile() read the archive in parts
// side by side (WorkerThreads::run): each part function reads the records of its own range and
// the settled request (year, months), and fills a part of its own; the parts are summed on the
// calling thread, in file order, once all have ended. Each call is the calling thread's: the
// functions may be called from several threads at once, each with its own records and result.
#include "common/core/ListLine.h"
#include "common/kit/ListLineView.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace InvoiceSummary {

// The four amounts summed, in their order on screen and in print.
enum Amount { Imponibile, Imposta, Esente, Totale, AmountCount };
extern const QStringList kAmountFields; // "TotImponibile", "TotImposta", ...

struct Result {
    ListLines lines;      // file order
    QVector<int> numbers; // the record of each line
    std::array<double, AmountCount> sums{};
    bool dated = false; // the archive holds a dated invoice: the title names the period
    int skipped = 0;    // invoices of the period, or of no telling date, that do not convert
};

// The invoices of `year` dated in months first..last (1 to 12).
Result compute(const QByteArray &records, const QString &year, int first, int last);
// The same over a year archive; false when it cannot be read.
bool computeFile(const QString &path, const QString &year, int first, int last, Result &out);

// The four totals as shown ("€ 1234,50") and the counter line, which names the invoices left
// out when there are any.
QStringList totalTexts(const Result &r);
QString counterText(const Result &r);

// The gross income of each month of `year`: each monthly summary's document total rounded to
// the euro. `skipped` receives the number of invoices of the year left out, as the yearly
// summary counts them.
using MonthlyIncome = std::array<double, 12>;
MonthlyIncome monthlyIncome(const QByteArray &records, const QString &year, int *skipped = nullptr);
bool monthlyIncomeFile(const QString &path, const QString &year, MonthlyIncome &out,
                       int *skipped = nullptr);

} // namespace InvoiceSummary
