#pragma once
// The Italian month names the windows offer in their month lists, and a name's month number.
#include <QStringList>

namespace Months {
// "Gennaio" ... "Dicembre".
const QStringList &names();
// 1 to 12 for a month name (blanks around it and the case of A to Z ignored), 0 for any other.
int number(const QString &name);
} // namespace Months
