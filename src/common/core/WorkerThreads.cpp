#include "common/core/WorkerThreads.h"

#include "common/core/FailureLog.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace WorkerThreads {

namespace {

constexpr int kMost = 8;

std::atomic<int> g_waitLimit{0};

// A count that threads wait to reach. Made of the standard library's lock and condition, which
// the thread sanitizer follows (Qt's semaphore waits on the system's futex directly, out of its
// sight, so that everything handed over through one would look unguarded).
class Count
{
public:
    void add()
    {
        const std::lock_guard lock(m_mutex);
        ++m_n;
        m_changed.notify_all();
    }
    // Waits until n are there, and takes them.
    void take(int n, const char *what)
    {
        std::unique_lock lock(m_mutex);
        const auto reached = [&] { return m_n >= n; };
        const int limit = g_waitLimit.load();
        if (limit <= 0)
            m_changed.wait(lock, reached);
        else if (!m_changed.wait_for(lock, std::chrono::seconds(limit), reached))
            qFatal("WorkerThreads: %s not ended after %d s", what, limit);
        m_n -= n;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_n = 0;
};

// The parts of one run. Each thread takes the next part no one has taken, until none is left;
// the workers that come too late find nothing to take.
struct Batch {
    Batch(int parts, const std::function<void(int)> &work)
        : parts(parts), work(&work), failures(static_cast<size_t>(parts))
    {
    }
    void take()
    {
        for (int p; (p = next.fetch_add(1)) < parts;) {
            try {
                (*work)(p);
            } catch (...) {
                failures[size_t(p)] = std::current_exception();
            }
            done.add();
        }
    }
    const int parts;
    const std::function<void(int)> *work; // valid while a part is left: run() waits for all
    std::vector<std::exception_ptr> failures;
    std::atomic<int> next{0};
    Count done;
};

} // namespace

// Threads that take the work handed to them in turn, started one by one as work finds every
// thread busy, up to `most`. A thread the system cannot give is no error while another is
// there to take the work.
class Pool
{
public:
    // `startable`: how many threads may start before the next start fails (-1: no such limit).
    Pool(int most, int startable) : m_most(most), m_startable(startable) {}
    ~Pool()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread &t : m_threads)
            t.join();
    }
    // Hands `task` to a thread; false when there is none.
    bool hand(std::function<void()> task)
    {
        std::unique_lock lock(m_mutex);
        if (m_idle <= qsizetype(m_tasks.size()) && int(m_threads.size()) < m_most) {
            try {
                start();
            } catch (const std::system_error &) {
                ++m_failedStarts;
                if (m_threads.empty())
                    return false;
            }
        }
        m_tasks.push_back(std::move(task));
        lock.unlock();
        m_wake.notify_one();
        return true;
    }
    int failedStarts()
    {
        const std::lock_guard lock(m_mutex);
        return m_failedStarts;
    }

private:
    void start()
    {
        if (m_startable >= 0 && int(m_threads.size()) >= m_startable)
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                    "no thread left");
        m_threads.emplace_back([this] { serve(); });
    }
    void serve()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            ++m_idle;
            m_wake.wait(lock, [this] { return m_stop || !m_tasks.empty(); });
            --m_idle;
            if (m_stop)
                return;
            std::function<void()> task = std::move(m_tasks.front());
            m_tasks.pop_front();
            lock.unlock();
            task();
            task = nullptr; // what it holds goes now, not when the next task comes
            lock.lock();
        }
    }

    const int m_most;
    const int m_startable;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    std::vector<std::thread> m_threads;
    qsizetype m_idle = 0;
    int m_failedStarts = 0;
    bool m_stop = false;
};

namespace {

std::atomic<Pool *> g_limited{nullptr};

// The threads are the program's for good: never ended, so that no work is cut short at exit.
Pool &pool()
{
    if (Pool *limited = g_limited.load())
        return *limited;
    static Pool *const threads = new Pool(count() - 1, -1);
    return *threads;
}

// Hands `task` to a worker; false when none can be had.
bool onWorker(std::function<void()> task)
{
    if (count() < 2)
        return false;
    try {
        return pool().hand(std::move(task));
    } catch (...) {
        // The part is then done on the calling thread.
        FailureLog::caught(QStringLiteral("start a worker thread"));
        return false;
    }
}

} // namespace

int count() { return std::clamp(QThread::idealThreadCount(), 1, kMost); }

int partsFor(qint64 items)
{
    constexpr qint64 kLeastPart = 512;
    constexpr int kPartsPerThread = 4;
    return int(std::clamp<qint64>(items / kLeastPart, 1, qint64(kPartsPerThread) * count()));
}

void run(int parts, const std::function<void(int part)> &work)
{
    if (parts <= 0)
        return;
    const auto batch = std::make_shared<Batch>(parts, work);
    for (int k = 1; k < std::min(parts, count()); ++k)
        if (!onWorker([batch] { batch->take(); }))
            break;
    batch->take();
    batch->done.take(parts, "the parts of a run");
    // The failures are taken out here: a worker may drop the batch last, and the thread
    // sanitizer does not see the count the C++ runtime keeps of an exception's holders (freeing
    // it there would look unguarded against the caller's reading it).
    const std::vector<std::exception_ptr> failures = std::move(batch->failures);
    for (const std::exception_ptr &failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

void setWaitLimit(int seconds) { g_waitLimit = std::max(0, seconds); }

StartLimit::StartLimit(int threads)
    : m_previous(g_limited.load()), m_pool(std::make_unique<Pool>(count() - 1, threads))
{
    g_limited = m_pool.get();
}

StartLimit::~StartLimit() { g_limited = m_previous; }

int StartLimit::failedStarts() const { return m_pool->failedStarts(); }

} // namespace WorkerThreads
