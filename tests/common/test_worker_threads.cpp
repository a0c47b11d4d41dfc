// Work cut into parts runs every part once, side by side on the program's worker threads, and
// comes back only when all have ended, with a part's failure thrown again to the caller.
#include "common/core/WorkerThreads.h"

#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

TEST(WorkerThreads, RunsEveryPartOnceAndWaitsForAll)
{
    for (const int parts : {0, 1, 2, WorkerThreads::count(), 3 * WorkerThreads::count() + 1}) {
        std::vector<std::atomic<int>> runs(static_cast<size_t>(std::max(parts, 1)));
        std::atomic<int> ended{0};
        std::vector<QThread *> threads(runs.size());
        // The calling thread takes its share, and so do the workers: each part waits until
        // both have one (for a minute at most), whichever is quicker to start.
        QThread *const caller = QThread::currentThread();
        const bool shared = parts >= 2 && WorkerThreads::count() > 1;
        std::atomic<bool> callerIn{false}, workerIn{false};
        WorkerThreads::run(parts, [&](int p) {
            (QThread::currentThread() == caller ? callerIn : workerIn) = true;
            QDeadlineTimer deadline(60000);
            while (shared && !(callerIn.load() && workerIn.load()) && !deadline.hasExpired())
                QThread::usleep(200);
            threads[size_t(p)] = QThread::currentThread();
            ++runs[size_t(p)];
            ++ended;
        });
        EXPECT_EQ(ended.load(), parts);
        for (int p = 0; p < parts; ++p)
            EXPECT_EQ(runs[size_t(p)].load(), 1) << parts << " " << p;
        const auto here = std::count(threads.begin(), threads.end(), caller);
        if (parts > 0)
            EXPECT_GE(here, 1) << parts;
        if (shared)
            EXPECT_LT(here, parts) << parts;
    }
}

TEST(WorkerThreads, PartsRunSideBySide)
{
    if (WorkerThreads::count() < 2)
        GTEST_SKIP() << "one processor";
    // Every part waits until all of them have started: only parts running at once get there.
    const int parts = WorkerThreads::count();
    std::atomic<int> started{0};
    std::atomic<int> alone{0};
    WorkerThreads::run(parts, [&](int) {
        ++started;
        QDeadlineTimer deadline(60000);
        while (started.load() < parts && !deadline.hasExpired())
            QThread::yieldCurrentThread();
        if (started.load() < parts)
            ++alone;
    });
    EXPECT_EQ(alone.load(), 0) << "parts waited for each other in vain: they ran one by one";
}

// When the system gives no thread, or fewer than asked, the work runs on the threads there
// are, the calling one at least: every part once, the same results, nothing waits in vain.
TEST(WorkerThreads, WorkRunsOnTheThreadsThatCouldStart)
{
    const int parts = 4 * WorkerThreads::count() + 1;
    for (const int startable : {0, 1}) {
        WorkerThreads::StartLimit limit(startable);
        std::vector<qint64> squares(static_cast<size_t>(parts), -1);
        std::vector<QThread *> threads(static_cast<size_t>(parts));
        WorkerThreads::run(parts, [&](int p) {
            QThread::usleep(1000);
            squares[size_t(p)] = qint64(p) * p;
            threads[size_t(p)] = QThread::currentThread();
        });
        for (int p = 0; p < parts; ++p)
            EXPECT_EQ(squares[size_t(p)], qint64(p) * p) << startable << " " << p;
        const std::set<QThread *> used(threads.begin(), threads.end());
        EXPECT_LE(used.size(), size_t(startable + 1)) << startable;
        EXPECT_TRUE(used.count(QThread::currentThread())) << startable;
        if (WorkerThreads::count() > startable + 1)
            EXPECT_GT(limit.failedStarts(), 0) << startable;
    }
    // The program's own threads serve again once the limit is gone.
    std::atomic<int> again{0};
    WorkerThreads::run(parts, [&](int) { ++again; });
    EXPECT_EQ(again.load(), parts);
}

// A run whose work never ends fails the test program with a message once the tests' limit on
// waits has passed, instead of hanging it.
TEST(WorkerThreadsDeathTest, AWaitPastTheLimitFailsWithAMessage)
{
    if (WorkerThreads::count() < 2)
        GTEST_SKIP() << "one processor: every part runs on the waiting thread";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            WorkerThreads::setWaitLimit(1);
            QThread *const waiting = QThread::currentThread();
            std::atomic<bool> workerIn{false};
            // A part on a worker never ends; the waiting thread's parts end once one has begun.
            WorkerThreads::run(2 * WorkerThreads::count(), [&](int) {
                if (QThread::currentThread() != waiting) {
                    workerIn = true;
                    for (;;)
                        QThread::msleep(10);
                }
                QDeadlineTimer deadline(60000);
                while (!workerIn.load() && !deadline.hasExpired())
                    QThread::msleep(1);
            });
        },
        "the parts of a run not ended after 1 s");
}

TEST(WorkerThreads, AFailedPartIsThrownOnceAllHaveEnded)
{
    std::atomic<int> ended{0};
    const int parts = std::max(3, WorkerThreads::count());
    try {
        WorkerThreads::run(parts, [&](int p) {
            QThread::usleep(5000);
            ++ended;
            if (p == 2)
                throw std::runtime_error("parte 2");
        });
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "parte 2");
    }
    EXPECT_EQ(ended.load(), parts);
    // The threads are still there for the next work.
    std::atomic<int> again{0};
    WorkerThreads::run(parts, [&](int) { ++again; });
    EXPECT_EQ(again.load(), parts);
}

} // namespace
