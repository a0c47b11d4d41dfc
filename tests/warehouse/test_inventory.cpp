// The minimum-stock list and the inventory: which items each lists, in which order, the
// counters, the inventory's total value and category, printing, a read failure, and the
// double-click that loads the chosen item into the card that opened the list.
#include "../common/test_list_support.h"
#include "../common/test_report_tools.h"

#include "WindowFit.h"
#include "common/core/Layouts.h"
#include "common/dialogs/CardDialogs.h"
#include "common/kit/FormBinder.h"
#include "common/kit/ListLineView.h"
#include "warehouse/Inventory.h"
#include "warehouse/TfrmMagazzino.h"
#include "warehouse/TfrmMenuRiepilogo.h"
#include "warehouse/TfrmSottoscorta.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Make, model and cost are fixed, so two items differ only in code, stock, threshold and note. The
// numbers stay texts, which lets a test store a stock such as "abc" or an empty one.
Fields item(const char *code, const char *stock, const char *threshold, const char *note = "")
{
    return F({{"Codice", QString::fromLatin1(code)},
              {"Marca", QStringLiteral("Vaillant")},
              {"Modello", QStringLiteral("EcoTec")},
              {"Costo", QStringLiteral("2,50")},
              {"Giacenza", QString::fromLatin1(stock)},
              {"Sottoscorta", QString::fromLatin1(threshold)},
              {"Descrizione", QString::fromLatin1(note)}});
}

// Opens the windows a command creates, drives them while shown, then closes them.
class DialogDriver
{
public:
    // Replaces the runner that CardDialogs uses for the windows it opens. The window is shown
    // rather than executed, so drive runs to its end inside the click that opened it. The lambda
    // keeps a pointer to this object, which must therefore stay in place while windows can still
    // open.
    explicit DialogDriver(std::function<void(QDialog &)> drive)
    {
        CardDialogs::setRunner([this, drive](QDialog &d, const CardDialogs::Texts &) {
            ++opened;
            d.show();
            drive(d);
            d.close();
        });
    }
    // The runner points at this object, so it has to go when the object does. An empty runner is
    // set, not the one before it, so drivers cannot be stacked.
    ~DialogDriver() { CardDialogs::setRunner({}); }
    // The checks inside drive run only if a window opens. Tests compare this with 1, since
    // otherwise a command that opens nothing would pass.
    int opened = 0;
};

// Reads the lines in the order shown. The window must hold a ListLineView named lstRecords,
// because the pointer is used without a check.
QStringList listLines(QWidget *w)
{
    QStringList out;
    auto *list = w->findChild<ListLineView *>(QStringLiteral("lstRecords"));
    for (int i = 0; i < list->count(); ++i)
        out << list->line(i);
    return out;
}

// Relies on the code filling the first 30 characters of a line: "C-300" followed by 25 blanks
// comes back as "C-300".
QStringList codes(QWidget *w)
{
    QStringList out;
    for (const QString &l : listLines(w))
        out << l.left(30).trimmed();
    return out;
}

QString text(QWidget *w, const char *name)
{
    return FormBinder::namedText(w, QString::fromLatin1(name));
}

// ---- Minimum stock -----------------------------------------------------------------------

TEST(MinimumStock, ListsTheItemsAtOrUnderTheirThreshold)
{
    struct Case {
        const char *stock;
        const char *threshold;
        bool listed;
    };
    // Equality counts as running out (5 / 5), the comma is a decimal sign (2,5 is under 3), and a
    // negative stock is under a threshold of 0. A text that is no number on either side keeps the
    // item off the list. An empty stock is not read as zero, or "" / "5" would be listed.
    const Case cases[] = {{"3", "5", true},    {"5", "5", true},  {"6", "5", false},
                          {"0", "0", true},    {"-2", "0", true}, {"2,5", "3", true},
                          {"abc", "5", false}, {"", "5", false},  {"4", "", false}};
    for (const Case &c : cases) {
        const Record rec = makeRecord(Layouts::warehouse(), item("X", c.stock, c.threshold));
        // The view is given a bare pointer to the record's bytes, so rec stays in a local for as
        // long as the view is used.
        const ListRecord view(Layouts::warehouse(), rec.bytes().constData(), 1);
        EXPECT_EQ(Inventory::runningOut(view), c.listed) << c.stock << " / " << c.threshold;
    }
}

class MinimumStockWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The place in this list is the record's position, counted from 1: C-300 is 1, the two
        // A-100 are 2 and 6, SRV is 4. B-200 (6 over 5) and X-1 (no number) must stay out, which
        // leaves five rows. The notes "prima" and "seconda" tell the two A-100 apart once loaded.
        writeArchive(folder, Layouts::warehouse(),
                     {item("C-300", "3", "5"), item("A-100", "5", "5", "prima"),
                      item("B-200", "6", "5"), item("SRV", "0", "0"), item("X-1", "abc", "5"),
                      item("A-100", "5", "9", "seconda"), item("D-400", "-2", "0")});
        // Clears a maximised or full-screen state before the first show, so the card opens as a
        // normal window.
        card.setWindowState(Qt::WindowNoState);
        card.show();
    }
    // Declared before the card, so the folder and the message recorder exist when the card is
    // built and outlive it.
    TestFolder folder;
    FakeMessages msgs;
    TfrmMagazzino card;
};

TEST_F(MinimumStockWindow, OpensFromTheCardWithItsItemsInOrderAndNoCounter)
{
    DialogDriver driver([](QDialog &d) {
        EXPECT_STREQ(d.metaObject()->className(), "TfrmSottoscorta");
        EXPECT_EQ(d.windowTitle(), QStringLiteral(" Materiali in esaurimento"));
        // Rows are sorted by code, not by position. The two A-100 keep their order in the archive,
        // which the double-click test relies on.
        EXPECT_EQ(codes(&d), (QStringList{"A-100", "A-100", "C-300", "D-400", "SRV"}));
        EXPECT_EQ(d.findChild<QWidget *>(QStringLiteral("lblTrovate")), nullptr);
        // Row 2 is C-300. The code takes 30 characters and make with model 40. Cost and stock each
        // take fourteen with the gap after them: "2,50" and ten blanks, "3" and thirteen. Its note
        // is empty, so the line ends after the label.
        EXPECT_EQ(listLines(&d).at(2),
                  QStringLiteral("C-300").leftJustified(30) + QStringLiteral("  ") +
                      QStringLiteral("Vaillant EcoTec").leftJustified(40) +
                      QStringLiteral("  Costo: 2,50          Giacenza: 3             Note: "));
    });
    QTest::mouseClick(card.findChild<QWidget *>(QStringLiteral("cmdSottoscorta")), Qt::LeftButton);
    EXPECT_EQ(driver.opened, 1);
    EXPECT_EQ(msgs.count(), 0);
}

TEST_F(MinimumStockWindow, EveryLineShowsWholeOnTheSmallScreen)
{
    DialogDriver driver([](QDialog &d) {
        d.resize(1016, 713);
        EXPECT_EQ(WindowFit::cutListLines(&d), QStringList());
    });
    QTest::mouseClick(card.findChild<QWidget *>(QStringLiteral("cmdSottoscorta")), Qt::LeftButton);
    EXPECT_EQ(driver.opened, 1);
}

// One card serves the three passes, so each load must replace what the one before left. The last,
// SRV, has an empty note and must clear "seconda".
TEST_F(MinimumStockWindow, DoubleClickLoadsTheChosenItemsOwnRecordIntoTheCard)
{
    // Records 2 and 6 give the same line: each row loads its own record.
    for (const auto &[row, position, note] :
         {std::tuple{0, "2", "prima"}, std::tuple{1, "6", "seconda"}, std::tuple{4, "4", ""}}) {
        // The init capture makes a plain copy of row, because a structured binding cannot be
        // captured directly before C++20.
        DialogDriver driver([row = row](QDialog &d) {
            ListTest::doubleClickRow(&d, row);
            // Checked before the driver closes the window itself, so it proves that the
            // double-click did.
            EXPECT_FALSE(d.isVisible());
        });
        QTest::mouseClick(card.findChild<QWidget *>(QStringLiteral("cmdSottoscorta")),
                          Qt::LeftButton);
        EXPECT_EQ(text(&card, "lblPosizione"), QString::fromLatin1(position));
        EXPECT_EQ(text(&card, "txtDescrizione"), QString::fromLatin1(note));
    }
    EXPECT_EQ(text(&card, "txtCodice"), QStringLiteral("SRV"));
}

