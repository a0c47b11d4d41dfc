#include "common/core/DueDates.h"

#include "common/core/Numbers.h"
#include "common/core/Text.h"

#include <cmath>

namespace DueDates {

bool fallsDue(const QString &dueDate, const QString &noticeDays, const QDate &today)
{
    if (!IsDate(dueDate))
        return false;
    const QDate due = textToDate(dueDate);
    const std::optional<double> notice = Numbers::fromText(noticeDays);
    if (!due.isValid() || !notice || *notice != std::trunc(*notice))
        return false;
    // Days left until the due date, compared with the notice without ever computing a date
    // from it, so that no notice can overflow.
    const qint64 left = today.daysTo(due);
    return left >= 0 && double(left) <= *notice;
}

} // namespace DueDates
