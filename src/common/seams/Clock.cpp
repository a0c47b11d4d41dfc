/*
 * Keeps one process-wide date and time that, while valid, stands in for the system clock.
 */
#include "common/seams/Clock.h"

namespace {
QDateTime g_fixed;
} // namespace

namespace Clock {
QDate today() { return now().date(); }
QDateTime now() { return g_fixed.isValid() ? g_fixed : QDateTime::currentDateTime(); }
void setFixed(const QDateTime &when) { g_fixed = when; }
} // namespace Clock
