/*
 * Runs a callable under a catch-all: whatever it throws is logged first, then reported, and
 * becomes a false result.
 */
#include "common/seams/CommandGuard.h"

#include "common/core/FailureLog.h"

namespace CommandGuard {

bool run(const QString &command, const std::function<void()> &body,
         const std::function<void()> &failed)
{
    try {
        body();
        return true;
    } catch (...) {
        FailureLog::caught(command);
    }
    if (failed)
        failed();
    return false;
}

} // namespace CommandGuard
