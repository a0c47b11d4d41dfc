// Item import into a document row: the item line, the click and find, the stock update on the
// chosen line's own record (bytes of "Magazzino.pro"), the quantity checks and key rules, the
// import without update, and the item handed back to the editor (which fills its own row).
#include "../common/test_list_support.h"
#include "WindowFit.h"
#include "common/core/FileWrite.h"
#include "common/core/Layouts.h"
#include "common/kit/FormBinder.h"
#include "common/kit/KeyNavigation.h"
#include "common/kit/ListLineView.h"
#include "warehouse/TfrmImportaMagazzino.h"
#include "warehouse/TfrmTrovaMagazzino.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString nn(int n) { return QString::asprintf("%02d", n); }

// A window standing for a document editor: the three item edits of its 30 rows and a quantity,
// none of which the import window may write.
class FakeEditor : public QWidget
{
public:
    explicit FakeEditor(const QString &name)
    {
        setObjectName(name);
        for (int r = 1; r <= 30; ++r)
            for (const char *f : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo"})
                (new QLineEdit(this))->setObjectName(QString::fromLatin1(f) + nn(r));
    }
    QString text(const QString &name) { return FormBinder::namedText(this, name); }
    QMap<QString, QString> texts()
    {
        QMap<QString, QString> m;
        for (auto *e : findChildren<QLineEdit *>())
            if (e->window() == this) // not the import window's own edits
                m.insert(e->objectName(), e->text());
        return m;
    }
};

Fields item(const QString &code, const QString &descr, const QString &price, const QString &stock,
            const QString &cost = QStringLiteral("2,50"))
{
    return F({{"Codice", code},
              {"Descrizione", descr},
              {"Prezzo", price},
              {"Giacenza", stock},
              {"Costo", cost},
              {"Valore", QStringLiteral("99,99")},
              {"Marca", QStringLiteral("Marca ") + code},
              {"Note", QStringLiteral("nota")}});
}

class ImportaMagazzinoTest : public ::testing::Test
{
protected:
    // Opens the window as an editor does, with the row's quantity, and searches all.
    std::unique_ptr<TfrmImportaMagazzino> open(const QString &quant = {})
    {
        auto w = std::make_unique<TfrmImportaMagazzino>(quant, &editor);
        w->show();
        click(w.get(), "btnCerca");
        return w;
    }
    static void click(QWidget *w, const char *name)
    {
        auto *b = w->findChild<QPushButton *>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
    // Code, description and net price of the item the window handed back; empty for none.
    static QStringList imported(const TfrmImportaMagazzino *w)
    {
        if (!w->chosen())
            return {};
        const Record &rec = w->chosen()->record;
        return {rec.text(QStringLiteral("Codice")), rec.text(QStringLiteral("Descrizione")),
                rec.text(QStringLiteral("Prezzo"))};
    }
    static ListLineView *list(QWidget *w)
    {
        return w->findChild<ListLineView *>(QStringLiteral("lstRecords"));
    }
    static QString label(QWidget *w, const char *name)
    {
        return FormBinder::namedText(w, QString::fromLatin1(name));
    }
    // Clicks a line with the mouse, as the user chooses an item.
    static void clickRow(QWidget *w, int row)
    {
        ListLineView *l = list(w);
        const QPoint at = l->rowRect(row).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
    }
    // The row of the list whose record is `number`.
    static int rowOf(TfrmImportaMagazzino *w, int number)
    {
        for (int r = 0; r < w->lines().size(); ++r)
            if (w->recordNumberAt(r) == number)
                return r;
        return -1;
    }
    // Shows the window active with its first line chosen; its quantity, emptied, has the focus.
    static QLineEdit *emptyQuantity(TfrmImportaMagazzino *w)
    {
        EXPECT_TRUE(showActive(w));
        clickRow(w, 0);
        auto *quant = w->findChild<QLineEdit *>(QStringLiteral("txtQuant"));
        quant->setFocus();
        quant->clear();
        return quant;
    }
    QByteArray archive() const { return folder.read(QStringLiteral("Magazzino.pro")); }
    Record stored(int number) const
    {
        const int size = Layouts::warehouse().size();
        return Record(Layouts::warehouse(), archive().mid((number - 1) * size, size));
    }
    // The records whose bytes differ between two states of the archive.
    static QList<int> changedRecords(const QByteArray &before, const QByteArray &after)
    {
        const int size = Layouts::warehouse().size();
        QList<int> out;
        for (int n = 0; n * size < after.size(); ++n)
            if (before.mid(n * size, size) != after.mid(n * size, size))
                out << n + 1;
        return out;
    }

    TestFolder folder;
    FakeMessages msgs;
    FakeEditor editor{QStringLiteral("frmFatture")};
};

} // namespace

TEST_F(ImportaMagazzinoTest, WindowListsItemLinesSortedWithItsOwnTexts)
{
    writeArchive(folder, Layouts::warehouse(),
                 {item("Z-9", "Valvola", "12,00", "4"), item("A-1", "Pompa", "150", ""),
                  item(QString(35, u'C'), QString(50, u'd'), "1234567890123456", "3,5")});
    auto w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Importa articoli da magazzino"));
    QStringList criteria;
    for (const ListCriterion &c : w->spec().criteria)
        criteria << c.edit + u':' + c.field;
    QStringList expected;
    for (const ListCriterion &c : TfrmTrovaMagazzino::criteria())
        expected << c.edit + u':' + c.field;
    EXPECT_EQ(criteria, expected);
    EXPECT_EQ(criteria.size(), 10);
    EXPECT_EQ(label(w.get(), "lblTrovate"),
              QStringLiteral("Il presente elenco contiene 3 schede."));
    EXPECT_EQ(label(w.get(), "lblRigo03"),
              QStringLiteral("Richiamare i dati di una scheda selezionandola con un clic."));
    // The lines keep the 11 points of the import windows; a line longer than the list is read
    // by scrolling sideways.
    EXPECT_EQ(list(w.get())->font().pointSize(), 11);
    QApplication::processEvents();
    for (int i = 0; i < list(w.get())->count(); ++i)
        EXPECT_LE(list(w.get())->fontMetrics().horizontalAdvance(list(w.get())->line(i).trimmed()),
                  list(w.get())->viewport()->width() +
                      list(w.get())->horizontalScrollBar()->maximum())
            << i;
    EXPECT_EQ(w->spec().reportTitle, QStringLiteral("Riepilogo articoli in magazzino"));
    const auto pad = ListLineLayout::padded;
    EXPECT_EQ(w->lines(), QStringList({pad("A-1", 30) + "  " + pad("Pompa", 45) +
                                           "  Prezzo: " + pad("150", 15) +
                                           "  Giacenza:", // no stock: the line is trimmed
                                       QString(30, u'C') + "  " + QString(45, u'd') +
                                           "  Prezzo: " + "123456789012345" + "  Giacenza: 3,5",
                                       pad("Z-9", 30) + "  " + pad("Valvola", 45) +
                                           "  Prezzo: " + pad("12,00", 15) + "  Giacenza: 4"}));
    // The two import commands, the item labels and the quantity sit on the result panel.
    for (const char *name : {"btnAggiorna", "btnNonAggiornare", "btnStampa", "btnChiudi",
                             "txtQuant", "lblCodice", "lblDescrizione", "lblGiacenza"})
        EXPECT_TRUE(w->findChild<QWidget *>(QString::fromLatin1(name))->isVisible()) << name;
    for (const char *name : {"lblCosto", "lblValore", "lblPosizione", "btnValore", "lblMemory"})
        EXPECT_FALSE(w->findChild<QWidget *>(QString::fromLatin1(name))->isVisible()) << name;
    // It opens maximised on the screen it is on; restored, it fits a 1024x768 screen.
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    w->setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    const QSize screen(1024, 768 - 40);
    EXPECT_LE(w->frameGeometry().width(), screen.width());
    EXPECT_LE(w->frameGeometry().height(), screen.height());
    EXPECT_LE(w->minimumSizeHint().height(), screen.height());

    // A double-click is two clicks here: it neither imports nor closes.
    const QByteArray before = archive();
    ListTest::doubleClickRow(w.get(), 2);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(label(w.get(), "lblCodice"), QStringLiteral("Z-9"));
    EXPECT_EQ(archive(), before);
    EXPECT_FALSE(w->chosen());
}

TEST_F(ImportaMagazzinoTest, AClickShowsTheItemAndFindShowsTheLineItHighlights)
{
    writeArchive(folder, Layouts::warehouse(),
                 {item("B-2", "Filtro", "8,00", "6", "1,20"), item("A-1", "Pompa", "150", "2")});
    auto w = open();
    clickRow(w.get(), 1);
    EXPECT_EQ(label(w.get(), "lblCodice"), QStringLiteral("B-2"));
    EXPECT_EQ(label(w.get(), "lblDescrizione"), QStringLiteral("Filtro"));
    EXPECT_EQ(label(w.get(), "lblGiacenza"), QStringLiteral("6"));
    EXPECT_EQ(label(w.get(), "lblCosto"), QStringLiteral("1,20"));
    EXPECT_EQ(label(w.get(), "lblValore"), QStringLiteral("99,99"));
    EXPECT_EQ(label(w.get(), "lblPosizione"), QStringLiteral("1"));

    QTest::keyClicks(w->findChild<QLineEdit *>(QStringLiteral("txtTrova")),
                     QStringLiteral("pompa"));
    click(w.get(), "btnTrova");
    EXPECT_EQ(list(w.get())->currentRow(), 0);
    EXPECT_EQ(label(w.get(), "lblCodice"), QStringLiteral("A-1"));
    EXPECT_EQ(label(w.get(), "lblGiacenza"), QStringLiteral("2"));
    EXPECT_EQ(label(w.get(), "lblPosizione"), QStringLiteral("2"));
}

TEST_F(ImportaMagazzinoTest, UpdateWritesStockAndValueOnceIntoTheChosenRecordAndFillsTheRow)
{
    const struct {
        const char *stock, *cost, *quant, *left, *value;
    } cases[] = {
        {"10", "2,50", "3", "7", "17,50"},
        {"10", "2,50", "10", "0", "0,00"}, // equal to the stock passes
        {"4", "2,00", "1,5", "2,5", "5,00"},
        {"10,50", "1", "0,5", "10", "10,00"},
        {"3", "", "1", "2", "0,00"},        // no cost
        {"3", "abc", "1", "2", "0,00"},     // a cost that is not a number
        {"0,3", "1", "0,1", "0,2", "0,20"}, // no binary noise in the stored text
        // Stock and value as long as their fields hold.
        {"1234567890123", "0", "0,1", "1234567890122,9", "0,00"},
        {"1000000", "123456,78", "1", "999999", "123456656543,22"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.quant);
        writeArchive(folder, Layouts::warehouse(),
                     {item("A-1", "Pompa", "150", "9"),
                      item("K-7", "Caldaia murale", "1.200,00", c.stock, c.cost),
                      item("Z-9", "Valvola", "12,00", "4")});
        const auto rowsBefore = editor.texts();
        const QByteArray before = archive();
        auto w = open(QString::fromLatin1(c.quant));
        clickRow(w.get(), 1);
        click(w.get(), "btnAggiorna");
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(msgs.texts().isEmpty());
        EXPECT_EQ(changedRecords(before, archive()), QList<int>{2});
        Record expected(Layouts::warehouse(),
                        before.mid(Layouts::warehouse().size(), Layouts::warehouse().size()));
        expected.setText(QStringLiteral("Giacenza"), QString::fromLatin1(c.left));
        expected.setText(QStringLiteral("Valore"), QString::fromLatin1(c.value));
        EXPECT_EQ(stored(2).bytes(), expected.bytes());          // only stock and value changed
        if (QString::fromLatin1(c.cost) != QLatin1String("abc")) // else reset with the cost
            EXPECT_EQ(label(w.get(), "lblGiacenza"), QString::fromLatin1(c.left));
        EXPECT_EQ(imported(w.get()),
                  (QStringList{"K-7", "Caldaia murale", "1.200,00"})); // the net price as stored
        EXPECT_EQ(w->chosen()->number, 2);
        EXPECT_EQ(w->chosen()->record.bytes(), stored(2).bytes());
        EXPECT_EQ(editor.texts(), rowsBefore); // the editor fills its row itself
    }
}

TEST_F(ImportaMagazzinoTest, QuantityAboveStockEmptyNegativeOrNotANumberWritesNothing)
{
    writeArchive(folder, Layouts::warehouse(),
                 {item("A-1", "Pompa", "150", "10"), item("B-2", "Filtro", "8,00", "")});
    const QString invalid = TfrmImportaMagazzino::kInvalidQuantity;
    const struct {
        QString quant;
        int row;
        QString message; // empty: the window closes without a message
    } cases[] = {
        {QStringLiteral("11"), 0, TfrmImportaMagazzino::kAboveStock},
        {QStringLiteral("10,001"), 0, TfrmImportaMagazzino::kAboveStock},
        {QString(), 0, invalid},
        {QStringLiteral("abc"), 0, invalid},
        {QStringLiteral(","), 0, invalid},
        {QStringLiteral("-3"), 0, invalid},
        // An item with no stock: nothing to lower, and the user is told so.
        {QStringLiteral("1"), 1, TfrmImportaMagazzino::kStockNotANumber},
    };
    const QByteArray before = archive();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.quant.toStdString());
        msgs.clear();
        auto w = open();
        w->findChild<QLineEdit *>(QStringLiteral("txtQuant"))->setText(c.quant);
        clickRow(w.get(), c.row);
        click(w.get(), "btnAggiorna");
        if (c.message.isEmpty()) {
            EXPECT_TRUE(msgs.texts().isEmpty());
            EXPECT_FALSE(w->isVisible());
        } else {
            EXPECT_EQ(msgs.texts(), QStringList{c.message});
            EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
            EXPECT_TRUE(w->isVisible()); // another quantity, or the import without update
        }
        EXPECT_EQ(archive(), before);
        EXPECT_FALSE(w->chosen());
    }
    // Refused above the stock, the same item still comes in without the update.
    auto w = open(QStringLiteral("11"));
    clickRow(w.get(), 0);
    click(w.get(), "btnAggiorna");
    click(w.get(), "btnNonAggiornare");
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(imported(w.get()), (QStringList{"A-1", "Pompa", "150"}));
    EXPECT_EQ(archive(), before);
}

