#pragma once
// The income summary over a period as values: the checks of the request, the selection of
// the sheets and the running total of their amounts.
#include "common/seams/Messages.h"

#include <QDate>
#include <QString>

namespace IncomeSummary {

// 1 for "gennaio" ... 12 for "dicembre" (trimmed, A-Z in any case); 0 for anything else.
int monthNumber(const QString &name);
// The twelve month names as the combos offer them ("Gennaio" ... "Dicembre").
const QStringList &monthNames();
// A day combo keeps exactly "01" ... "31" (trimmed); anything else empties it.
QString normalisedDay(const QString &text);
// A month combo keeps a month name as typed; anything else empties it.
QString normalisedMonth(const QString &text);
// Trimmed day + "/" + two-digit month + "/" + trimmed year; empty for an unknown month.
QString dateText(const QString &day, const QString &month, const QString &year);

// What the entry window typed.
struct Request {
    QString year; // txtAnno as typed
    QString startDay, startMonth, startYear;
    QString endDay, endMonth, endYear;
};

// The verdict on a request: empty message when the summary may be built.
struct Verdict {
    QString message;
    MsgKind kind = MsgKind::Warning;
    QString focus; // control to focus
    QString start; // the first day of the period, dd/MM/yyyy
    QString end;   // its last day
    bool ok() const { return message.isEmpty(); }
};
Verdict check(const Request &r);

// The selection of the sheets: the filters that are filled must occur (search rule), and the
// issue date must lie within the period, both ends included. judge() and counts() only read the
// filter: a summary read in parts calls them on several threads at once.
class Filter
{
public:
    Filter(const QString &customer, const QString &serial, const QDate &start, const QDate &end);
    int filledCount() const { return m_filled; }
    enum class Verdict {
        Out,     // the filters or the period leave the sheet out
        In,      // the sheet counts
        BadDate, // the filters take the sheet but its date does not convert
    };
    Verdict judge(const QString &customerField, const QString &serialField,
                  const QString &dateText) const;
    // The sheet counts (false also for a sheet whose date does not convert).
    bool counts(const QString &customerField, const QString &serialField,
                const QString &dateText) const
    {
        return judge(customerField, serialField, dateText) == Verdict::In;
    }

private:
    QString m_customer, m_serial;
    QDate m_start, m_end;
    int m_filled = 0;
};

// The running total, carried in extended precision. A total is one thread's: a summary read in
// parts keeps one a part.
class Total
{
public:
    // Adds an amount text; false (and nothing added) when it does not convert.
    bool add(const QString &amountText);
    // The running total as a plain decimal number.
    QString running() const;
    // Rounded to 4 decimals and shown with at least two: "0,00" when nothing was added.
    QString text() const;

private:
    long double m_sum = 0;
    bool m_any = false;
};

} // namespace IncomeSummary
