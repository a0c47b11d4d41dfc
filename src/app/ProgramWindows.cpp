#include "app/ProgramWindows.h"

#include "common/dialogs/YearChooser.h"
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

#include <QPointer>
#include <memory>

namespace {

// A window made on the first call, set up by `setup`, and the same window on every later call.
template <typename Window> WindowFactory once(std::function<void(Window *)> setup = {})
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

} // namespace

namespace ProgramWindows {

Made build()
{
    auto *frmPassword = new TfrmPassword;
    const WindowFactory frmAvvio = once<TfrmAvvio>([](TfrmAvvio *w) {
        AreaWindow::setStartScreen(w);
        w->setAreas(areaWindows());
    });
    frmPassword->setNextWindows(frmAvvio, once<TfrmCambiaPassword>([frmPassword](auto *w) {
                                    QObject::connect(w, &TfrmCambiaPassword::closed, frmPassword,
                                                     &TfrmPassword::comeBack);
                                }));
    // The income chart, reached from the invoice year chooser's chart button.
    YearChooser::setStatisticsWindow(once<TfrmStatistiche>());
    return {frmPassword, frmAvvio};
}

} // namespace ProgramWindows
