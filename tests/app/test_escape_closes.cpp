// Escape closes every dialog and every chooser as its "Chiudi", "Annulla" or "Esci" would,
// whichever of its controls has the focus: the digit fields and the year fields, which take
// only digits, let it pass to the window like any other field.
#include "TestSupport.h"

#include "common/core/Layouts.h"
#include "common/core/YearArchive.h"
#include "common/dialogs/TfrmAllegaCartella.h"
#include "common/dialogs/TfrmCarta.h"
#include "common/dialogs/TfrmCodFisc.h"
#include "common/dialogs/TfrmGuida.h"
#include "common/dialogs/TfrmIban.h"
#include "common/dialogs/TfrmLogo.h"
#include "common/dialogs/TfrmNumerazione.h"
#include "common/dialogs/TfrmPartitaIva.h"
#include "common/kit/KeyNavigation.h"
#include "contacts/TfrmExpClienti.h"
#include "contacts/TfrmRicontatta.h"
#include "contacts/TfrmTrovaClienti.h"
#include "contracts/ContractPrintDialog.h"
#include "documents/editor/TfrmDatiTrasporto.h"
#include "documents/editor/TfrmDatiVeicolo.h"
#include "documents/editor/TfrmImportaPreventivi.h"
#include "documents/editor/TfrmMenuDDT.h"
#include "documents/editor/TfrmMenuFatture.h"
#include "documents/editor/TfrmMenuPreventivi.h"
#include "documents/lists/TfrmRiepMensile.h"
#include "documents/lists/TfrmStatistiche.h"
#include "documents/lists/TfrmTrovaFatture.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmCambiaPassword.h"
#include "shell/TfrmInfo.h"
#include "shell/TfrmPassword.h"
#include "shell/TfrmSplash.h"
#include "warehouse/TfrmDatiPneumatici.h"
#include "warehouse/TfrmExpMagazzino.h"
#include "warehouse/TfrmGiacenza.h"
#include "warehouse/TfrmImportaMagazzino.h"
#include "warehouse/TfrmMenuRiepilogo.h"
#include "warehouse/TfrmSottoscorta.h"
#include "warehouse/TfrmTrovaMagazzino.h"
#include "worksheets/TfrmMenuLavoro.h"
#include "worksheets/TfrmMenuRiepCosti.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each window is described by a row holding a factory, the name of its closing button and an
// optional step to run once it shows. The fixture opens a window from its row, and the test body
// opens it once to count the controls Tab can reach, then once more for each of them, because a
// successful Escape uses the window up. Index i finds the same control in each new copy, as the
// controls are listed in a fixed order. A pass needs both signs: one click of the closing button
// and a window no longer visible.
struct EscapeCase {
    const char *name;
    std::function<QWidget *(const TestFolder &)> make;
    const char *closer; // the button Escape stands for
    // Run once the window shows (a search that brings the result panel).
    std::function<void(QWidget *)> prepare = nullptr;
};

// Found by googletest through argument-dependent lookup, so it has to stay in the namespace of
// EscapeCase; without it a failure would print the struct's raw bytes.
void PrintTo(const EscapeCase &c, std::ostream *os) { *os << c.name; }

// For windows built without arguments. The folder is ignored, and the caller owns the window
// returned.
template <class W> std::function<QWidget *(const TestFolder &)> make()
{
    return [](const TestFolder &) -> QWidget * { return new W; };
}

// For windows opened on the archive of one year: ".fat" gives the path of 2026.fat in the test
// folder, with "2026" as the year.
template <class W> std::function<QWidget *(const TestFolder &)> onYear(const char *extension)
{
    // Only the pointer is captured, and it is used long after onYear() returns, so the extension
    // has to be a string literal or something else that lives as long as the list.
    return [extension](const TestFolder &folder) -> QWidget * {
        return new W(YearArchive{folder.file(QStringLiteral("2026") + QLatin1String(extension)),
                                 QStringLiteral("2026")});
    };
}