// A stock left or a stock value longer than its field of fifteen characters is refused with
// that field's limit (the stock with the decimals it would be written with, the value with
// two), never stored cut: nothing is written, the window stays with the focus on the quantity
// and the labels show the item as it is stored.
TEST_F(ImportaMagazzinoTest, AStockOrValueLongerThanItsFieldIsRefusedNeverCut)
{
    const auto limit = [](int digits) {
        return QStringLiteral("Attenzione: valore troppo grande.\n\r\n\rIl valore può avere al "
                              "massimo %1 cifre intere.")
            .arg(digits);
    };
    const struct {
        const char *stock, *cost, *quant;
        QString message;
    } cases[] = {
        {"12345678901234", "0", "0,1", limit(13)},        // 12345678901233,9
        {"123456789012", "0", "0,001", limit(11)},        // 123456789011,999
        {"1000001", "1234567,1234", "1", limit(12)},      // 1234567123400,00
        {"999999999999999", "999999999", "1", limit(12)}, // 10^24: no text at all
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.stock) + " " + c.cost + " " + c.quant);
        writeArchive(folder, Layouts::warehouse(),
                     {item("K-7", "Caldaia", "10,00", QString::fromLatin1(c.stock),
                           QString::fromLatin1(c.cost))});
        const QByteArray before = archive();
        auto w = open(QString::fromLatin1(c.quant));
        ASSERT_TRUE(showActive(w.get()));
        clickRow(w.get(), 0);
        msgs.clear();
        click(w.get(), "btnAggiorna");
        EXPECT_EQ(msgs.texts(), QStringList{c.message});
        EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
        EXPECT_EQ(archive(), before);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->chosen());
        EXPECT_EQ(QApplication::focusWidget(), w->findChild<QLineEdit *>("txtQuant"));
        EXPECT_EQ(label(w.get(), "lblGiacenza"), QString::fromLatin1(c.stock));
        EXPECT_EQ(label(w.get(), "lblValore"), QStringLiteral("99,99"));
    }
}

