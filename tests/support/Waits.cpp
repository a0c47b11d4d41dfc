/*
 * Runs one background thread per object, started in the constructor and joined in the destructor.
 * The first kind sleeps on a condition variable until its owner ends or the time is up, and then
 * ends the whole process. The second polls a FIFO every millisecond and leaves a note in an atomic
 * flag for the test to read.
 */
#include "Waits.h"

#include <QByteArray>
#include <QFile>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>
struct Deadline::Watch {
    std::mutex mutex;
    std::condition_variable ended;
    bool over = false;
    std::thread thread;
};

Deadline::Deadline(const char *what, int seconds) : m_watch(std::make_unique<Watch>())
{
    Watch *w = m_watch.get();
    // Only the pointer `what` is captured, so the string must live as long as this object.
    w->thread = std::thread([w, what, seconds] {
        std::unique_lock lock(w->mutex);
        // The predicate is tested before sleeping, so an `over` set before this thread gets here
        // is not missed.
        if (w->ended.wait_for(lock, std::chrono::seconds(seconds), [w] { return w->over; }))
            return;
        const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::fprintf(stderr, "Failure in %s.%s: %s still not over after %d s\n",
                     test ? test->test_suite_name() : "?", test ? test->name() : "?", what,
                     seconds);
        std::fflush(stderr);
        // _Exit runs no destructors, which could wait for the stuck threads, and need not flush
        // stdio, hence the fflush.
        std::_Exit(1);
    });
}

Deadline::~Deadline()
{
    {
        const std::lock_guard lock(m_watch->mutex);
        m_watch->over = true;
    }
    m_watch->ended.notify_all();
    m_watch->thread.join();
}

struct FifoWatch::Watch {
    QByteArray path;
    std::atomic<bool> stop{false};
    std::atomic<bool> reader{false};
    std::thread thread;
};

FifoWatch::FifoWatch(const QString &path) : m_watch(std::make_unique<Watch>())
{
    Watch *w = m_watch.get();
    w->path = QFile::encodeName(path);
    // Opening a FIFO for writing without waiting succeeds only while someone has it open for
    // reading (a reader waiting for a writer included).
    w->thread = std::thread([w] {
        while (!w->stop.load()) {
            const int fd = ::open(w->path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                w->reader = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
}

FifoWatch::~FifoWatch()
{
    m_watch->stop = true;
    m_watch->thread.join();
}

bool FifoWatch::readerCameIn() const { return m_watch->reader.load(); }
