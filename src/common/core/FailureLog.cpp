#include "common/core/FailureLog.h"

#include <QByteArray>
#include <exception>

namespace FailureLog {

void caught(const QString &operation) noexcept
{
    try {
        QByteArray what = QByteArrayLiteral("unknown exception");
        try {
            if (const std::exception_ptr current = std::current_exception())
                std::rethrow_exception(current);
            what = QByteArrayLiteral("no exception");
        } catch (const std::exception &e) {
            what = e.what();
        } catch (...) {
        }
        qWarning("%s: %s", qPrintable(operation), what.constData());
    } catch (...) {
        // Not even the log line could be made (no memory): the failure stays with its caller.
    }
}

} // namespace FailureLog