TEST_F(ImportaMagazzinoTest, QuantityZeroFillsTheRowClosesAndKeepsTheStock)
{
    for (const char *quant : {"0", "0,00"}) {
        SCOPED_TRACE(quant);
        writeArchive(
            folder, Layouts::warehouse(),
            {item("A-1", "Pompa", "150", "10"), item("B-2", "Filtro", "8,00", "10,50", "2")});
        msgs.clear();
        auto w = open(QString::fromLatin1(quant));
        clickRow(w.get(), 1);
        click(w.get(), "btnAggiorna");
        EXPECT_TRUE(msgs.texts().isEmpty());
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(stored(1).text(QStringLiteral("Giacenza")), QStringLiteral("10"));
        // The same stock, in number-text form, and its value.
        EXPECT_EQ(stored(2).text(QStringLiteral("Giacenza")), QStringLiteral("10,5"));
        EXPECT_EQ(stored(2).text(QStringLiteral("Valore")), QStringLiteral("21,00"));
        EXPECT_EQ(imported(w.get()), (QStringList{"B-2", "Filtro", "8,00"}));
    }
}

TEST_F(ImportaMagazzinoTest, ItemTextsShowAsWrittenNeverAsMarkup)
{
    // A picture named in a description is never loaded: a FIFO there would hang the window.
    const QString picture = folder.file(QStringLiteral("pic.png"));
    writeArchive(
        folder, Layouts::warehouse(),
        {item(QStringLiteral("<b>VL</b>-10"),
              QStringLiteral("Valvola <img src=\"") + picture + QStringLiteral("\"> &amp;"),
              "12,00", "<i>4</i>")});
    auto w = open();
    clickRow(w.get(), 0);
    for (const char *name : {"lblCodice", "lblDescrizione", "lblGiacenza"}) {
        auto *l = w->findChild<QLabel *>(QString::fromLatin1(name));
        EXPECT_EQ(l->textFormat(), Qt::PlainText) << name;
    }
    EXPECT_EQ(label(w.get(), "lblCodice"), QStringLiteral("<b>VL</b>-10"));
    EXPECT_EQ(label(w.get(), "lblDescrizione"),
              QStringLiteral("Valvola <img src=\"") + picture + QStringLiteral("\"> &amp;"));
    EXPECT_EQ(label(w.get(), "lblGiacenza"), QStringLiteral("<i>4</i>"));
    EXPECT_TRUE(list(w.get())->line(0).startsWith(QStringLiteral("<b>VL</b>-10")));
}

