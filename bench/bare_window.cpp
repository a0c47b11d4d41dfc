// The yardstick of the start-up benchmark: a bare Qt window, shown and probed the way the
// program shows its login window; with the argument "testo" the window holds one line of text,
// so that the fonts are loaded as for any window that shows a word.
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
    startProbe(window);
    window->show();
    return app.exec();
}
