// Every everyday window at 1024x768 and at 1920x1080 filled with realistic values: no caption,
// value or list line cut, no control outside its window or over another, the window inside the
// screen, no list text below 10 points; at 1920x1080 the free-text fields use the room, the
// search, list and export windows take at least 1400x800 and the choosers stay small.
#include "TestSupport.h"
#include "WindowFit.h"

#include "common/core/Layouts.h"
#include "common/core/Record.h"
#include "common/core/YearArchive.h"
#include "common/dialogs/TfrmAllegaCartella.h"
#include "common/dialogs/TfrmGuida.h"
#include "common/dialogs/TfrmLogo.h"
#include "common/dialogs/TfrmNumerazione.h"
#include "common/kit/AreaWindow.h"
#include "common/kit/FormBinder.h"
#include "common/kit/ListLineView.h"
#include "contacts/TfrmClienti.h"
#include "contacts/TfrmExpClienti.h"
#include "contacts/TfrmExpFornitori.h"
#include "contacts/TfrmFornitori.h"
#include "contacts/TfrmTrovaClienti.h"
#include "contacts/TfrmTrovaFornitori.h"
#include "contracts/TfrmContratto.h"
#include "contracts/TfrmExpContratti.h"
#include "contracts/TfrmTrovaContratti.h"
#include "documents/editor/DocumentEditor.h"
#include "documents/editor/TfrmDDT.h"
#include "documents/editor/TfrmDatiTrasporto.h"
#include "documents/editor/TfrmFatture.h"
#include "documents/editor/TfrmMenuDDT.h"
#include "documents/editor/TfrmMenuFatture.h"
#include "documents/editor/TfrmMenuPreventivi.h"
#include "documents/editor/TfrmPreventivi.h"
#include "documents/lists/TfrmRiepMensile.h"
#include "documents/lists/TfrmRiepTrimestrale.h"
#include "documents/lists/TfrmStatistiche.h"
#include "documents/lists/TfrmTrovaFatture.h"
#include "schedule/TfrmScadenzario.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmCambiaPassword.h"
#include "shell/TfrmInfo.h"
#include "shell/TfrmPassword.h"
#include "shell/TfrmSplash.h"
#include "warehouse/TfrmDatiPneumatici.h"
#include "warehouse/TfrmExpMagazzino.h"
#include "warehouse/TfrmGiacenza.h"
#include "warehouse/TfrmImportaMagazzino.h"
#include "warehouse/TfrmMagazzino.h"
#include "warehouse/TfrmMenuRiepilogo.h"
#include "warehouse/TfrmTrovaMagazzino.h"
#include "worksheets/TfrmLavoro.h"
#include "worksheets/TfrmMenuRiepCosti.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

const QString kTown = QStringLiteral("Castelnuovo di Garfagnana");
const QString kStreet = QStringLiteral("Via Giuseppe Garibaldi 125/B int. 4");

void fillAll(QWidget *window) { WindowFit::fillRealistic(window); }

