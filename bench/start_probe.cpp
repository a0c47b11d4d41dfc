// Linked into the benchmark builds of a program: once the watched window has painted itself on
// the screen for the first time, writes one line to the standard output and ends the process:
// "dipinta", the processor time the process has used until then, in milliseconds (on a busy
// machine the time from the start also holds the waits for a free processor; this does not),
// and the size of the window painted, "<width>x<height>" (so that the yardstick is a window of
// the same size).
//
// A window's first paint happens while its native window handles its first expose event (the
// whole widget tree is drawn into the backing store and flushed to the screen there), so the
// probe lets that event through first and then checks that the window really painted.
// With QV_START_LIBRARIES set in its environment it then lists, one a line, the shared
// libraries the process has mapped at that moment.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QSet>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

void listLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return;
    QSet<QByteArray> seen;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        const QByteArray path = slash < 0 ? QByteArray() : line.mid(slash);
        if (path.contains(".so") && !seen.contains(path)) {
            seen.insert(path);
            std::printf("%s\n", path.constData());
        }
    }
}

class Probe : public QObject
{
public:
    explicit Probe(QWidget *window) : m_window(window)
    {
        window->installEventFilter(this);
        window->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window) {
            if (event->type() == QEvent::Paint)
                m_painted = true;
            return false;
        }
        if (event->type() != QEvent::Expose || m_inside)
            return false;
        m_inside = true;
        QCoreApplication::sendEvent(watched, event);
        m_inside = false;
        if (m_painted) {
            timespec cpu{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
            std::printf("dipinta %.3f %dx%d\n",
                        double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6, m_window->width(),
                        m_window->height());
            if (qEnvironmentVariableIsSet("QV_START_LIBRARIES"))
                listLibraries();
            std::fflush(stdout);
            _exit(0);
        }
        return true; // handled above
    }

private:
    QWidget *m_window;
    bool m_painted = false;
    bool m_inside = false;
};

} // namespace

void startProbe(QWidget *window)
{
    window->winId(); // the native window whose first expose paints it
    new Probe(window);
}