TEST_F(ImportaMagazzinoTest, WindowStaysInsideASmallScreenAfterASearch)
{
    writeArchive(folder, Layouts::warehouse(), {item("A-1", "Pompa", "150", "9")});
    TfrmImportaMagazzino w(&editor);
    WindowFit::showAt(&w, WindowFit::kSmallClient);
    // It opens maximised; restored on a small screen it takes that screen's room.
    w.setWindowState(Qt::WindowNoState);
    w.resize(WindowFit::kSmallClient);
    QApplication::processEvents();
    const QSize opened = w.size();
    EXPECT_LE(opened.height(), WindowFit::kSmallClient.height());
    click(&w, "btnCerca");
    QApplication::processEvents();
    EXPECT_LE(w.width(), WindowFit::kSmallClient.width());
    EXPECT_LE(w.height(), WindowFit::kSmallClient.height());
    EXPECT_LE(w.minimumSizeHint().height(), WindowFit::kSmallClient.height());
    EXPECT_EQ(w.height(), opened.height()); // a search does not make the window grow
}

TEST_F(ImportaMagazzinoTest, TwoItemsWithTheSameLineEachUpdateOnlyTheirOwnRecord)
{
    // Equal code, description, price and stock: the lines are equal, the records are not.
    for (const int number : {3, 2}) {
        SCOPED_TRACE(number);
        writeArchive(folder, Layouts::warehouse(),
                     {item("A-1", "Pompa", "150", "9"), item("K-7", "Caldaia", "100", "5", "1"),
                      item("K-7", "Caldaia", "100", "5", "3")});
        const QByteArray before = archive();
        auto w = open(QStringLiteral("2"));
        ASSERT_EQ(w->lines().at(1), w->lines().at(2));
        clickRow(w.get(), rowOf(w.get(), number));
        click(w.get(), "btnAggiorna");
        EXPECT_EQ(changedRecords(before, archive()), QList<int>{number});
        EXPECT_EQ(stored(number).text(QStringLiteral("Giacenza")), QStringLiteral("3"));
        EXPECT_EQ(stored(number).text(QStringLiteral("Valore")),
                  number == 3 ? QStringLiteral("9,00") : QStringLiteral("3,00"));
    }
}

