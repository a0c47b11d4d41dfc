#include "common/seams/CommandGuard.h"

#include <exception>

namespace CommandGuard {

bool run(const QString &command, const std::function<void()> &body,
         const std::function<void()> &failed)
{
    try {
        body();
        return true;
    } catch (const std::exception &e) {
        qWarning("%s: %s", qPrintable(command), e.what());
    } catch (...) {
        qWarning("%s: unknown exception", qPrintable(command));
    }
    if (failed)
        failed();
    return false;
}

} // namespace CommandGuard