// click() runs the connected slots before it returns. The window must have a btnCerca, as the
// pointer is used unchecked.
void search(QWidget *w) { w->findChild<QPushButton *>(QStringLiteral("btnCerca"))->click(); }

// Building the list makes factories and no widgets, so it does not need a QApplication yet; the
// windows come when a test calls make.
const QList<EscapeCase> &cases()
{
    static const QList<EscapeCase> list{
        // the shell
        {"login", make<TfrmPassword>(), "cmdEsci"},
        {"change_password", make<TfrmCambiaPassword>(), "cmdEsci"},
        {"information", make<TfrmInfo>(), "btnChiudi"},
        {"copyright", make<TfrmSplash>(), "btnChiudi"},
        // dialogs with digit fields
        {"stock_dialog", make<TfrmGiacenza>(), "btnChiudi"},
        {"numbering_dialog",
         [](const TestFolder &) -> QWidget * {
             return new TfrmNumerazione(nullptr, QStringLiteral("fatture"));
         },
         "btnAnnulla"},
        {"quote_import_year", make<TfrmImportaPreventivi>(), "btnClose"},
        {"item_import_criteria", make<TfrmImportaMagazzino>(), "btnAnnulla"},
        {"item_import_results", make<TfrmImportaMagazzino>(), "btnChiudi", search},
        {"card_number_check", make<TfrmCarta>(), "btnChiudi"},
        {"vat_number_check", make<TfrmPartitaIva>(), "btnChiudi"},
        {"tax_code_check", make<TfrmCodFisc>(), "btnChiudi"},
        {"iban_check", make<TfrmIban>(), "btnChiudi"},
        // the year choosers and the small choosers
        {"invoice_years", make<TfrmMenuFatture>(), "imgEsci"},
        {"quote_years", make<TfrmMenuPreventivi>(), "imgEsci"},
        {"ddt_years", make<TfrmMenuDDT>(), "imgEsci"},
        {"work_sheet_years", make<TfrmMenuLavoro>(), "imgEsci"},
        {"chart_year", make<TfrmStatistiche>(), "imgEsci"},
        {"inventory_chooser", make<TfrmMenuRiepilogo>(), "imgEsci"},
        {"income_summary_chooser", make<TfrmMenuRiepCosti>(), "btnEsci"},
        {"monthly_summary_chooser", onYear<TfrmRiepMensile>(".fat"), "icoEsci"},
        // other dialogs
        {"extra_data_dialog", make<TfrmDatiPneumatici>(), "btnAnnulla"},
        {"transport_data_dialog", make<TfrmDatiTrasporto>(), "btnAnnulla"},
        {"vehicle_data_dialog", make<TfrmDatiVeicolo>(), "btnAnnulla"},
        {"attachments_dialog", make<TfrmAllegaCartella>(), "btnAnnulla"},
        {"logo_dialog", make<TfrmLogo>(), "btnAnnulla"},
        {"help", make<TfrmGuida>(), "btnChiudi"},
        {"contract_print",
         [](const TestFolder &) -> QWidget * {
             return new TfrmStampaCon(Record(Layouts::contract()));
         },
         "btnAnnulla"},
        // search, list and export windows
        {"customer_search_criteria", make<TfrmTrovaClienti>(), "btnAnnulla"},
        {"customer_search_results", make<TfrmTrovaClienti>(), "btnChiudi", search},
        {"item_search_results", make<TfrmTrovaMagazzino>(), "btnChiudi", search},
        {"invoice_search_results",
         [](const TestFolder &folder) -> QWidget * {
             return new TfrmTrovaFatture(YearArchive{folder.file("2026.fat"), "2026"}, nullptr,
                                         nullptr);
         },
         "btnChiudi", search},
        {"recall_list", make<TfrmRicontatta>(), "btnChiudi"},
        {"minimum_stock_list", make<TfrmSottoscorta>(), "btnChiudi"},
        {"customer_export", make<TfrmExpClienti>(), "cmdEsci"},
        {"item_export", make<TfrmExpMagazzino>(), "cmdEsci"},
    };
    return list;
}