TEST_F(ImportaMagazzinoTest, TheHighlightedLineIsImportedAfterFindOrKeysMovedIt)
{
    writeArchive(folder, Layouts::warehouse(),
                 {item("A-1", "Pompa", "150", "9"), item("B-2", "Filtro", "8,00", "6"),
                  item("C-3", "Valvola", "12,00", "4")});
    {
        const QByteArray before = archive();
        auto w = open(QStringLiteral("1"));
        clickRow(w.get(), 0);
        QTest::keyClicks(w->findChild<QLineEdit *>(QStringLiteral("txtTrova")),
                         QStringLiteral("valvola"));
        click(w.get(), "btnTrova");
        click(w.get(), "btnAggiorna");
        EXPECT_EQ(changedRecords(before, archive()), QList<int>{3});
        EXPECT_EQ(stored(3).text(QStringLiteral("Giacenza")), QStringLiteral("3"));
        EXPECT_EQ(imported(w.get()).value(0), QStringLiteral("C-3"));
    }
    {
        const QByteArray before = archive();
        auto w = open(QStringLiteral("1"));
        clickRow(w.get(), 0);
        QTest::keyClick(list(w.get()), Qt::Key_Down);
        click(w.get(), "btnAggiorna");
        EXPECT_EQ(changedRecords(before, archive()), QList<int>{2});
        EXPECT_EQ(imported(w.get()).value(0), QStringLiteral("B-2"));
    }
}

TEST_F(ImportaMagazzinoTest, NoHighlightedLineAsksForAChoice)
{
    writeArchive(folder, Layouts::warehouse(), {item("A-1", "Pompa", "150", "9")});
    const QByteArray before = archive();
    for (const char *command : {"btnAggiorna", "btnNonAggiornare"}) {
        msgs.clear();
        auto w = open(QStringLiteral("1"));
        click(w.get(), command);
        EXPECT_EQ(msgs.texts(), QStringList{TfrmImportaMagazzino::kNoSelection}) << command;
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->chosen());
    }
    EXPECT_EQ(archive(), before);
}

TEST_F(ImportaMagazzinoTest, TheQuantityComesFromTheEditorAndNoOtherWindowIsWritten)
{
    writeArchive(folder, Layouts::warehouse(), {item("A-1", "Pompa", "150,5", "9")});
    for (const char *command : {"btnNonAggiornare", "btnAggiorna"}) {
        SCOPED_TRACE(command);
        const auto before = editor.texts();
        auto w = open(QStringLiteral("2"));
        EXPECT_EQ(label(w.get(), "txtQuant"), QStringLiteral("2"));
        clickRow(w.get(), 0);
        click(w.get(), command);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(imported(w.get()), (QStringList{"A-1", "Pompa", "150,5"}));
        EXPECT_EQ(editor.texts(), before);
    }
    // Closed without an import, the window hands nothing back.
    auto w = open();
    EXPECT_EQ(label(w.get(), "txtQuant"), QStringLiteral("0"));
    clickRow(w.get(), 0);
    click(w.get(), "btnChiudi");
    EXPECT_FALSE(w->chosen());
}

TEST_F(ImportaMagazzinoTest, QuantityTakesDigitsAndACommaAndEnterMovesToTheUpdate)
{
    writeArchive(folder, Layouts::warehouse(), {item("A-1", "Pompa", "150", "9")});
    auto w = open();
    QApplication::setActiveWindow(w.get());
    auto *quant = w->findChild<QLineEdit *>(QStringLiteral("txtQuant"));
    EXPECT_EQ(quant->text(), QStringLiteral("0"));
    EXPECT_EQ(quant->maxLength(), 6);
    quant->setFocus();
    EXPECT_TRUE(w->findChild<QWidget *>(QStringLiteral("effQuant"))->isVisible());
    quant->clear();
    QTest::keyClicks(quant, QStringLiteral("1a.-2,5x"));
    EXPECT_EQ(quant->text(), QStringLiteral("12,5"));
    QTest::keyClick(quant, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("btnAggiorna"));
    EXPECT_TRUE(msgs.texts().isEmpty()); // moved, not run
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->findChild<QWidget *>(QStringLiteral("effQuant"))->isVisible());

    const struct {
        const char *typed, *left;
    } leaving[] = {{",00005", "0,0001"}, {"5,5000", "5,5"}, {",5", "0,5"},
                   {"5,", "5"},          {",", ","},        {"", ""}}; // "," is no number
    for (const auto &l : leaving) {
        quant->setFocus();
        quant->setText(QString::fromLatin1(l.typed));
        w->findChild<QLineEdit *>(QStringLiteral("txtTrova"))->setFocus();
        EXPECT_EQ(quant->text(), QString::fromLatin1(l.left)) << l.typed;
    }
}