TEST_F(MinimumStockWindow, LoadsIntoTheCardItWasHanded)
{
    TfrmMagazzino other;
    // The first argument and the card to load into are different cards here. The item must reach
    // other, while card keeps an empty position.
    TfrmSottoscorta list(&card, &other);
    list.show();
    ListTest::doubleClickRow(&list, 2);
    EXPECT_EQ(text(&other, "txtCodice"), QStringLiteral("C-300"));
    EXPECT_EQ(text(&other, "lblPosizione"), QStringLiteral("1"));
    EXPECT_EQ(text(&card, "lblPosizione"), QString());
}

TEST_F(MinimumStockWindow, PrintsItsLinesUnderItsTitle)
{
    RecordingOutput output;
    TfrmSottoscorta list(&card, &card);
    list.show();
    list.btnStampaClick();
    // An assertion that stops the test, because first() on an empty list is not allowed.
    ASSERT_EQ(output.printed.size(), 1);
    const PreparedPage &page = output.printed.first().pages.first();
    EXPECT_EQ(page.find(QStringLiteral("txtTitolo"))->text(),
              QStringLiteral("Materiali in esaurimento"));
    // The printed body must equal the list line for line, with nothing added before or after. The
    // inventory's page differs, as it ends with a total.
    EXPECT_EQ(page.find(QStringLiteral("txtRiepilogo"))->text().split(u'\n'), listLines(&list));
}

// ---- Inventory ---------------------------------------------------------------------------

Fields stocked(const char *code, const char *category, const char *value)
{
    // Valore is given apart from cost and stock, and the inventory adds it as stored. P2 holds
    // 10,00 although 1,75 x 10 is 17,50, so "pneu" must give 17,50 + 10,00 = 27,50.
    return F({{"Codice", QString::fromLatin1(code)},
              {"Tipologia", QString::fromLatin1(category)},
              {"Marca", QStringLiteral("Pirelli")},
              {"Costo", QStringLiteral("1,75")},
              {"Giacenza", QStringLiteral("10")},
              {"Valore", QString::fromLatin1(value)}});
}

QList<Fields> warehouse()
{
    // The valid values add up to 17,50 + 10,00 + 5,25 + 3,00 + 100,00 = 135,75. N1 has no category
    // and appears only when there is no filter. B1 has two blanks in a row in its category, so a
    // filter of two blanks taken literally could find B1 at most, not the whole warehouse.
    return {stocked("P1", "Pneumatici", "17,50"),
            stocked("P2", "Pneumatici invernali", "10,00"),
            stocked("F1", "Filtri", "5,25"),
            stocked("N1", "", "3,00"),
            stocked("B1", "Caldaie  doppie", "100,00"),
            stocked("E1", "Pneumatici", "")};
}

QByteArray warehouseBytes()
{
    // Records are joined end to end with nothing between them, so compute can be tested without an
    // archive on disk.
    QByteArray bytes;
    for (const Fields &f : warehouse())
        bytes += makeRecord(Layouts::warehouse(), f).bytes();
    return bytes;
}

