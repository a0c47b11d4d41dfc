// The yardstick of the start-up benchmark: a bare Qt window, shown and probed the way the
// program shows its login window; with the argument "testo" the window holds one line of text,
// so that the fonts are loaded as for any window that shows a word. An argument
// "<width>x<height>" gives the window that size (the benchmark passes the login window's, so
// that both fill and flush the same pixels); without one it has the size Qt gives a new window,
// which depends on its contents and the platform.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

void startProbe(QWidget *window);

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    auto *window = new QWidget;
    if (app.arguments().contains(QStringLiteral("testo")))
        (new QVBoxLayout(window))->addWidget(new QLabel(QStringLiteral("Quorvana")));
    for (const QString &argument : app.arguments()) {
        const QStringList sides = argument.split(u'x');
        bool wide = false, high = false;
        const int width = sides.size() == 2 ? sides.at(0).toInt(&wide) : 0;
        const int height = sides.size() == 2 ? sides.at(1).toInt(&high) : 0;
        if (wide && high && width > 0 && height > 0)
            window->resize(width, height);
    }
    startProbe(window);
    window->show();
    return app.exec();
}
