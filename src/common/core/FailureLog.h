#pragma once
// One way to write down an error that was caught: the operation that met it and, for a standard
// exception, its what(). The command guard logs through it, and so does every place that
// catches an error of its own and carries on.
#include <QString>

namespace FailureLog {
// Logs the exception being handled as "operation: what" ("operation: unknown exception" for
// one that is not a std::exception). Called inside a catch block; safe on any thread, and
// throws nothing.
void caught(const QString &operation) noexcept;
} // namespace FailureLog
