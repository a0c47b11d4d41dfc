#pragma once
// What the list and export benchmarks share: archives of realistic size written once, the
// baseline they are compared with, a wait for what the user sees, and memory peaks.
#include "common/core/Record.h"
#include "common/core/RecordFile.h"
#include "common/kit/ListLineView.h"
#include "common/seams/Messages.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QWidget>

#include <cstring>
#include <unistd.h>

namespace Bench {

// Puts an archive just written on the disk, before anything is timed: while the system still
// writes a fresh archive out, reading it costs up to three times as much, and a ratio to that
// read says more about the disk than about the program.
inline void onDisk(QFile &f)
{
    f.flush();
    ::fsync(f.handle());
}

// Writes `count` records of the layout, every field filled, into path, on the disk; `fill` then
// sets the fields that the benchmark looks at.
template <typename Fill>
void writeArchive(const QString &path, const RecordLayout &l, int count, Fill fill)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    Record r(l);
    for (int i = 0; i < count; ++i) {
        for (int fi = 0; fi < l.fieldCount(); ++fi)
            r.setText(fi, QStringLiteral("Campo %1 n. %2").arg(fi).arg(i));
        fill(r, i);
        f.write(r.bytes());
    }
    onDisk(f);
}

// The lines of a list window's list, counted, not copied out: many thousands of strings made
// and freed between two timed rounds leave the memory allocator in a state that changes the next
// round's time.
inline int lineCount(const QWidget *window)
{
    return window->findChild<ListLineView *>(QStringLiteral("lstRecords"))->count();
}

// The baseline: the archive read into memory with one read, into a buffer the process has
// already touched, from a file the system already holds in memory. It measures the copy of
// the archive's bytes, the same on any machine, not the page faults of a fresh buffer.
class ArchiveRead
{
public:
    explicit ArchiveRead(const QString &path) : m_path(path)
    {
        m_buffer.resize(QFile(path).size());
        std::memset(m_buffer.data(), 0, size_t(m_buffer.size()));
        once(); // into the system's cache
    }
    void once()
    {
        QFile f(m_path);
        f.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        f.read(m_buffer.data(), m_buffer.size());
    }
    qint64 bytes() const { return m_buffer.size(); }

private:
    QString m_path;
    QByteArray m_buffer;
};

// Processes events until the event loop is idle, the window's changes laid out and painted:
// what the user waits for. The paints the window makes by itself are what is timed; a window
// that painted nothing by then (nothing changed on the screen) is painted once, so that every
// measure ends with the window on the screen.
inline void untilIdle(QWidget *window)
{
    struct Paints : QObject {
        QWidget *window = nullptr;
        bool painted = false;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && watched->isWidgetType() &&
                static_cast<QWidget *>(watched)->window() == window)
                painted = true;
            return false;
        }
    } paints;
    paints.window = window;
    QApplication::instance()->installEventFilter(&paints);
    for (int quiet = 0; quiet < 3;) {
        QApplication::sendPostedEvents();
        if (QApplication::instance()->eventDispatcher()->processEvents(QEventLoop::AllEvents))
            quiet = 0;
        else
            ++quiet;
    }
    QApplication::instance()->removeEventFilter(&paints);
    if (!paints.painted)
        window->repaint();
}

// Answers every question with Yes except "open the file?" (No), and shows nothing.
class QuietMessages : public MessageSink
{
public:
    int shown = 0;
    MsgAnswer show(MsgKind, const QString &, const QString &text, MsgButtons) override
    {
        ++shown;
        return text.contains(QStringLiteral("aprire il file")) ? MsgAnswer::No : MsgAnswer::Yes;
    }
};

// The resident memory now, and the peak since the last reset (Linux), in bytes.
inline qint64 statusBytes(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(std::strlen(key))).trimmed().split(' ').first().toLongLong() * 1024;
    return 0;
}
inline void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

} // namespace Bench