struct InventoryCase {
    const char *name;
    const char *filter;
    // In the order expected on screen, sorted by code. Its size is also the number expected in the
    // counter.
    QStringList codes;
    const char *total;
    const char *title;
    const char *note; // after the counter: the items left out
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// InventoryCase. Without it a failure would print the case as raw bytes.
void PrintTo(const InventoryCase &c, std::ostream *os) { *os << c.name; }

class InventoryFilter : public ::testing::TestWithParam<InventoryCase>
{
};

const char *const kLeftOut = "   1 articolo non conteggiato: valore non valido.";

TEST_P(InventoryFilter, ListsEachItemOfTheCategoryOnceWithTheTotalValue)
{
    const InventoryCase &c = GetParam();
    // Upper and lower case match alike: "PNEUMATICI INV" finds P2. The title is trimmed but the
    // match is not: " filtri" is titled "filtri" yet finds nothing, although F1 is in "Filtri".
    const Inventory::Result r = Inventory::compute(warehouseBytes(), QString::fromLatin1(c.filter));
    QStringList listed;
    for (const NumberedLine &l : r.lines)
        listed << l.line.left(30).trimmed();
    EXPECT_EQ(listed, c.codes);
    EXPECT_EQ(Inventory::totalText(r), QString::fromUtf8(c.total));
    EXPECT_EQ(r.title, QString::fromUtf8(c.title));
    // The number counts listed items only, and a skipped one appears just in the note. "PNEUMATICI
    // INV" does not match the category of E1, so that case expects no note.
    EXPECT_EQ(Inventory::counterText(r),
              QStringLiteral("Il presente inventario contiene %1 articoli.").arg(c.codes.size()) +
                  QString::fromUtf8(c.note));
}

// The item "E1" has a value that is no number: it is left out of the list and of the total,
// and the counter of each inventory of its category says so.
INSTANTIATE_TEST_SUITE_P(
    Filters, InventoryFilter,
    ::testing::Values(InventoryCase{"empty",
                                    "",
                                    {"B1", "F1", "N1", "P1", "P2"},
                                    "€ 135,75",
                                    "Tutti gli articoli in magazzino.",
                                    kLeftOut},
                      InventoryCase{"blanks",
                                    "  ",
                                    {"B1", "F1", "N1", "P1", "P2"},
                                    "€ 135,75",
                                    "Tutti gli articoli in magazzino.",
                                    kLeftOut},
                      InventoryCase{"partial", "pneu", {"P1", "P2"}, "€ 27,50", "pneu", kLeftOut},
                      InventoryCase{
                          "capitals", "PNEUMATICI INV", {"P2"}, "€ 10,00", "PNEUMATICI INV", ""},
                      InventoryCase{"typed with a blank", " filtri", {}, "€ 0,00", "filtri", ""},
                      InventoryCase{"no match", "ricambi", {}, "€ 0,00", "ricambi", ""}),
    [](const auto &info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "no
        // match" becomes "no_match".
        std::string n = info.param.name;
        for (char &ch : n)
            if (ch == ' ')
                ch = '_';
        return n;
    });

TEST(Inventory, LineShowsCodeMakeCostStockAndValue)
{
    const Record rec = makeRecord(Layouts::warehouse(), stocked("P1", "Pneumatici", "17,50"));
    EXPECT_EQ(Inventory::lineLayout().build(rec.bytes().constData()),
              QStringLiteral("P1").leftJustified(30) + QStringLiteral("  ") +
                  QStringLiteral("Pirelli").leftJustified(40) +
                  QStringLiteral("  Costo: € 1,75          Giacenza: 10            Valore: € "
                                 "17,50"));
}

TEST(Inventory, CountsWhatItSkips)
{
    EXPECT_EQ(Inventory::compute(warehouseBytes(), QString()).skipped, 1);
    // An item outside the chosen category is not counted as skipped, even when its value is no
    // number.
    EXPECT_EQ(Inventory::compute(warehouseBytes(), QStringLiteral("filtri")).skipped, 0);
    QByteArray two = warehouseBytes();
    // "1,2,3" has two commas and is no number. With E1 that makes two skipped items, which also
    // checks the plural wording, while the count of listed items stays at 5.
    two += makeRecord(Layouts::warehouse(), stocked("E2", "Filtri", "1,2,3")).bytes();
    EXPECT_EQ(Inventory::counterText(Inventory::compute(two, QString())),
              QStringLiteral("Il presente inventario contiene 5 articoli.   2 articoli non "
                             "conteggiati: valore non valido."));
}

// A total of 10^15 or more has no number text: it says so rather than show "€ 0,00".
TEST(Inventory, ATotalTooLargeToShowSaysSo)
{
    // Each value fits by itself, and only the sum crosses the limit: 600000000000000 +
    // 400000000000000 is exactly 10^15. One less, fifteen nines, is still shown. The last case
    // checks that a large total keeps its decimals.
    struct Case {
        QStringList values;
        const char *total;
    } cases[] = {
        {{"999999999999999", "1"}, "troppo grande (oltre 15 cifre intere)"},
        {{"600000000000000", "400000000000000"}, "troppo grande (oltre 15 cifre intere)"},
        {{"500000000000000", "500000000000000"}, "troppo grande (oltre 15 cifre intere)"},
        {{"999999999999998", "1"}, "€ 999999999999999,00"},
        {{"99999999999999", "0,5"}, "€ 99999999999999,50"},
    };
    for (const Case &c : cases) {
        QByteArray bytes;
        for (const QString &v : c.values)
            bytes += makeRecord(Layouts::warehouse(), stocked("X", "", v.toLatin1().constData()))
                         .bytes();
        EXPECT_EQ(Inventory::totalText(Inventory::compute(bytes, QString())),
                  QString::fromUtf8(c.total))
            << c.values.join(u'+').toStdString();
    }
}

class InventoryWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        writeArchive(folder, Layouts::warehouse(), warehouse());
        entry.setWindowState(Qt::WindowNoState);
        entry.show();
    }
    // Types the filter, clicks the button and runs drive on the inventory while it is open. The
    // wait label must be visible for that whole time and hidden once the click returns.
    void visualizza(const QString &filter, const std::function<void(QDialog &)> &drive)
    {
        auto *edit = entry.findChild<QLineEdit *>(QStringLiteral("txtTipologia"));
        EXPECT_EQ(edit->text(), QString());
        edit->setText(filter);
        // Capturing by reference is enough, because the lambda runs only inside the click below,
        // while these locals are alive.
        DialogDriver driver([&](QDialog &d) {
            EXPECT_TRUE(entry.findChild<QWidget *>(QStringLiteral("lblAttendere"))->isVisible());
            drive(d);
        });
        QTest::mouseClick(entry.findChild<QPushButton *>(QStringLiteral("btnVisualizza")),
                          Qt::LeftButton);
        EXPECT_EQ(driver.opened, 1);
        EXPECT_FALSE(entry.findChild<QWidget *>(QStringLiteral("lblAttendere"))->isVisible());
        // Shows the entry window afresh, so a test can call this again. The check at the top then
        // expects the filter typed before to be gone.
        entry.hide();
        entry.show();
    }
    TestFolder folder;
    FakeMessages msgs;
    TfrmMenuRiepilogo entry;
};

