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
#include "warehouse/TfrmMagazzino.h"
#include "warehouse/TfrmMenuRiepilogo.h"
#include "worksheets/TfrmMenuLavoro.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTranslator);

    // The windows shown through their global instances, created in the program's fixed order;
    // every dialog, picker, list and print window is created by its caller.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral(" Rudadava Quorvana 3.0"));
    window.resize(800, 600);
    AreaWindow::setStartScreen(&window);

    frmClienti = new TfrmClienti;
    frmContratto = new TfrmContratto;
    frmMenuLavoro = new TfrmMenuLavoro;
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

    window.show();
    return app.exec();
}
