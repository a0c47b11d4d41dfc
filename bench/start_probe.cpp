// Linked into the benchmark builds of a program: when the watched window is first exposed,
// writes one line to the standard output and ends the process at once.
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

namespace {
class Probe : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Expose) {
            std::fputs("esposta\n", stdout);
            std::fflush(stdout);
            _exit(0);
        }
        return false;
    }
};
} // namespace

void startProbe(QWidget *window)
{
    window->winId(); // the native window whose expose is awaited
    window->windowHandle()->installEventFilter(new Probe);
}
