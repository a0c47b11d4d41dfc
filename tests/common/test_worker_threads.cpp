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

// Work started while the caller goes on, waited for later: it ends once, whoever runs it, and
// its failure comes back at the wait. Parts run from such work do not wait for busy workers.
TEST(WorkerThreads, AJobRunsOnceAndIsWaitedFor)
{
    std::atomic<int> runs{0};
    WorkerThreads::Job job([&] {
        WorkerThreads::run(3 * WorkerThreads::count(), [&](int) { QThread::usleep(500); });
        ++runs;
    });
    EXPECT_TRUE(job.started());
    job.wait();
    EXPECT_EQ(runs.load(), 1);
    EXPECT_FALSE(job.started());
    job.wait(); // nothing left to wait for
    WorkerThreads::Job failing([] { throw std::runtime_error("lavoro"); });
    EXPECT_THROW(failing.wait(), std::runtime_error);
    // A job left unwaited is waited for when it goes.
    {
        WorkerThreads::Job late([&] {
            QThread::usleep(20000);
            ++runs;
        });
    }
    EXPECT_EQ(runs.load(), 2);
}

// A thread waiting for a job takes parts of the run the job's work is in instead of sleeping;
// a part it takes that fails still fails the job.
TEST(WorkerThreads, AWaitingThreadTakesPartsOfTheJobsRun)
{
    if (WorkerThreads::count() < 2)
        GTEST_SKIP() << "one processor: the job runs on the waiting thread";
    for (const bool failing : {false, true}) {
        const int parts = 4 * WorkerThreads::count();
        std::atomic<bool> running{false};
        std::atomic<bool> helped{false};
        QThread *const waiting = QThread::currentThread();
        std::vector<QThread *> threads(static_cast<size_t>(parts));
        WorkerThreads::Job job([&] {
            WorkerThreads::run(parts, [&](int p) {
                running = true;
                threads[size_t(p)] = QThread::currentThread();
                if (threads[size_t(p)] == waiting)
                    helped = true;
                // The workers hold on to their parts until the waiting thread has taken one
                // (for a few seconds at most, however busy the machine is).
                QDeadlineTimer deadline(5000);
                while (!helped.load() && !deadline.hasExpired())
                    QThread::usleep(200);
                if (failing && p == parts - 1)
                    throw std::runtime_error("ultima parte");
            });
        });
        QDeadlineTimer started(60000);
        while (!running.load() && !started.hasExpired())
            QThread::yieldCurrentThread();
        ASSERT_TRUE(running.load()) << "the job's run never started";
        if (failing)
            EXPECT_THROW(job.wait(), std::runtime_error);
        else
            job.wait();
        EXPECT_EQ(std::count(threads.begin(), threads.end(), nullptr), 0);
        EXPECT_TRUE(helped.load());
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

        // A job no thread could take runs on the thread that waits for it, its run included;
        // its failure still comes back at the wait.
        std::atomic<int> runs{0};
        QThread *ranOn = nullptr;
        WorkerThreads::Job job([&] {
            ranOn = QThread::currentThread();
            WorkerThreads::run(parts, [&](int) { ++runs; });
        });
        job.wait();
        EXPECT_EQ(runs.load(), parts) << startable;
        if (startable == 0)
            EXPECT_EQ(ranOn, QThread::currentThread());
        WorkerThreads::Job failing([] { throw std::runtime_error("lavoro"); });
        EXPECT_THROW(failing.wait(), std::runtime_error);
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