TEST_F(InventoryWindow, ShowsTheCategoryItsTotalAndItsCount)
{
    visualizza(QStringLiteral("pneu"), [](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral(" Rudadava Quorvana 3.0 - Inventario Merce"));
        EXPECT_EQ(codes(&d), (QStringList{"P1", "P2"}));
        EXPECT_EQ(text(&d, "titTipologia"), QStringLiteral("pneu"));
        EXPECT_EQ(text(&d, "lblTotale"), QStringLiteral("€ 27,50"));
        // E1 of the category has a value that is no number: the counter says it was left out.
        EXPECT_EQ(text(&d, "panInfo"),
                  QStringLiteral("Il presente inventario contiene 2 articoli.   1 articolo non "
                                 "conteggiato: valore non valido."));
    });
    visualizza(QString(), [](QDialog &d) {
        EXPECT_EQ(codes(&d), (QStringList{"B1", "F1", "N1", "P1", "P2"}));
        EXPECT_EQ(text(&d, "titTipologia"), QStringLiteral("Tutti gli articoli in magazzino."));
        EXPECT_EQ(text(&d, "lblTotale"), QStringLiteral("€ 135,75"));
    });
    visualizza(QStringLiteral("filtri"), [](QDialog &d) {
        EXPECT_EQ(text(&d, "panInfo"),
                  QStringLiteral("Il presente inventario contiene 1 articoli."));
    });
    // A skipped item is told by the counter alone, with no message box.
    EXPECT_EQ(msgs.count(), 0);
}

