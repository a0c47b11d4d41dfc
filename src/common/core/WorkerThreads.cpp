#include "common/core/WorkerThreads.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <exception>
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

} // namespace

int count() { return std::clamp(QThread::idealThreadCount(), 1, kMost); }

void run(int parts, const std::function<void(int part)> &work)
{
    if (parts <= 0)
        return;
    std::vector<std::exception_ptr> failures(static_cast<size_t>(parts));
    auto part = [&](int p) {
        try {
            work(p);
        } catch (...) {
            failures[size_t(p)] = std::current_exception();
        }
    };
    QSemaphore done;
    int started = 0;
    if (parts > 1 && count() > 1) {
        for (int p = 1; p < parts; ++p, ++started) {
            try {
                pool().start([&part, &done, p] {
                    part(p);
                    done.release();
                });
            } catch (...) { // no room for the task: the parts left run here
                break;
            }
        }
    }
    part(0);
    for (int p = 1 + started; p < parts; ++p)
        part(p);
    done.acquire(started);
    for (const std::exception_ptr &failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

} // namespace WorkerThreads
