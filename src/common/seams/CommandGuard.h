#pragma once
// Every command runs guarded: an error escaping it goes to the log under the command's name and
// is reported through the command's own message, never into the event loop.
#include <QString>
#include <functional>

namespace CommandGuard {
// Runs `body`; an error escaping it is logged with `command` and `failed` (when given) reports
// it. True when the body ran through.
bool run(const QString &command, const std::function<void()> &body,
         const std::function<void()> &failed = {});
} // namespace CommandGuard