// The controls of a shown window the focus can reach, in a fixed order.
QList<QWidget *> focusable(QWidget *window)
{
    QList<QWidget *> out;
    // The window() comparison leaves out controls of child windows. A control with a focus proxy
    // is skipped because setFocus() on it would land on the proxy. Results hidden until a search
    // has run are not counted, which is why open() prepares the window first.
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->window() == window && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            out << w;
    return out;
}

class EscapeCloses : public ::testing::TestWithParam<EscapeCase>
{
protected:
    void SetUp() override
    {
        KeyNavigation::install();
        // The handler is static and outlives the test, so TearDown() takes this empty one away
        // again.
        TfrmAvvio::setEndProgramHandler([] {});
    }
    void TearDown() override { TfrmAvvio::setEndProgramHandler(nullptr); }

    // Returns null when the window does not become active, and the window is then destroyed;
    // callers must check. The search step comes after showing, and the pending events are handled
    // last so that the controls are counted in their settled state.
    std::unique_ptr<QWidget> open()
    {
        std::unique_ptr<QWidget> w(GetParam().make(folder));
        if (!showActive(w.get()))
            return nullptr;
        if (GetParam().prepare)
            GetParam().prepare(w.get());
        QApplication::processEvents();
        return w;
    }

    TestFolder folder;
    FakeMessages msgs;
};

TEST_P(EscapeCloses, FromEveryControlAsItsCloseButtonWould)
{
    const EscapeCase &c = GetParam();
    int controls = 0;
    {
        // The counting copy lives in its own block, so it is gone before the loop opens the next
        // one. A window with 3 reachable controls is opened 4 times.
        std::unique_ptr<QWidget> w = open();
        ASSERT_TRUE(w);
        controls = int(focusable(w.get()).size());
    }
    ASSERT_GT(controls, 0) << c.name;
    int tried = 0;
    for (int i = 0; i < controls; ++i) {
        std::unique_ptr<QWidget> w = open();
        ASSERT_TRUE(w);
        const QList<QWidget *> all = focusable(w.get());
        // A different count would make index i mean another control, or run past the end of the
        // list.
        ASSERT_EQ(all.size(), controls);
        QWidget *control = all.at(i);
        const std::string where = std::string(c.name) + ", focus in " +
                                  control->objectName().toStdString() + " (" +
                                  control->metaObject()->className() + ")";
        // Looked up by the base class of Qt's buttons, so a closer need not be a QPushButton.
        auto *closer = w->findChild<QAbstractButton *>(QString::fromLatin1(c.closer));
        ASSERT_TRUE(closer) << where;
        int pressed = 0;
        // Counts clicks to tell a close through the button from one that bypasses it (0) or runs
        // it twice (2).
        QObject::connect(closer, &QAbstractButton::clicked, [&] { ++pressed; });
        control->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        if (QApplication::focusWidget() != control)
            continue; // it hands the focus on (a label's buddy, a list's viewport)
        ++tried;
        QTest::keyClick(control, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(pressed, 1) << where;
        // The window is still owned by w here, so closing must hide it and not delete it.
        EXPECT_FALSE(w->isVisible()) << where;
    }
    // Without this, a window whose controls all hand the focus on would pass with no key sent.
    EXPECT_GT(tried, 0) << c.name;
}

// The row's name becomes the end of the test's name, as in
// Windows/EscapeCloses.FromEveryControlAsItsCloseButtonWould/login. Googletest accepts only
// letters, digits and underscores there, and no duplicates.
INSTANTIATE_TEST_SUITE_P(Windows, EscapeCloses, ::testing::ValuesIn(cases()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