TEST_F(ImportaMagazzinoTest, MissingArchiveListsNothingAndAFailingOneInforms)
{
    {
        auto w = open();
        EXPECT_EQ(label(w.get(), "lblTrovate"),
                  QStringLiteral("Il presente elenco contiene 0 schede."));
        EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("Magazzino.pro"))));
        EXPECT_EQ(archive().size(), 0);
    }
    QFile::remove(folder.file(QStringLiteral("Magazzino.pro")));
    QDir(folder.path()).mkdir(QStringLiteral("Magazzino.pro"));
    auto w = open();
    EXPECT_EQ(msgs.lastKind(), MsgKind::Information);
    EXPECT_EQ(msgs.lastText(), kArchiveMessage);
    EXPECT_TRUE(w->findChild<QWidget *>(QStringLiteral("panAvvio"))->isVisible());
}

// A quantity the key filter lets through but that is no number ("1,,2") stays as typed when
// the field is left; the update refuses it with the import's own warning, however it came in
// and however the command was run, and keeps the window open. A 0 the user typed stays a
// quantity.
TEST_F(ImportaMagazzinoTest, AMistypedQuantityIsRefusedWhateverItsFieldNowShows)
{
    KeyNavigation::install(); // Return presses the focused button
    writeArchive(folder, Layouts::warehouse(), {item("A-1", "Pompa", "150", "12")});
    const QByteArray before = archive();
    const struct {
        const char *how;
        std::function<void(QLineEdit *, const QString &)> enter;
    } ways[] = {
        {"typed", [](QLineEdit *q, const QString &t) { QTest::keyClicks(q, t); }},
        {"pasted",
         [](QLineEdit *q, const QString &t) {
             QApplication::clipboard()->setText(t);
             q->paste();
         }},
    };
    for (const QString mistyped : {"1,,2", "1,2,3", ",,"})
        for (const auto &way : ways) {
            for (const bool byKeys : {true, false}) {
                SCOPED_TRACE(mistyped.toStdString() + " " + way.how +
                             (byKeys ? " then Enter, Enter" : " then a click"));
                msgs.clear();
                auto w = open(QStringLiteral("3"));
                ASSERT_TRUE(showActive(w.get()));
                clickRow(w.get(), 0);
                auto *quant = w->findChild<QLineEdit *>(QStringLiteral("txtQuant"));
                auto *aggiorna = w->findChild<QPushButton *>(QStringLiteral("btnAggiorna"));
                quant->setFocus();
                quant->clear();
                way.enter(quant, mistyped);
                ASSERT_EQ(quant->text(), mistyped);
                if (byKeys) {
                    QTest::keyClick(quant, Qt::Key_Return); // to the update, the leave rule runs
                    ASSERT_EQ(QApplication::focusWidget(), aggiorna);
                    EXPECT_EQ(quant->text(), mistyped); // left as typed
                    QTest::keyClick(aggiorna, Qt::Key_Return);
                } else {
                    QTest::mouseClick(aggiorna, Qt::LeftButton);
                }
                EXPECT_EQ(msgs.texts(), QStringList{TfrmImportaMagazzino::kInvalidQuantity});
                EXPECT_EQ(QApplication::focusWidget(), quant);
                EXPECT_EQ(quant->text(), mistyped);
                EXPECT_TRUE(w->isVisible());
                EXPECT_FALSE(w->chosen());
                EXPECT_EQ(archive(), before);
                // Corrected, the same window imports and lowers the stock.
                quant->setFocus();
                quant->selectAll();
                QTest::keyClicks(quant, QStringLiteral("2"));
                QTest::mouseClick(aggiorna, Qt::LeftButton);
                EXPECT_FALSE(w->isVisible());
                EXPECT_EQ(stored(1).text(QStringLiteral("Giacenza")), QStringLiteral("10"));
                writeArchive(folder, Layouts::warehouse(), {item("A-1", "Pompa", "150", "12")});
            }
        }
    // 0 typed is a quantity: the row comes in, the stock stays.
    msgs.clear();
    auto w = open(QStringLiteral("3"));
    QLineEdit *quant = emptyQuantity(w.get());
    QTest::keyClicks(quant, QStringLiteral("0"));
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnAggiorna")), Qt::LeftButton);
    EXPECT_TRUE(msgs.texts().isEmpty());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(imported(w.get()).value(0), QStringLiteral("A-1"));
    EXPECT_EQ(stored(1).text(QStringLiteral("Giacenza")), QStringLiteral("12"));
}

