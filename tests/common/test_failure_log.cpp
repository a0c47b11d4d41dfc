// What the log says of an error that was caught: the operation and, for a standard exception,
// its what(); the command guard says it the same way, then reports through the command's own
// failure and nothing else.
#include "TestSupport.h"
#include "common/core/FailureLog.h"
#include "common/seams/CommandGuard.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace {

struct NotAStandardError {
};

// Throws what `kind` names.
[[noreturn]] void fail(int kind)
{
    switch (kind) {
    case 0:
        throw std::runtime_error("disco pieno");
    case 1:
        throw std::system_error(std::make_error_code(std::errc::no_space_on_device), "scrittura");
    case 2:
        throw NotAStandardError{};
    default:
        throw 42;
    }
}

const struct {
    int kind;
    const char *line;
} kCaught[] = {
    {0, "Salva: disco pieno"},
    {1, "Salva: scrittura: No space left on device"},
    {2, "Salva: unknown exception"},
    {3, "Salva: unknown exception"},
};

} // namespace

TEST(FailureLog, NamesTheOperationAndWhatWasCaught)
{
    for (const auto &c : kCaught) {
        LoggedWarnings log;
        try {
            fail(c.kind);
        } catch (...) {
            FailureLog::caught(QStringLiteral("Salva"));
        }
        EXPECT_EQ(log.lines(), QStringList{QString::fromUtf8(c.line)}) << c.kind;
    }
    // Outside a catch block there is nothing to tell but that.
    LoggedWarnings log;
    FailureLog::caught(QStringLiteral("Salva"));
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("Salva: no exception")});
}

// Worker threads log what they caught too, each line whole.
TEST(FailureLog, LinesFromSeveralThreadsComeWhole)
{
    LoggedWarnings log;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            try {
                throw std::runtime_error("parte " + std::to_string(t));
            } catch (...) {
                FailureLog::caught(QStringLiteral("riepilogo"));
            }
        });
    for (std::thread &t : threads)
        t.join();
    QStringList lines = log.lines();
    lines.sort();
    EXPECT_EQ(
        lines,
        (QStringList{QStringLiteral("riepilogo: parte 0"), QStringLiteral("riepilogo: parte 1"),
                     QStringLiteral("riepilogo: parte 2"), QStringLiteral("riepilogo: parte 3")}));
}

TEST(CommandGuard, LogsAsTheHelperDoesThenReportsTheCommandsOwnFailureOnce)
{
    for (const auto &c : kCaught) {
        LoggedWarnings log;
        int reported = 0;
        EXPECT_FALSE(CommandGuard::run(
            QStringLiteral("Salva"), [&] { fail(c.kind); }, [&] { ++reported; }));
        EXPECT_EQ(reported, 1) << c.kind;
        EXPECT_EQ(log.lines(), QStringList{QString::fromUtf8(c.line)}) << c.kind;
    }
    // A command that runs through logs nothing and reports nothing.
    LoggedWarnings log;
    int reported = 0;
    bool ran = false;
    EXPECT_TRUE(CommandGuard::run(
        QStringLiteral("Salva"), [&] { ran = true; }, [&] { ++reported; }));
    EXPECT_TRUE(ran);
    EXPECT_EQ(reported, 0);
    EXPECT_TRUE(log.lines().isEmpty());
    // Without a failure of its own, the error is only logged.
    EXPECT_FALSE(CommandGuard::run(QStringLiteral("Stampa"), [] { fail(0); }));
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("Stampa: disco pieno")});
}
