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
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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
        Msg::warning(ProgramInstance::kFolderInUse);
        return 1;
    }

    // The windows the program shows by itself, created in its fixed order: the login window
    // first (the main window), the start screen second, then the areas. They live for the whole
    // run; this is the one place that knows them and hands each the windows it leads to. Every
    // dialog, picker, list and print window is created by its caller and writes to it.
    auto *frmPassword = new TfrmPassword;
    auto *frmAvvio = new TfrmAvvio;
    AreaWindow::setStartScreen(frmAvvio);
    auto *frmCambiaPassword = new TfrmCambiaPassword;
    auto *frmClienti = new TfrmClienti;
    auto *frmContratto = new TfrmContratto;
    auto *frmMenuLavoro = new TfrmMenuLavoro;
    auto *frmScadenzario = new TfrmScadenzario;
    auto *frmMagazzino = new TfrmMagazzino;
    auto *frmFornitori = new TfrmFornitori;
    auto *frmMenuRiepilogo = new TfrmMenuRiepilogo;
    auto *frmDDT = new TfrmDDT;
    auto *frmMenuDDT = new TfrmMenuDDT;
    auto *frmMenuFatture = new TfrmMenuFatture;
    auto *frmMenuPreventivi = new TfrmMenuPreventivi;
    auto *frmPreventivi = new TfrmPreventivi;
    auto *frmFatture = new TfrmFatture;

    frmPassword->setNextWindows(frmAvvio, frmCambiaPassword);
    frmCambiaPassword->setLoginWindow(frmPassword);
    frmAvvio->setAreas({frmClienti, frmFornitori, frmMagazzino, frmMenuRiepilogo, frmMenuFatture,
                        frmMenuPreventivi, frmMenuDDT, frmMenuLavoro, frmContratto,
                        frmScadenzario});
    frmMenuFatture->setWindow(0, frmFatture);
    frmMenuPreventivi->setWindow(0, frmPreventivi);
    frmMenuDDT->setWindow(0, frmDDT);
    // The income chart, reached from the invoice year chooser's chart button.
    auto *frmStatistiche = new TfrmStatistiche;
    YearChooser::setStatisticsWindow([frmStatistiche] { return frmStatistiche; });
    // The work-sheet year chooser opens the work-sheet window or the income summary.
    frmMenuLavoro->setWindow(0, new TfrmLavoro);
    frmMenuLavoro->setWindow(1, new TfrmMenuRiepCosti);

    frmPassword->show();
    return app.exec();
}
