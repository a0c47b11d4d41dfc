#include "contacts/TfrmClienti.h"
#include "contacts/TfrmFornitori.h"
#include "contracts/TfrmContratto.h"
#include "documents/editor/TfrmDDT.h"
#include "documents/editor/TfrmFatture.h"
#include "documents/editor/TfrmMenuDDT.h"
#include "documents/editor/TfrmMenuFatture.h"
#include "documents/editor/TfrmMenuPreventivi.h"
#include "documents/editor/TfrmPreventivi.h"
#include "schedule/TfrmScadenzario.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmCambiaPassword.h"
#include "shell/TfrmPassword.h"
#include "warehouse/TfrmMagazzino.h"
#include "warehouse/TfrmMenuRiepilogo.h"
#include "worksheets/TfrmLavoro.h"
#include "worksheets/TfrmMenuLavoro.h"
#include "worksheets/TfrmMenuRiepCosti.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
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

    // The windows shown through their global instances, created in the program's fixed order:
    // the login window first (the main window), the start screen second. Every dialog, picker,
    // list and print window is created by its caller.
    frmPassword = new TfrmPassword;
    frmAvvio = new TfrmAvvio;
    AreaWindow::setStartScreen(frmAvvio);
    frmCambiaPassword = new TfrmCambiaPassword;
    frmClienti = new TfrmClienti;
    frmContratto = new TfrmContratto;
    // The work-sheet year chooser opens the work-sheet window or the income summary.
    frmMenuLavoro = new TfrmMenuLavoro(new TfrmLavoro, new TfrmMenuRiepCosti);
    frmScadenzario = new TfrmScadenzario;
    frmMagazzino = new TfrmMagazzino;
    frmFornitori = new TfrmFornitori;
    frmMenuRiepilogo = new TfrmMenuRiepilogo;
    frmDDT = new TfrmDDT;
    frmMenuDDT = new TfrmMenuDDT;
    frmMenuFatture = new TfrmMenuFatture;
    frmMenuPreventivi = new TfrmMenuPreventivi;
    frmPreventivi = new TfrmPreventivi;
    frmFatture = new TfrmFatture;

    frmPassword->show();
    return app.exec();
}