// A quantity pasted or dropped is taken whole or not at all: "1500000" in the six characters of
// the quantity leaves it as it was, never 150000; the blanks and the line break of a copied
// spreadsheet cell go. The stock goes down by what the field shows.
TEST_F(ImportaMagazzinoTest, APastedQuantityIsTakenWholeOrNotAtAll)
{
    for (const PasteWay way : kPasteWays) {
        SCOPED_TRACE(pasteWayName(way));
        writeArchive(folder, Layouts::warehouse(), {item("A-1", "Pompa", "150", "20")});
        const QByteArray before = archive();
        msgs.clear();
        auto w = open(QStringLiteral("3"));
        QLineEdit *quant = emptyQuantity(w.get());
        pasteInto(quant, QStringLiteral("1500000"), way);
        EXPECT_EQ(quant->text(), QString());
        pasteInto(quant, QStringLiteral("12\r\n"), way);
        EXPECT_EQ(quant->text(), QStringLiteral("12"));
        pasteInto(quant, QStringLiteral("12345"), way);
        EXPECT_EQ(quant->text(), QStringLiteral("12"));
        EXPECT_EQ(archive(), before);
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnAggiorna")),
                          Qt::LeftButton);
        EXPECT_TRUE(msgs.texts().isEmpty());
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(stored(1).text(QStringLiteral("Giacenza")), QStringLiteral("8"));
    }
}

// The labels under the list show the highlighted line however it became current, so the item
// the user reads is the one both commands import; the search still leaves the focus on the
// find field.
TEST_F(ImportaMagazzinoTest, TheItemLabelsFollowTheHighlightFromKeysAndFind)
{
    QList<Fields> items;
    for (int i = 0; i < 40; ++i)
        items << item(QStringLiteral("K-%1").arg(i, 2, 10, QLatin1Char('0')),
                      QStringLiteral("Articolo %1").arg(i), QStringLiteral("1,00"),
                      QString::number(100 + i), QStringLiteral("1"));
    writeArchive(folder, Layouts::warehouse(), items);
    auto w = open(QStringLiteral("1"));
    ASSERT_TRUE(showActive(w.get()));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtTrova"));
    ListLineView *l = list(w.get());
    auto shows = [&](const char *how) {
        const int row = l->currentRow();
        ASSERT_GE(row, 0) << how;
        const Record rec = stored(w->recordNumberAt(row));
        EXPECT_EQ(label(w.get(), "lblCodice"), rec.text(QStringLiteral("Codice"))) << how;
        EXPECT_EQ(label(w.get(), "lblDescrizione"), rec.text(QStringLiteral("Descrizione"))) << how;
        EXPECT_EQ(label(w.get(), "lblGiacenza"), rec.text(QStringLiteral("Giacenza"))) << how;
        EXPECT_EQ(label(w.get(), "lblPosizione"), QString::number(w->recordNumberAt(row))) << how;
    };
    clickRow(w.get(), 3);
    shows("click");
    const struct {
        const char *how;
        Qt::Key key;
    } keys[] = {{"Down", Qt::Key_Down},    {"Up", Qt::Key_Up},     {"Up", Qt::Key_Up},
                {"End", Qt::Key_End},      {"Home", Qt::Key_Home}, {"PageDown", Qt::Key_PageDown},
                {"PageUp", Qt::Key_PageUp}};
    int before = l->currentRow();
    for (const auto &k : keys) {
        QTest::keyClick(l, k.key);
        EXPECT_NE(l->currentRow(), before) << k.how;
        before = l->currentRow();
        shows(k.how);
    }
    auto *trova = w->findChild<QLineEdit *>(QStringLiteral("txtTrova"));
    trova->setFocus();
    QTest::keyClicks(trova, QStringLiteral("articolo 27"));
    click(w.get(), "btnTrova");
    ASSERT_EQ(l->line(l->currentRow()).left(4), QStringLiteral("K-27"));
    shows("Trova");
    // The item shown is the one the update lowers.
    click(w.get(), "btnAggiorna");
    EXPECT_EQ(imported(w.get()).value(0), QStringLiteral("K-27"));
    EXPECT_EQ(stored(28).text(QStringLiteral("Giacenza")), QStringLiteral("126"));
}

