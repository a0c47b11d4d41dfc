#include "app/ProgramWindows.h"
#include "common/kit/KeyNavigation.h"
#include "common/kit/OneLineEdits.h"
#include "common/kit/WindowRules.h"
#include "common/seams/Messages.h"
#include "shell/ProgramInstance.h"
#include "shell/TfrmPassword.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

namespace {

// Runs `later` once `window` has painted itself for the first time: what it does does not
// delay the first window on the screen.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget *window, std::function<void()> later)
        : QObject(window), m_later(std::move(later))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, parent(), m_later);
        }
        return false;
    }

private:
    std::function<void()> m_later;
};

void afterFirstPaint(QWidget *window, std::function<void()> later)
{
    new AfterFirstPaint(window, std::move(later));
}

} // namespace

int main(int argc, char *argv[])
{
    // A size limit or a full quota must fail a write with an error the windows report, not
    // end the program in the middle of a save.
    ProgramInstance::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    // The program ends through the login window's "Esci" or by closing the start screen; a
    // moment with every window hidden (an area opening, a dialog closing) is no reason to quit.
    app.setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // Qt's own texts in Italian (the buttons of the message boxes): needed by the first box, not
    // by the login window, so loaded once that window is on the screen.
    QTranslator qtTranslator;
    auto translateQt = [&app, &qtTranslator] {
        if (qtTranslator.isEmpty() &&
            qtTranslator.load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                              QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            app.installTranslator(&qtTranslator);
    };

    // One copy at a time on one program folder: a second copy says so and does not open.
    ProgramInstance::FolderLock folderLock;
    if (!folderLock.acquire()) {
        translateQt();
        Msg::warning(folderLock.refusal());
        return 1;
    }

    // Every window answers the keyboard the same way: Return on buttons and list rows, F4,
    // Escape, the focus frame on buttons.
    KeyNavigation::install();
    // Every one-line edit holds one line: a line break pasted or dropped into it is a blank.
    OneLineEdits::install();
    // Long values read from their beginning, the cursor comes back where it was left, "Guida"
    // and "Esci" carry their pictures.
    WindowRules::install();

    // The login window (the main window) is made first; the start screen second, as soon as
    // the login window is on the screen (or when the password opens it, whichever comes first).
    const auto [frmPassword, frmAvvio] = ProgramWindows::build();
    afterFirstPaint(frmPassword, [translateQt, frmAvvio] {
        translateQt();
        frmAvvio();
    });

#ifdef QUORVANA_START_PROBE
    // The start-up benchmark's build of this program ends as soon as the login window shows.
    void startProbe(QWidget * window);
    startProbe(frmPassword);
#endif
    frmPassword->show();
    return app.exec();
}
