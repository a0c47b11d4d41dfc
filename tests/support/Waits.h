#pragma once
// Waits in tests that end, whatever happens: a watchdog for a test waiting on threads, and a
// watch on a FIFO that lets a reader stuck on it go.
#include <QString>

#include <memory>

// While it lives, a watchdog ends the test program with a message naming `what` once `seconds`
// have passed: a test that waits for threads it started fails instead of hanging.
class Deadline
{
public:
    explicit Deadline(const char *what, int seconds = 120);
    ~Deadline();
    Deadline(const Deadline &) = delete;
    Deadline &operator=(const Deadline &) = delete;

private:
    struct Watch;
    std::unique_ptr<Watch> m_watch;
};

// Watches a FIFO while it lives: should anyone open it for reading (and so wait there for a
// writer for good), the watch opens it for writing, which lets the reader go on, and notes it.
class FifoWatch
{
public:
    explicit FifoWatch(const QString &path);
    ~FifoWatch();
    FifoWatch(const FifoWatch &) = delete;
    FifoWatch &operator=(const FifoWatch &) = delete;
    // Whether a reader opened the FIFO so far.
    bool readerCameIn() const;

private:
    struct Watch;
    std::unique_ptr<Watch> m_watch;
};
