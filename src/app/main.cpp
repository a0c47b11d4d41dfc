#include "common/YearChooser.h"
#include "contacts/TfrmClienti.h"
#include "contacts/TfrmFornitori.h"
#include "contracts/TfrmContratto.h"
#include "documents/editor/TfrmDDT.h"
#include "documents/editor/TfrmFatture.h"
#include "documents/editor/TfrmMenuDDT.h"
#include "documents/editor/TfrmMenuFatture.h"
#include "documents/editor/TfrmMenuPreventivi.h"
#include "documents/editor/TfrmPreventivi.h"
#include "documents/lists/TfrmStatistiche.h"
#include "schedule/TfrmScadenzario.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmCambiaPassword.h"
#include "shell/TfrmPassword.h"
#include "warehouse/TfrmMagazzino.h"
#include "warehouse/TfrmMenuRiepilogo.h"
#include "worksheets/TfrmLavoro.h"
#include "worksheets/TfrmMenuLavoro.h"
#include "worksheets/TfrmMenuRiepCosti.h"

#include "common/ProgramInstance.h"
#include "common/Services.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// A window made on the first call, set up by `setup`, and the same window on every later call.
template <typename Window>
WindowFactory once(std::function<void(Window *)> setup = {})
{
    auto made = std::make_shared<QPointer<Window>>();
    return [made, setup = std::move(setup)]() -> QWidget * {
        if (!*made) {
            *made = new Window;
            if (setup)
                setup(made->data());
        }
        return made->data();
    };
}

// The area windows of the start screen's pictures, each made when first opened.
StartScreenAreaFactories areaWindows()
{
    return {
        .clienti = once<TfrmClienti>(),
        .fornitori = once<TfrmFornitori>(),
        .magazzino = once<TfrmMagazzino>(),
        .inventario = once<TfrmMenuRiepilogo>(),
        .fatture = once<TfrmMenuFatture>([](auto *w) { w->setWindow(0, once<TfrmFatture>()); }),
        .preventivi =
            once<TfrmMenuPreventivi>([](auto *w) { w->setWindow(0, once<TfrmPreventivi>()); }),
        .ddt = once<TfrmMenuDDT>([](auto *w) { w->setWindow(0, once<TfrmDDT>()); }),
        // The work-sheet year chooser opens the work-sheet window or the income summary.
        .interventi = once<TfrmMenuLavoro>([](auto *w) {
            w->setWindow(0, once<TfrmLavoro>());
            w->setWindow(1, once<TfrmMenuRiepCosti>());
        }),
        .contratti = once<TfrmContratto>(),
        .scadenzario = once<TfrmScadenzario>(),
    };
}

// Calls `make` once `window` has painted itself for the first time: what it makes does not
// delay the first window on the screen.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget *window, WindowFactory make) : QObject(window), m_make(std::move(make))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, parent(), [make = m_make] { make(); });
        }
        return false;
    }

private:
    WindowFactory m_make;
};

void afterFirstPaint(QWidget *window, WindowFactory make)
{
    new AfterFirstPaint(window, std::move(make));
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
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTranslator);

    // One copy at a time on one program folder: a second copy says so and does not open.
    ProgramInstance::FolderLock folderLock;
    if (!folderLock.acquire()) {
        Msg::warning(folderLock.refusal());
        return 1;
    }

    // The windows the program shows by itself. The login window (the main window) is made
    // first; the start screen second, as soon as the login window is on the screen (or when the
    // password opens it, whichever comes first); every other one is made the first time it is
    // opened. All then live for the whole run. This is the one place that knows them and hands
    // each window the ones it leads to. Every dialog, picker, list and print window is created
    // by its caller and writes to it.
    auto *frmPassword = new TfrmPassword;
    const WindowFactory frmAvvio = once<TfrmAvvio>([](TfrmAvvio *w) {
        AreaWindow::setStartScreen(w);
        w->setAreas(areaWindows());
    });
    frmPassword->setNextWindows(frmAvvio, once<TfrmCambiaPassword>([frmPassword](auto *w) {
                                    w->setLoginWindow(frmPassword);
                                }));
    // The income chart, reached from the invoice year chooser's chart button.
    YearChooser::setStatisticsWindow(once<TfrmStatistiche>());
    afterFirstPaint(frmPassword, frmAvvio);

#ifdef QUORVANA_START_PROBE
    // The start-up benchmark's build of this program ends as soon as the login window shows.
    void startProbe(QWidget *window);
    startProbe(frmPassword);
#endif
    frmPassword->show();
    return app.exec();
}
