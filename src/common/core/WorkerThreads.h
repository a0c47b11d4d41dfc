#pragma once
// The program's threads for work cut into parts (a summary of a busy year, an export of a large
// archive): made once, at the first such work, and kept, since making a thread costs as much as
// a good part of the work itself.
#include <QtGlobal>

#include <functional>
#include <memory>

namespace WorkerThreads {

// The threads work can be spread over, the calling one included (at most 8).
int count();
// How many parts `items` items of work are cut into: four a thread, so that the threads free at
// the moment share the work evenly (the calling one may be busy elsewhere, e.g. making the window
// the work is for), and none of fewer than 512 items; at least one.
int partsFor(qint64 items);
// Runs work(0) ... work(parts - 1) side by side and returns once every part has ended. The
// calling thread takes parts too, so the work ends even when every worker is busy (work started
// from a worker included). An exception thrown by a part is thrown again here, once all have
// ended (the first in part order).
void run(int parts, const std::function<void(int part)> &work);

// Work started on a worker thread and waited for later: what a window needs while it is being
// made and shown.
class Job
{
public:
    Job() = default;
    explicit Job(std::function<void()> work);
    Job(Job &&) = default;
    Job &operator=(Job &&other);
    ~Job();
    bool started() const { return bool(m_state); }
    // Waits until the work has ended (doing it here if no worker has begun it, and taking parts
    // of a run() the work is in meanwhile) and throws again what it threw. The job is then no
    // longer started.
    void wait();

    struct State; // the work and how far it is, shared with the worker doing it

private:
    std::shared_ptr<State> m_state;
};

} // namespace WorkerThreads