// A document of the editor with two rows, its totals calculated.
void fillDocument(DocumentEditor *ed, const TestFolder &folder, const QString &file)
{
    ed->openYear({folder.file(file), QStringLiteral("2031")});
    fillAll(ed);
    for (int r = 3; r <= 30; ++r)
        for (const char *f : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto"})
            ed->setText(QString::fromLatin1(f) + QString::asprintf("%02d", r), QString());
    const QList<std::pair<const char *, QString>> rows{
        {"txtQuant01", QStringLiteral("1")},
        {"txtCodice01", QStringLiteral("CALD-COND-24KW")},
        {"txtDesc01", QStringLiteral("Caldaia a condensazione 24 kW, kit fumi e montaggio")},
        {"txtPrezzo01", QStringLiteral("999999,99")},
        {"txtPercSconto01", QStringLiteral("10")},
        {"txtQuant02", QStringLiteral("2")},
        {"txtCodice02", QStringLiteral("VT-150")},
        {"txtDesc02", QStringLiteral("Valvola termostatica")},
        {"txtPrezzo02", QStringLiteral("1700,00")},
        {"txtPercSconto02", QString()},
        {"txtPercIva", QStringLiteral("22")},
        {"txtNote", QStringLiteral("Consegna entro il 15/01/2032; pagamento a 30 giorni.")},
    };
    for (const auto &[name, value] : rows)
        ed->setText(QString::fromLatin1(name), value);
    ed->cmdSalvaClick();
    ed->cmdPrimoClick();
    ed->cmdCalcolaClick();
}

// Two customers of the same name, told apart by their lines.
void writeCustomers(const TestFolder &folder)
{
    QByteArray bytes;
    for (const auto &[serial, town] : {std::pair{"SN-2019-0045871-AB", kTown},
                                       std::pair{"SN-2021-0099123-CD", QString("Lucca")}}) {
        Record rec(Layouts::customer());
        rec.setText(QStringLiteral("Cliente"), QStringLiteral("Rossi Mario"));
        rec.setText(QStringLiteral("Recapito"), QStringLiteral("335 1234567"));
        rec.setText(QStringLiteral("Marca"), QStringLiteral("Vaillant ecoTEC plus VMW 246"));
        rec.setText(QStringLiteral("Matricola"), QString::fromLatin1(serial));
        rec.setText(QStringLiteral("ComuneRes"), town);
        rec.setText(QStringLiteral("IndirizzoRes"), kStreet);
        rec.setText(QStringLiteral("Note"), QStringLiteral("Cliente dal 2019"));
        bytes += rec.bytes();
    }
    folder.write(Layouts::customer().archiveName(), bytes);
}

// One record of `layout` with every field at the realistic value its name calls for.
QByteArray realisticRecord(const RecordLayout &layout)
{
    Record rec(layout);
    for (int f = 0; f < layout.fieldCount(); ++f) {
        const FieldDef &def = layout.fields().at(f);
        for (int e = 1; e <= def.count; ++e)
            rec.setText(f, WindowFit::realisticValue(def.name).left(def.capacity), e);
    }
    return rec.bytes();
}

// Three records of a realistic firm in the archive of `layout` (or in `file`).
void writeRealistic(const TestFolder &folder, const RecordLayout &layout, const QString &file = {})
{
    folder.write(file.isEmpty() ? layout.archiveName() : file, realisticRecord(layout).repeated(3));
}

struct WindowCase {
    const char *name;
    std::function<QWidget *(const TestFolder &)> make;                 // a window, not yet shown
    std::function<void(QWidget *, const TestFolder &)> fill = nullptr; // once it is shown
};

void PrintTo(const WindowCase &c, std::ostream *os) { *os << c.name; }

template <class W> std::function<QWidget *(const TestFolder &)> make()
{
    return [](const TestFolder &) -> QWidget * { return new W; };
}

void fillCard(QWidget *w, const TestFolder &) { fillAll(w); }

std::function<void(QWidget *, const TestFolder &)> document(const char *file)
{
    return [file](QWidget *w, const TestFolder &folder) {
        fillDocument(static_cast<DocumentEditor *>(w), folder, QString::fromLatin1(file));
    };
}

// A window over the archive of `layout`, holding three realistic records.
template <class W> std::function<QWidget *(const TestFolder &)> over(const RecordLayout &layout)
{
    return [&layout](const TestFolder &folder) -> QWidget * {
        writeRealistic(folder, layout);
        return new W;
    };
}

// A search run with no criterion: every record listed.
void search(QWidget *w, const TestFolder &)
{
    w->findChild<QPushButton *>(QStringLiteral("btnCerca"))->click();
}

// A summary's period chooser over the invoices of 2031.
template <class W> QWidget *summaryChooser(const TestFolder &folder)
{
    return new W(YearArchive{folder.file("2031.fat"), QStringLiteral("2031")});
}

// The schedule opened on a year, as its start panel does.
void openScheduleYear(QWidget *w, const TestFolder &)
{
    auto *year = w->findChild<QLineEdit *>(QStringLiteral("txtAnno"));
    year->setText(QStringLiteral("2031"));
    w->findChild<QPushButton *>(QStringLiteral("btnApri"))->click();
    fillAll(w);
}

const QList<WindowCase> &windows()
{
    static const QList<WindowCase> list{
        {"login", make<TfrmPassword>()},
        {"change_password", make<TfrmCambiaPassword>()},
        {"information", make<TfrmInfo>()},
        {"copyright", make<TfrmSplash>()},
        {"startscreen", make<TfrmAvvio>()},
        {"customer_card", make<TfrmClienti>(), fillCard},
        {"supplier_card", make<TfrmFornitori>(), fillCard},
        {"warehouse_card", make<TfrmMagazzino>(), fillCard},
        {"stock_dialog", make<TfrmGiacenza>(), fillCard},
        {"extra_data_dialog", make<TfrmDatiPneumatici>(), fillCard},
        {"numbering_dialog", make<TfrmNumerazione>()},
        {"work_sheet",
         [](const TestFolder &folder) -> QWidget * {
             auto *w = new TfrmLavoro;
             w->openYear({folder.file("2031.lav"), QStringLiteral("2031")});
             return w;
         },
         fillCard},
        {"contract_card", make<TfrmContratto>(), fillCard},
        {"schedule_card", make<TfrmScadenzario>(), openScheduleYear},
        {"invoice_years", make<TfrmMenuFatture>()},
        {"quote_years", make<TfrmMenuPreventivi>()},
        {"ddt_years", make<TfrmMenuDDT>()},
        {"invoice_editor", make<TfrmFatture>(), document("2031.fat")},
        {"quote_editor", make<TfrmPreventivi>(), document("2031.pre")},
        {"ddt_editor", make<TfrmDDT>(), document("2031.ddt")},
        {"customer_search_criteria", make<TfrmTrovaClienti>(),
         [](QWidget *w, const TestFolder &) { fillAll(w); }},
        {"customer_search",
         [](const TestFolder &folder) -> QWidget * {
             writeCustomers(folder);
             return new TfrmTrovaClienti;
         },
         search},
        // search, list and import windows, over realistic archives
        {"supplier_search", over<TfrmTrovaFornitori>(Layouts::supplier()), search},
        {"item_search", over<TfrmTrovaMagazzino>(Layouts::warehouse()), search},
        {"contract_search", over<TfrmTrovaContratti>(Layouts::contract()), search},
        {"invoice_search",
         [](const TestFolder &folder) -> QWidget * {
             writeRealistic(folder, Layouts::document(), QStringLiteral("2031.fat"));
             return new TfrmTrovaFatture(YearArchive{folder.file("2031.fat"), "2031"}, nullptr,
                                         nullptr);
         },
         search},
        {"item_import", over<TfrmImportaMagazzino>(Layouts::warehouse()), search},
        // export grids, filled when shown
        {"customer_export", over<TfrmExpClienti>(Layouts::customer())},
        {"supplier_export", over<TfrmExpFornitori>(Layouts::supplier())},
        {"item_export", over<TfrmExpMagazzino>(Layouts::warehouse())},
        {"contract_export", over<TfrmExpContratti>(Layouts::contract())},
        // choosers with a few fields
        {"inventory_chooser", make<TfrmMenuRiepilogo>()},
        {"income_summary_chooser", make<TfrmMenuRiepCosti>()},
        {"chart_year", make<TfrmStatistiche>()},
        {"monthly_summary_chooser", summaryChooser<TfrmRiepMensile>},
        {"quarterly_summary_chooser", summaryChooser<TfrmRiepTrimestrale>},
        {"schedule_start", make<TfrmScadenzario>()},
        {"help",
         [](const TestFolder &) -> QWidget * {
             auto *help = new TfrmGuida;
             FormBinder::setNamedText(help, QStringLiteral("lblTitolo"),
                                      QStringLiteral("Rudadava contratti di manutenzione."));
             FormBinder::setNamedText(
                 help, QStringLiteral("txtGuida"),
                 QStringLiteral("Il contratto registra la Ditta. ").repeated(80));
             return help;
         }},
    };
    return list;
}

// The windows that show an archive as a list or a grid, and those that ask for a few fields.
const char *const kListsAndGrids[] = {
    "customer_search", "supplier_search", "item_search",     "contract_search", "invoice_search",
    "item_import",     "customer_export", "supplier_export", "item_export",     "contract_export"};
const char *const kChoosers[] = {
    "inventory_chooser",       "income_summary_chooser",    "chart_year",
    "monthly_summary_chooser", "quarterly_summary_chooser", "schedule_start"};

// The window shown at `client` and filled.
std::unique_ptr<QWidget> open(const WindowCase &c, const TestFolder &folder, QSize client)
{
    std::unique_ptr<QWidget> w(c.make(folder));
    WindowFit::showAt(w.get(), client);
    if (c.fill)
        c.fill(w.get(), folder);
    WindowFit::showAt(w.get(), client);
    return w;
}

const WindowCase &windowNamed(const char *name)
{
    const auto found = std::find_if(windows().begin(), windows().end(), [&](const WindowCase &w) {
        return qstrcmp(w.name, name) == 0;
    });
    if (found == windows().end())
        throw std::invalid_argument(name);
    return *found;
}

struct Screen {
    const char *name;
    QSize client;
};
void PrintTo(const Screen &s, std::ostream *os) { *os << s.name; }
const Screen kScreens[] = {{"1024", WindowFit::kSmallClient}, {"1920", WindowFit::kLargeClient}};

class WindowFitTest : public ::testing::TestWithParam<std::tuple<WindowCase, Screen>>
{
protected:
    TestFolder folder;
    FakeMessages msgs;
};

TEST_P(WindowFitTest, FitsTheScreenWithRealisticValues)
{
    const auto &[window, screen] = GetParam();
    std::unique_ptr<QWidget> w = open(window, folder, screen.client);
    WindowFit::shoot(w.get(), QString::fromLatin1(window.name) + u'_' + QLatin1String(screen.name));
    const QStringList faults = WindowFit::problems(w.get(), screen.client) +
                               WindowFit::smallListFonts(w.get(), 10); // no list text below 10 pt
    EXPECT_TRUE(faults.isEmpty()) << window.name << " at " << screen.name << ":\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}

// At 1920x1080 the free text takes the room: the editors' row descriptions, the cards' names
// and addresses are wider than at 1024x768.
TEST(WindowGrowth, FreeTextFieldsUseTheRoomOfALargeScreen)
{
    TestFolder folder;
    FakeMessages msgs;
    const struct {
        const char *window;
        QStringList growing;
    } cases[] = {
        {"customer_card",
         {"txtCliente", "txtIndirizzoRes", "txtComuneRes", "txtNote", "txtEstremi"}},
        {"supplier_card", {"txtDitta", "txtIndirizzoRes", "txtComuneRes", "txtPagamento"}},
        {"warehouse_card", {"txtDescrizione", "txtNote"}},
        {"work_sheet", {"txtAnomalie", "txtControlli", "txtLavori", "txtRaccomandazioni"}},
        {"contract_card", {"txtOpInc01", "txtOpEsc04", "txtCliente", "txtTelCli"}},
        {"invoice_editor", {"txtDesc01", "txtDitta", "txtCliente", "txtViaCliente", "txtNote"}},
        {"quote_editor", {"txtDesc01", "txtViaDitta", "txtNote"}},
        {"ddt_editor", {"txtDesc05", "txtCliente", "txtNote"}},
    };
    for (const auto &c : cases) {
        QHash<QString, int> small;
        {
            std::unique_ptr<QWidget> w =
                open(windowNamed(c.window), folder, WindowFit::kSmallClient);
            for (const QString &name : c.growing)
                small.insert(name, w->findChild<QWidget *>(name)->width());
        }
        std::unique_ptr<QWidget> w = open(windowNamed(c.window), folder, WindowFit::kLargeClient);
        for (const QString &name : c.growing)
            EXPECT_GT(w->findChild<QWidget *>(name)->width(), small.value(name) * 3 / 2)
                << c.window << " " << qPrintable(name);
    }
}

// At 1920x1080 a list or grid of the archive takes the room: it opens at least 1400x800 and
// stays resizable, and its lines can still be read whole.
TEST(LargeScreen, ListsAndGridsOpenAtLeast1400x800)
{
    for (const char *name : kListsAndGrids) {
        TestFolder folder;
        FakeMessages msgs;
        std::unique_ptr<QWidget> w = open(windowNamed(name), folder, WindowFit::kLargeClient);
        EXPECT_GE(w->width(), 1400) << name;
        EXPECT_GE(w->height(), 800) << name;
        EXPECT_EQ(w->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) << name;
        if (w->findChild<ListLineView *>(QStringLiteral("lstRecords")))
            EXPECT_EQ(WindowFit::cutListLines(w.get()), QStringList()) << name;
        EXPECT_EQ(msgs.count(), 0) << name << ": " << qPrintable(msgs.lastText());
    }
}

// A chooser of a few fields is a small window around them on a large screen too.
TEST(LargeScreen, ChoosersStayNoLargerThan1000x700)
{
    for (const char *name : kChoosers) {
        TestFolder folder;
        FakeMessages msgs;
        std::unique_ptr<QWidget> w = open(windowNamed(name), folder, WindowFit::kLargeClient);
        EXPECT_FALSE(w->windowState() & Qt::WindowMaximized) << name;
        EXPECT_LE(w->width(), 1000) << name;
        EXPECT_LE(w->height(), 700) << name;
    }
}

// The help window can be made larger to read a long help at once.
TEST(LargeScreen, TheHelpWindowIsResizable)
{
    TestFolder folder;
    FakeMessages msgs;
    std::unique_ptr<QWidget> w = open(windowNamed("help"), folder, WindowFit::kLargeClient);
    const QSize before = w->size();
    w->resize(before + QSize(300, 200));
    QApplication::processEvents();
    EXPECT_EQ(w->size(), before + QSize(300, 200));
}

// Return in a dialog's edit never presses an unrelated button (in the attachment dialog it
// used to open the file dialog): no push button is a default one. (The numbering and identity
// dialogs move Return from their edit to their own command, which Return then presses.)
TEST(DialogKeys, NoDialogHasADefaultButtonForReturn)
{
    TestFolder folder;
    FakeMessages msgs;
    const std::function<QWidget *()> dialogs[] = {
        [] { return new TfrmAllegaCartella; },
        [] { return new TfrmLogo; },
        [] { return new TfrmDatiTrasporto; },
    };
    for (const auto &make : dialogs) {
        std::unique_ptr<QWidget> d(make());
        d->show();
        for (QPushButton *b : d->findChildren<QPushButton *>())
            EXPECT_FALSE(b->autoDefault() || b->isDefault())
                << d->metaObject()->className() << " " << qPrintable(b->objectName());
    }
}

INSTANTIATE_TEST_SUITE_P(Everyday, WindowFitTest,
                         ::testing::Combine(::testing::ValuesIn(windows()),
                                            ::testing::ValuesIn(kScreens)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) + '_' +
                                    std::get<1>(info.param).name;
                         });

} // namespace