TEST_F(InventoryWindow, PrintsTheListWithTheTotalValueAtItsFoot)
{
    RecordingOutput output;
    visualizza(QString(), [](QDialog &d) {
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnStampa")), Qt::LeftButton);
    });
    ASSERT_EQ(output.printed.size(), 1);
    const PreparedPage &page = output.printed.first().pages.first();
    EXPECT_EQ(page.find(QStringLiteral("txtTitolo"))->text(),
              QStringLiteral("Inventario merce - Tipologia: Tutti gli articoli in magazzino."));
    const QStringList lines = page.find(QStringLiteral("txtRiepilogo"))->text().split(u'\n');
    // Five items, a rule and the total make seven lines, so mid(5) is exactly the foot.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines.mid(5), (QStringList{"--------------------------", "VALORE TOTALE: € 135,75"}));
}

TEST_F(InventoryWindow, AnEmptyListSaysSoOnTrova)
{
    visualizza(QStringLiteral("ricambi"), [this](QDialog &d) {
        EXPECT_EQ(text(&d, "lblTotale"), QStringLiteral("€ 0,00"));
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnTrova")), Qt::LeftButton);
        EXPECT_EQ(msgs.lastKind(), MsgKind::Information);
        EXPECT_EQ(msgs.lastText(),
                  QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    });
}

TEST_F(InventoryWindow, AReadFailureIsReportedAndNoTotalIsShown)
{
    // A folder with the archive's name cannot be opened as a file, whatever rights the user has.
    // The file must go first, as mkdir needs the name free.
    QFile::remove(folder.file(QStringLiteral("Magazzino.pro")));
    QDir(folder.path()).mkdir(QStringLiteral("Magazzino.pro"));
    visualizza(QString(), [](QDialog &d) {
        EXPECT_TRUE(listLines(&d).isEmpty());
        // The total stays empty instead of "€ 0,00", which would look like a warehouse worth
        // nothing. The window still opens, as visualizza checks.
        EXPECT_EQ(text(&d, "lblTotale"), QString());
        EXPECT_EQ(text(&d, "panInfo"), QString());
    });
    EXPECT_EQ(msgs.texts(), QStringList{kArchiveMessage});
    EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
}

TEST_F(InventoryWindow, EnterMovesToVisualizzaAndBothWindowsOpenTheirHelp)
{
    // A widget reports focus only in the active window, so a plain show is not enough for the
    // checks below.
    showActive(&entry);
    auto *edit = entry.findChild<QLineEdit *>(QStringLiteral("txtTipologia"));
    EXPECT_TRUE(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(entry.findChild<QWidget *>(QStringLiteral("btnVisualizza"))->hasFocus());

    QStringList titles;
    // The runner is entered again from within itself: clicking help in frmRiepilogo opens a second
    // window while the first is still being driven. Three windows open in all, and the two help
    // windows add their titles.
    DialogDriver driver([&titles](QDialog &d) {
        if (d.objectName() == QStringLiteral("frmRiepilogo"))
            QTest::mouseClick(d.findChild<QWidget *>(QStringLiteral("imgGuida")), Qt::LeftButton);
        else
            titles << text(&d, "lblTitolo");
    });
    QTest::mouseClick(entry.findChild<QWidget *>(QStringLiteral("imgGuida")), Qt::LeftButton);
    QTest::mouseClick(entry.findChild<QWidget *>(QStringLiteral("btnVisualizza")), Qt::LeftButton);
    EXPECT_EQ(titles, (QStringList{"Inventario Merce.", "Inventario Merce."}));
}

TEST_F(InventoryWindow, FitsTheSmallestScreen)
{
    EXPECT_LE(entry.minimumSizeHint().width(), 1024);
    EXPECT_LE(entry.minimumSizeHint().height(), 700);
    visualizza(QString(), [](QDialog &d) {
        EXPECT_LE(d.minimumSizeHint().width(), 1024);
        EXPECT_LE(d.minimumSizeHint().height(), 700);
        // Leaves a maximised state first, so the size set next is the one drawn.
        d.showNormal();
        d.resize(1024, 700);
        // The picture is for looking at by eye. The result of saving is not checked, so a failed
        // write does not fail the test.
        d.grab().save(QDir::tempPath() + QStringLiteral("/inventory.png"));
    });
    entry.grab().save(QDir::tempPath() + QStringLiteral("/inventory-entry.png"));
}

} // namespace
