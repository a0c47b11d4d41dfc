#pragma once
// The rule of every deadline: the customers' maintenance deadlines and the schedule's items.
#include <QDate>
#include <QString>

namespace DueDates {
// True when `today` lies between the due date less the notice days and the due date, both
// included. A due date that is not a valid "dd/mm/yyyy" date or a notice that is not a whole
// number never falls due.
bool fallsDue(const QString &dueDate, const QString &noticeDays, const QDate &today);
} // namespace DueDates