// The archive fails under the import: it cannot be read any more after the search (it became
// a folder), or the disk refuses the stock's write. Either command says so with the window's
// archive message, imports nothing, and closes; the stock stays as it was, byte for byte.
TEST_F(ImportaMagazzinoTest, AnArchiveThatFailsUnderTheImportIsToldAndImportsNothing)
{
    struct RefusedWrite : FileWrite::StepWatcher {
        void before(FileWrite::Step, const QString &) override {}
        bool fails(FileWrite::Step step, const QString &path) override
        {
            return step == FileWrite::Step::Write && path.endsWith(QLatin1String("Magazzino.pro"));
        }
    };
    const auto archiveName = QStringLiteral("Magazzino.pro");
    for (const char *command : {"btnAggiorna", "btnNonAggiornare"}) {
        SCOPED_TRACE(command);
        writeArchive(folder, Layouts::warehouse(), {item("A-1", "Pompa", "150", "9")});
        auto w = open(QStringLiteral("2"));
        clickRow(w.get(), 0);
        QFile::rename(folder.file(archiveName), folder.file(QStringLiteral("aside")));
        QDir(folder.path()).mkdir(archiveName);
        msgs.clear();
        click(w.get(), command);
        EXPECT_EQ(msgs.texts(), QStringList{kArchiveMessage});
        EXPECT_EQ(msgs.lastKind(), MsgKind::Information);
        EXPECT_FALSE(w->isVisible());
        EXPECT_FALSE(w->chosen());
        QDir(folder.path()).rmdir(archiveName);
        QFile::rename(folder.file(QStringLiteral("aside")), folder.file(archiveName));
    }

    writeArchive(folder, Layouts::warehouse(), {item("A-1", "Pompa", "150", "9")});
    const QByteArray before = archive();
    auto w = open(QStringLiteral("2"));
    clickRow(w.get(), 0);
    RefusedWrite disk;
    FileWrite::setStepWatcher(&disk);
    msgs.clear();
    click(w.get(), "btnAggiorna");
    FileWrite::setStepWatcher(nullptr);
    EXPECT_EQ(msgs.texts(), QStringList{kArchiveMessage});
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->chosen());
    EXPECT_EQ(archive(), before);
}

// An import never ends without a word: an item whose stored stock cannot be lowered (empty or not
// a number, as an archive from elsewhere or edited by hand may hold) is told and the window stays
// for the import without update; an item whose record changed or went since the search is told
// and the window closes (its list is stale, and a new search needs a new window). The archive
// keeps every byte.
TEST_F(ImportaMagazzinoTest, AnItemThatCannotBeImportedIsToldNeverSilentlyClosed)
{
    const struct {
        const char *what;
        QString stock;
        // Changes the archive after the search; null for none.
        std::function<void(TestFolder &)> change;
        QString message;
    } cases[] = {
        {"empty stock", QString(), {}, TfrmImportaMagazzino::kStockNotANumber},
        {"blank stock", QStringLiteral("   "), {}, TfrmImportaMagazzino::kStockNotANumber},
        {"letters", QStringLiteral("dieci"), {}, TfrmImportaMagazzino::kStockNotANumber},
        {"two commas", QStringLiteral("1,,2"), {}, TfrmImportaMagazzino::kStockNotANumber},
        {"description changed", QStringLiteral("10"),
         [](TestFolder &f) {
             writeArchive(f, Layouts::warehouse(),
                          {item("A-1", "Pompa", "150", "9"), item("K-7", "Caldaia", "1,00", "10")});
         },
         TfrmImportaMagazzino::kItemChanged},
        {"record removed", QStringLiteral("10"),
         [](TestFolder &f) {
             writeArchive(f, Layouts::warehouse(), {item("A-1", "Pompa", "150", "9")});
         },
         TfrmImportaMagazzino::kItemChanged},
    };
    for (const auto &c : cases) {
        for (const char *command : {"btnAggiorna", "btnNonAggiornare"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + command);
            // A bad stock is no reason to refuse the import without update.
            const bool refused = c.change || QLatin1String(command) == "btnAggiorna";
            writeArchive(folder, Layouts::warehouse(),
                         {item("A-1", "Pompa", "150", "9"),
                          item("K-7", "Caldaia murale", "1.200,00", c.stock)});
            auto w = open(QStringLiteral("2"));
            clickRow(w.get(), rowOf(w.get(), 2));
            if (c.change)
                c.change(folder);
            const QByteArray before = archive();
            const auto rowsBefore = editor.texts();
            msgs.clear();
            click(w.get(), command);
            EXPECT_EQ(archive(), before);
            EXPECT_EQ(editor.texts(), rowsBefore);
            if (!refused) {
                EXPECT_TRUE(msgs.texts().isEmpty());
                EXPECT_FALSE(w->isVisible());
                EXPECT_EQ(imported(w.get()), (QStringList{"K-7", "Caldaia murale", "1.200,00"}));
                continue;
            }
            EXPECT_EQ(msgs.texts(), QStringList{c.message});
            EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
            EXPECT_EQ(w->isVisible(), !c.change);
            EXPECT_FALSE(w->chosen());
            if (!c.change) {
                // The window still offers the import without update of the same item.
                msgs.clear();
                click(w.get(), "btnNonAggiornare");
                EXPECT_TRUE(msgs.texts().isEmpty());
                EXPECT_FALSE(w->isVisible());
                EXPECT_EQ(imported(w.get()), (QStringList{"K-7", "Caldaia murale", "1.200,00"}));
                EXPECT_EQ(archive(), before);
            } else {
                // The window opened again finds the item as it is now.
                w = open(QStringLiteral("2"));
                msgs.clear();
                clickRow(w.get(), rowOf(w.get(), 1));
                click(w.get(), command);
                EXPECT_TRUE(msgs.texts().isEmpty());
                EXPECT_FALSE(w->isVisible());
                EXPECT_EQ(imported(w.get()), (QStringList{"A-1", "Pompa", "150"}));
            }
        }
    }
}
