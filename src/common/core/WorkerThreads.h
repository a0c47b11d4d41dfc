#pragma once
// The program's threads for work cut into parts (a summary of a busy year, an export of a large
// archive, a list or a search read in parts): made once, when work first needs one, and kept,
// since making a thread costs as much as a good part of the work itself.
//
// What runs on several threads at once, and so may touch only what each part owns (its own
// lines, totals or buffer, its own range of records) or what every thread only reads (the
// archive's file through RecordFile::readRange, the criteria, the layout):
// the parts given to run() (SearchRule::selects, ListLineLayout::appendTo, the summaries' part
// functions, the readers of forEachRecordIn over a record range).
// Nothing run here may touch a widget, show a box or use the program's services (message seam,
// settings, clock): those belong to the thread of the windows.
//
// A worker that cannot be started (the system has no thread left to give) is no failure: its
// share of the work runs on the calling thread, with the same results.
#include <QtGlobal>

#include <functional>
#include <memory>

namespace WorkerThreads {

class Pool; // the worker threads and the work handed to them

// The threads work can be spread over, the calling one included (at most 8).
int count();
// How many parts `items` items of work are cut into: four a thread, so that the threads free at
// the moment share the work evenly (the calling one may be busy elsewhere, e.g. making the window
// the work is for), and none of fewer than 512 items; at least one.
int partsFor(qint64 items);
// Runs work(0) ... work(parts - 1) side by side and returns once every part has ended. The
// calling thread takes parts too, so the work ends even when every worker is busy or none could
// be started (work started from a worker included). `work` is called on several threads at once,
// each call with a part of its own. An exception thrown by a part is thrown again here, once all
// have ended (the first in part order).
void run(int parts, const std::function<void(int part)> &work);

// For the tests: while a test runs, a wait of run() that lasts longer than
// `seconds` ends the program with a message naming it, instead of hanging (0: no limit, the
// default).
void setWaitLimit(int seconds);

// For the tests: while one lives, work goes to threads of its own, of which only the first
// `threads` start; starting any further one fails as when the system has none left
// (std::system_error). Its threads end when it goes. Made and ended with no work running.
class StartLimit
{
public:
    explicit StartLimit(int threads);
    ~StartLimit();
    StartLimit(const StartLimit &) = delete;
    StartLimit &operator=(const StartLimit &) = delete;
    // How many starts failed while it lived.
    int failedStarts() const;

private:
    Pool *m_previous;
    std::unique_ptr<Pool> m_pool;
};

} // namespace WorkerThreads
