#include "common/core/WorkerThreads.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <vector>

namespace WorkerThreads {

namespace {

constexpr int kMost = 8;

// A pool of its own: Qt's global pool is left to the painting, and these threads never expire.
QThreadPool &pool()
{
    static QThreadPool *threads = [] {
        auto *p = new QThreadPool;
        p->setExpiryTimeout(-1);
        p->setMaxThreadCount(count() - 1);
        return p;
    }();
    return *threads;
}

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
            done.release();
        }
    }
    bool partsLeft() const { return next.load() < parts; }
    const int parts;
    const std::function<void(int)> *work; // valid while a part is left: run() waits for all
    std::vector<std::exception_ptr> failures;
    std::atomic<int> next{0};
    QSemaphore done;
};

// Hands `task` to a worker; false when none can be had.
bool onWorker(std::function<void()> task)
{
    if (count() < 2)
        return false;
    try {
        pool().start(std::move(task));
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

struct Job::State {
    std::function<void()> work;
    std::atomic<bool> taken{false};
    std::exception_ptr failure;
    QSemaphore done;
    // The run the work is in at the moment, if any: a thread waiting for the job takes its
    // parts instead of sleeping.
    std::mutex runMutex;
    std::shared_ptr<Batch> run;
    // Runs the work unless another thread has taken it.
    void take();
};

namespace {
// The job whose work this thread is doing, if any.
thread_local Job::State *t_job = nullptr;
} // namespace

void Job::State::take()
{
    if (taken.exchange(true))
        return;
    Job::State *const outer = std::exchange(t_job, this);
    try {
        work();
    } catch (...) {
        failure = std::current_exception();
    }
    t_job = outer;
    done.release();
}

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
    // Made known to whoever waits for the job this run is part of, before any part starts.
    Job::State *job = t_job;
    if (job) {
        const std::lock_guard<std::mutex> lock(job->runMutex);
        if (job->run)
            job = nullptr; // a run inside a part of another: the outer one is shared
        else
            job->run = batch;
    }
    for (int k = 1; k < std::min(parts, count()); ++k)
        if (!onWorker([batch] { batch->take(); }))
            break;
    batch->take();
    batch->done.acquire(parts);
    if (job) {
        const std::lock_guard<std::mutex> lock(job->runMutex);
        job->run.reset();
    }
    for (const std::exception_ptr &failure : batch->failures)
        if (failure)
            std::rethrow_exception(failure);
}

Job::Job(std::function<void()> work) : m_state(std::make_shared<State>())
{
    m_state->work = std::move(work);
    onWorker([state = m_state] { state->take(); });
}

Job &Job::operator=(Job &&other)
{
    if (this != &other) {
        if (m_state) {
            try {
                wait();
            } catch (...) { // a failure nobody asks for any more
            }
        }
        m_state = std::move(other.m_state);
    }
    return *this;
}

Job::~Job()
{
    if (!m_state)
        return;
    try {
        wait();
    } catch (...) { // a failure nobody asks for any more
    }
}

void Job::wait()
{
    if (!m_state)
        return;
    const std::shared_ptr<State> state = std::move(m_state);
    state->take();
    // While the work runs, this thread takes parts of the run it is in.
    while (!state->done.tryAcquire()) {
        std::shared_ptr<Batch> batch;
        {
            const std::lock_guard<std::mutex> lock(state->runMutex);
            batch = state->run;
        }
        if (!batch || !batch->partsLeft()) {
            state->done.acquire();
            break;
        }
        batch->take();
    }
    if (state->failure)
        std::rethrow_exception(state->failure);
}

} // namespace WorkerThreads
