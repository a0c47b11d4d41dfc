// Work cut into parts runs every part once, side by side on the program's worker threads, and
// comes back only when all have ended, with a part's failure thrown again to the caller.
#include "common/core/WorkerThreads.h"

#include <QThread>

#include <gtest/gtest.h>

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
        WorkerThreads::run(parts, [&](int p) {
            QThread::usleep(p == 0 ? 20000 : 2000); // the calling thread's part ends last
            threads[size_t(p)] = QThread::currentThread();
            ++runs[size_t(p)];
            ++ended;
        });
        EXPECT_EQ(ended.load(), parts);
        for (int p = 0; p < parts; ++p)
            EXPECT_EQ(runs[size_t(p)].load(), 1) << parts << " " << p;
        if (parts > 0)
            EXPECT_EQ(threads[0], QThread::currentThread());
        if (parts > 1 && WorkerThreads::count() > 1)
            EXPECT_NE(threads[1], QThread::currentThread());
    }
}

TEST(WorkerThreads, PartsRunSideBySide)
{
    if (WorkerThreads::count() < 2)
        GTEST_SKIP() << "one processor";
    // Every part waits until all of them have started: only parts running at once get there.
    const int parts = WorkerThreads::count();
    std::atomic<int> started{0};
    WorkerThreads::run(parts, [&](int) {
        ++started;
        while (started.load() < parts)
            QThread::yieldCurrentThread();
    });
    EXPECT_EQ(started.load(), parts);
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
