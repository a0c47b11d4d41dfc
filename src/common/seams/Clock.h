#pragma once
// Today and now, as the program sees them; tests fix them.
#include <QDate>
#include <QDateTime>

namespace Clock {
QDate today();
QDateTime now();
// Tests fix the time; an invalid value restores the system clock.
void setFixed(const QDateTime &when);
} // namespace Clock
