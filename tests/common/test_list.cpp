// List lines, find in list, and the list window: sorted lines in a fixed-width font, find with
// wrap, and a double-click that loads the record the line was built from.
#include "WindowFit.h"
#include "common/core/Cp1252.h"
#include "common/core/Layouts.h"
#include "common/core/ListLine.h"
#include "common/core/WorkerThreads.h"
#include "common/kit/ListLineView.h"
#include "common/windows/ListFind.h"
#include "common/windows/ListWindow.h"
#include "test_list_support.h"
#include "test_report_tools.h"

#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>

namespace {

ListLineLayout customerLine()
{
    return ListLineLayout(Layouts::customer(), {LinePiece::column(QStringLiteral("Cliente"), 30),
                                                LinePiece::literal(QStringLiteral("  Tel. ")),
                                                LinePiece::column(QStringLiteral("Recapito"), 20),
                                                LinePiece::literal(QStringLiteral("  ")),
                                                LinePiece::tail(QStringLiteral("Note"))});
}

// A fixed list of every customer whose Preavviso is a number; it remembers what it loads.
class NumberList : public ListWindow
{
public:
    NumberList() : ListWindow(spec()) {}
    QList<int> loaded;
    QStringList loadedNames;

protected:
    bool selects(const ListRecord &rec) const override
    {
        bool ok = false;
        rec.text(QStringLiteral("Preavviso")).toInt(&ok);
        return ok;
    }
    void loadChosen(const Record &rec, int number) override
    {
        loaded << number;
        loadedNames << rec.text(QStringLiteral("Cliente"));
    }

private:
    static ListSpec spec()
    {
        ListSpec s;
        s.layout = &Layouts::customer();
        s.line = customerLine();
        s.caption = QStringLiteral(" Prova");
        s.reportTitle = QStringLiteral("Prova");
        return s;
    }
};

ListLineView *listOf(QWidget *w)
{
    return w->findChild<ListLineView *>(QStringLiteral("lstRecords"));
}

void doubleClickRow(ListLineView *list, int row)
{
    list->setCurrentRow(row);
    const QPoint at = list->rowRect(row).center();
    // A view takes a double-click only on the item a press went down on.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

TEST(ListLine, ColumnsArePaddedCutAndTheTailIsLeftAsItIs)
{
    const QString longName = QString(45, u'N');
    const Record rec = makeRecord(
        Layouts::customer(),
        F({{"Cliente", longName},
           {"Recapito", QStringLiteral("  081 55 ")},
           {"Note", QStringLiteral("una nota lunga, non tagliata, oltre ogni colonna")}}));
    const QString line = customerLine().build(rec.bytes().constData());
    EXPECT_EQ(line, QString(30, u'N') + QStringLiteral("  Tel. ") + QStringLiteral("081 55") +
                        QString(14, u' ') + QStringLiteral("  ") +
                        QStringLiteral("una nota lunga, non tagliata, oltre ogni colonna"));
    // An empty record still gives full-width columns, and no trailing blanks of its own.
    const QString empty = customerLine().build(Record(Layouts::customer()).bytes().constData());
    EXPECT_EQ(empty, QString(30, u' ') + QStringLiteral("  Tel. ") + QString(22, u' '));
}

TEST(ListLine, JoinedColumnsArePaddedAsOne)
{
    const ListLineLayout layout(
        Layouts::document(), {LinePiece::literal(QStringLiteral("Fatt. n. ")),
                              LinePiece::joined({QStringLiteral("NumFatt"), QStringLiteral("Data")},
                                                QStringLiteral(" del "), 25),
                              LinePiece::literal(QStringLiteral("|"))});
    const Record rec = makeRecord(Layouts::document(), F({{"NumFatt", QStringLiteral("12/2026")},
                                                          {"Data", QStringLiteral("01/02/2026")}}));
    EXPECT_EQ(layout.build(rec.bytes().constData()),
              QStringLiteral("Fatt. n. 12/2026 del 01/02/2026   |"));
}

// One layout makes lines on many threads at once, as the summaries do: its literals are only
// read, never copied in place by one thread while another reads them.
TEST(ListLine, OneLayoutMakesLinesOnManyThreadsAtOnce)
{
    const QByteArray rec =
        makeRecord(Layouts::document(), F({{"NumFatt", QStringLiteral("12/2026")},
                                           {"Data", QStringLiteral("01/02/2026")}}))
            .bytes();
    const QString expected = QStringLiteral("Fatt. n. 12/2026 del 01/02/2026   |");
    for (int round = 0; round < 200; ++round) {
        // A new layout each round: its literals have never been read.
        const ListLineLayout layout(
            Layouts::document(),
            {LinePiece::literal(QStringLiteral("Fatt. n. ")),
             LinePiece::joined({QStringLiteral("NumFatt"), QStringLiteral("Data")},
                               QStringLiteral(" del "), 25),
             LinePiece::literal(QStringLiteral("|"))});
        std::atomic<int> wrong{0};
        std::atomic<int> ready{0};
        const int threads = WorkerThreads::count();
        WorkerThreads::run(threads, [&](int) {
            // All start together, so that their first lines are made at the same moment.
            ++ready;
            while (ready.load() < threads)
                ;
            QString line;
            for (int k = 0; k < 20; ++k) {
                line.truncate(0);
                layout.appendTo(line, ListRecord(Layouts::document(), rec.constData(), 1));
                if (line != expected)
                    ++wrong;
            }
        });
        ASSERT_EQ(wrong.load(), 0) << round;
    }
}

TEST(ListLine, SortIsTheCaseInsensitiveOrderThenCaseThenRecord)
{
    const QStringList texts{
        QStringLiteral("rossi"),    QStringLiteral("Rossi"),   QStringLiteral("ROSSI"),
        QStringLiteral("Èlite"),    QStringLiteral("èlite"),   QStringLiteral("Zeta € 1"),
        QStringLiteral("zeta € 1"), QStringLiteral("  a"),     QStringLiteral("Ärger"),
        QStringLiteral("arger"),    QStringLiteral("Rossi"),   QStringLiteral("ß straße"),
        QStringLiteral("SS"),       QStringLiteral("Ω omega"), QStringLiteral("ω omega"),
        QStringLiteral("")};
    QVector<NumberedLine> lines;
    for (int i = 0; i < texts.size(); ++i)
        lines.append({texts.at(i), int(texts.size()) - i});
    QVector<NumberedLine> expected = lines;
    std::sort(expected.begin(), expected.end(), [](const NumberedLine &a, const NumberedLine &b) {
        if (const int c = a.line.compare(b.line, Qt::CaseInsensitive))
            return c < 0;
        if (const int c = a.line.compare(b.line))
            return c < 0;
        return a.number < b.number;
    });
    sortLines(lines);
    ASSERT_EQ(lines.size(), expected.size());
    for (int i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines.at(i).line, expected.at(i).line) << i;
        EXPECT_EQ(lines.at(i).number, expected.at(i).number) << i;
    }
}

// The list windows sort their block of lines (ListLines::sort) and the summaries their own
// lines (sortLines): both must give one order, even where lines differ only far along, only by
// case, by an accent or by the record they come from.
TEST(ListLine, BlockSortGivesTheOrderOfSortLines)
{
    const QString shared = QStringLiteral("Bianchi Mario n. ") + QString(30, u' ');
    const QStringList texts{
        shared + QStringLiteral("10"),
        shared + QStringLiteral("9"),
        shared + QStringLiteral("10"),
        shared + QStringLiteral("1"),
        shared.toUpper() + QStringLiteral("10"),
        shared + QStringLiteral("10 "),
        QStringLiteral("rossi"),
        QStringLiteral("Rossi"),
        QStringLiteral("ROSSI"),
        QStringLiteral("Rossi"),
        QStringLiteral("Èlite"),
        QStringLiteral("èlite"),
        QStringLiteral("Elite"),
        QStringLiteral("élite"),
        QStringLiteral("Ärger"),
        QStringLiteral("arger"),
        QStringLiteral("ß straße"),
        QStringLiteral("SS"),
        QStringLiteral("Ω omega"),
        QStringLiteral("ω omega"),
        QStringLiteral("Zeta € 1"),
        QStringLiteral("zeta € 1"),
        QStringLiteral("Œuvre"),
        QStringLiteral("œuvre"),
        QStringLiteral("a"),
        QStringLiteral("A"),
        QStringLiteral("ab"),
        QStringLiteral("a "),
        QStringLiteral("abc"),
        QStringLiteral("abcd"),
        QStringLiteral("abcde"),
        QStringLiteral("ABCDE"),
        QStringLiteral("  a"),
        QString(),
        QString(),
        QString(QChar(u'\x01')) + QStringLiteral("x"),
    };
    QVector<NumberedLine> expected;
    ListLines block;
    QVector<int> numbers;
    for (int i = 0; i < texts.size(); ++i) {
        // record numbers neither in nor against the order of the lines
        const int number = (i * 7) % int(texts.size()) + 1;
        expected.append({texts.at(i), number});
        block.append(texts.at(i));
        numbers.append(number);
    }
    sortLines(expected);
    block.sort(numbers);
    ASSERT_EQ(block.count(), expected.size());
    ASSERT_EQ(numbers.size(), expected.size());
    for (int row = 0; row < expected.size(); ++row) {
        EXPECT_EQ(block.line(row), expected.at(row).line) << row;
        EXPECT_EQ(numbers.at(row), expected.at(row).number) << row;
    }
}

// The block sort against the plain definition of the order (each character case-folded and
// compared, then the lines as they are, then the record numbers), over many lines drawn from
// characters whose fold is easy to get wrong: every character of the archive's code page, letters
// with and without accents in both cases, blanks and controls, lines that share a long beginning,
// lines that end where another goes on, empty lines and equal lines of different records; the
// lines kept in one block or in the blocks of the parts that made them.
TEST(ListLine, BlockSortKeepsTheCaseInsensitiveOrderOverTrickyLines)
{
    const auto before = [](const NumberedLine &a, const NumberedLine &b) {
        const qsizetype n = std::min(a.line.size(), b.line.size());
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t x = a.line.at(i).toCaseFolded().unicode();
            const char16_t y = b.line.at(i).toCaseFolded().unicode();
            if (x != y)
                return x < y;
        }
        if (a.line.size() != b.line.size())
            return a.line.size() < b.line.size();
        if (const int c = a.line.compare(b.line))
            return c < 0;
        return a.number < b.number;
    };
    QString codePage;
    for (int b = 0; b < 256; ++b)
        codePage += Cp1252::decode(QByteArray(1, char(b)));
    const QString tricky = QStringLiteral("aAàÀáÁeEèÈéÉsSßšŠÿŸœŒžŽµ€ \x01\t0") + QChar(u'\x81');
    const QStringList beginnings{QString(), QStringLiteral("Bianchi Mario n. ") + QString(30, u' '),
                                 QStringLiteral("BIANCHI MARIO N. ") + QString(30, u' '),
                                 QStringLiteral("bianchi mario n. ") + QString(29, u' ')};
    std::mt19937 random(29);
    QVector<NumberedLine> lines;
    // every character of the code page between two letters, alone and beside its other case
    for (const QChar c : codePage) {
        lines.append({QStringLiteral("x") + c + QStringLiteral("y"), int(lines.size()) + 1});
        lines.append({QString(c), int(lines.size()) + 1});
    }
    for (int k = 0; k < 3000; ++k) {
        QString line = beginnings.at(random() % beginnings.size());
        const int length = int(random() % 20);
        for (int i = 0; i < length; ++i) {
            const QString &from = random() % 4 ? tricky : codePage;
            line += from.at(random() % from.size());
        }
        lines.append({line, int(random() % 5000) + 1});
        if (k % 7 == 0) // the same line again, from another record
            lines.append({line, int(random() % 5000) + 1});
    }
    // The lines in one block, and made in parts as a search makes them (a part may find
    // nothing), each part's block kept as it is.
    for (const int partCount : {1, 7}) {
        std::vector<ListLines> parts(static_cast<size_t>(partCount));
        QVector<int> numbers;
        qsizetype widest = 0;
        for (int k = 0; k < lines.size(); ++k) {
            const NumberedLine &l = lines.at(k);
            const int part = int(qint64(k) * partCount / lines.size());
            parts[size_t(part == 3 ? 2 : part)].append(l.line);
            numbers.append(l.number);
            qsizetype visible = l.line.size();
            while (visible > 0 && l.line.at(visible - 1).isSpace())
                --visible;
            widest = std::max(widest, visible);
        }
        ListLines block = ListLines::joined(parts);
        EXPECT_EQ(block.widest(), widest) << partCount;
        QVector<NumberedLine> sorted = lines;
        std::stable_sort(sorted.begin(), sorted.end(), before);
        block.sort(numbers);
        ASSERT_EQ(block.count(), sorted.size()) << partCount;
        int wrong = 0;
        for (int row = 0; row < sorted.size() && wrong < 10; ++row) {
            if (block.line(row) != sorted.at(row).line ||
                numbers.at(row) != sorted.at(row).number) {
                ADD_FAILURE() << partCount << " parts, row " << row << ": "
                              << qPrintable(block.line(row)) << " " << numbers.at(row)
                              << " instead of " << qPrintable(sorted.at(row).line) << " "
                              << sorted.at(row).number;
                ++wrong;
            }
        }
    }
}

// The heading names each column in words, over the column's first character; the columns after
// an unpadded one follow it.
TEST(ListLine, HeadingNamesTheColumnsOverTheirFirstCharacter)
{
    const Record rec =
        makeRecord(Layouts::customer(), F({{"Cliente", QStringLiteral("Rossi Mario")},
                                           {"Recapito", QStringLiteral("0583 644123")},
                                           {"Note", QStringLiteral("Cliente dal 2019")}}));
    const QString line = customerLine().build(rec.bytes().constData());
    const QString heading = customerLine().header();
    EXPECT_EQ(heading, QStringLiteral("Cliente") + QString(30, u' ') + QStringLiteral("Recapito") +
                           QString(14, u' ') + QStringLiteral("Note"));
    EXPECT_EQ(heading.indexOf(QStringLiteral("Recapito")), line.indexOf(QStringLiteral("0583")));
    EXPECT_EQ(heading.indexOf(QStringLiteral("Note")), line.indexOf(QStringLiteral("Cliente dal")));

    const ListLineLayout document(
        Layouts::document(),
        {LinePiece::literal(QStringLiteral("Fatt. n. ")),
         LinePiece::joined({QStringLiteral("NumFatt"), QStringLiteral("Data")},
                           QStringLiteral(" del "), 25),
         LinePiece::literal(QStringLiteral("  P.I. ")),
         LinePiece::column(QStringLiteral("IvaCliente"), 11),
         LinePiece::literal(QStringLiteral("  Tot. € ")),
         LinePiece::tail(QStringLiteral("TotFattura")), LinePiece::literal(QStringLiteral(" ")),
         LinePiece::tail(QStringLiteral("Note"))});
    EXPECT_EQ(document.header(), QString(9, u' ') + QStringLiteral("Numero / Data") +
                                     QString(12 + 7, u' ') + QStringLiteral("Partita IVA") +
                                     QString(9, u' ') + QStringLiteral("Totale / Note"));
}

TEST(ListFind, FirstFromTheTopThenNextWithWrap)
{
    const QStringList lines{QStringLiteral("Alfa rossi"), QStringLiteral("Beta"),
                            QStringLiteral("Gamma ROSSI"), QStringLiteral("Delta")};
    struct Step {
        int selected;
        const char *text;
        const char *last;
        int expected;
    } steps[] = {
        {2, "rossi", "", 0},       // a new text starts at the top, line 0 tested first
        {0, "rossi", "rossi", 2},  // the same text moves to the next match
        {2, "rossi", "rossi", 0},  // and wraps to the top after the last
        {1, "RoSSi", "", 0},       // the text is folded A-Z
        {3, "zeta", "", -1},       // no match: nothing to select
        {1, "beta", "beta", 1},    // the only match is the selected line, tested last
        {1, "", "", -1},           // an empty text never matches
        {-1, "delta", "delta", 3}, // no selection counts as line 0
        {0, "rossi ", "", -1},     // the text is not trimmed
    };
    for (const Step &s : steps)
        EXPECT_EQ(ListFind::next(lines, s.selected, ListFind::key(QString::fromLatin1(s.text)),
                                 QString::fromLatin1(s.last)),
                  s.expected)
            << s.text << " from " << s.selected;
    EXPECT_EQ(ListFind::next({}, 0, QStringLiteral("a"), {}), -1);
}

class ListWindowTest : public ::testing::Test
{
protected:
    TestFolder folder;
    FakeMessages messages;
};

TEST_F(ListWindowTest, LinesSortIgnoringCaseInAFixedWidthFontAndSkipUnconvertibleRecords)
{
    writeArchive(folder, Layouts::customer(),
                 {F({{"Cliente", QStringLiteral("bianchi")}, {"Preavviso", QStringLiteral("5")}}),
                  F({{"Cliente", QStringLiteral("CARLI")}, {"Preavviso", QStringLiteral("1")}}),
                  F({{"Cliente", QStringLiteral("Zeta")}, {"Preavviso", QStringLiteral("x")}}),
                  F({{"Cliente", QStringLiteral("Alfa srl con un nome molto lungo oltre trenta")},
                     {"Recapito", QStringLiteral("333")},
                     {"Preavviso", QStringLiteral("0")}})});
    NumberList w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const QStringList lines = w.lines();
    ASSERT_EQ(lines.size(), 3); // "Zeta" has no number: skipped, the rest listed
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("Alfa srl")));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("bianchi")));
    EXPECT_TRUE(lines.at(2).startsWith(QStringLiteral("CARLI")));
    EXPECT_EQ(w.recordNumberAt(0), 4);
    for (const QString &l : lines)
        EXPECT_EQ(l.indexOf(QStringLiteral("  Tel. ")), 30) << qPrintable(l);

    const QFontInfo font(listOf(&w)->font());
    EXPECT_TRUE(font.fixedPitch());
    EXPECT_EQ(font.family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(font.pointSize(), 12);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), w.findChild<QLineEdit *>(QStringLiteral("txtTrova")));
}

// In a window narrower than its lines the list keeps its font and scrolls sideways; the heading
// keeps its place over the columns as it does.
TEST_F(ListWindowTest, AListNarrowerThanItsLinesKeepsItsFontAndScrollsSideways)
{
    writeArchive(folder, Layouts::customer(),
                 {F({{"Cliente", QStringLiteral("Rossi Mario")},
                     {"Recapito", QStringLiteral("0583 644123")},
                     {"Note", QString(120, u'n')},
                     {"Preavviso", QStringLiteral("1")}})});
    NumberList w;
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    w.setWindowState(Qt::WindowNoState);
    w.resize(640, 480);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::processEvents();
    ListLineView *list = listOf(&w);
    EXPECT_EQ(QFontInfo(list->font()).pointSize(), 12);
    EXPECT_TRUE(list->uniformItemSizes());
    auto *heading = w.findChild<QLabel *>(QStringLiteral("lblColonne"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->font(), list->font());
    EXPECT_TRUE(heading->isVisible());
    const QString line = list->line(0);
    const int need = list->fontMetrics().horizontalAdvance(line);
    QScrollBar *bar = list->horizontalScrollBar();
    EXPECT_GE(list->viewport()->width() + bar->maximum(), need);

    // The heading's "Recapito" and the line's number start at the same pixel, before and after
    // a sideways scroll.
    auto headingX = [&](const QString &word) {
        return heading->mapTo(list, QPoint(heading->indent(), 0)).x() +
               heading->fontMetrics().horizontalAdvance(
                   heading->text().left(heading->text().indexOf(word)));
    };
    auto lineX = [&](const QString &text) {
        const QRect item = list->rowRect(0);
        return list->viewport()->mapTo(list, item.topLeft()).x() + heading->indent() +
               list->fontMetrics().horizontalAdvance(line.left(line.indexOf(text)));
    };
    EXPECT_EQ(headingX(QStringLiteral("Recapito")), lineX(QStringLiteral("0583")));
    bar->setValue(bar->maximum() / 2);
    QApplication::processEvents();
    EXPECT_EQ(headingX(QStringLiteral("Recapito")), lineX(QStringLiteral("0583")));
    EXPECT_EQ(headingX(QStringLiteral("Note")), lineX(QStringLiteral("nnn")));
}

// The window opens as large as the screen allows and stays resizable: on a small screen its
// lines keep their 12 points and every one can be read by scrolling; on a large one it takes the
// room.
TEST_F(ListWindowTest, OpensAsLargeAsTheScreenAllowsAndReadsWellOnASmallOne)
{
    writeArchive(folder, Layouts::customer(),
                 {F({{"Cliente", QStringLiteral("Termoidraulica Rossi & Figli Srl")},
                     {"Recapito", QStringLiteral("0583 644123")},
                     {"Note", QStringLiteral("Cliente dal 2019, caldaia sostituita nel 2023")},
                     {"Preavviso", QStringLiteral("1")}})});
    {
        NumberList small;
        WindowFit::showAt(&small, WindowFit::kSmallClient);
        EXPECT_EQ(small.size(), WindowFit::kSmallClient);
        const QStringList faults = WindowFit::problems(&small, WindowFit::kSmallClient);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        EXPECT_EQ(WindowFit::cutListLines(&small), QStringList());
        EXPECT_EQ(QFontInfo(listOf(&small)->font()).pointSize(), 12);
        EXPECT_EQ(small.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }
    NumberList large;
    const QSize size = WindowFit::showAt(&large, WindowFit::kLargeClient);
    EXPECT_GE(size.width(), 1400);
    EXPECT_GE(size.height(), 800);
    EXPECT_GT(listOf(&large)->height(), 600);
}

TEST_F(ListWindowTest, AFixedListThatCannotReadItsArchiveSaysSo)
{
    QDir(folder.path()).mkdir(QStringLiteral("Clienti.pro"));
    NumberList w;
    w.show();
    EXPECT_EQ(messages.texts(), QStringList{kArchiveMessage});
    EXPECT_EQ(messages.lastKind(), MsgKind::Plain);
    EXPECT_TRUE(w.lines().isEmpty());
}

TEST_F(ListWindowTest, FindSelectsAndWrapsAndEmptyListSaysSo)
{
    NumberList empty;
    empty.show();
    QTest::mouseClick(empty.findChild<QPushButton *>(QStringLiteral("btnTrova")), Qt::LeftButton);
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    EXPECT_EQ(messages.lastKind(), MsgKind::Plain);
    empty.close();

    writeArchive(folder, Layouts::customer(),
                 {F({{"Cliente", QStringLiteral("Rossi A")}, {"Preavviso", QStringLiteral("1")}}),
                  F({{"Cliente", QStringLiteral("Bianchi")}, {"Preavviso", QStringLiteral("1")}}),
                  F({{"Cliente", QStringLiteral("Rossi B")}, {"Preavviso", QStringLiteral("1")}})});
    NumberList w;
    w.show();
    auto *list = listOf(&w);
    auto *txt = w.findChild<QLineEdit *>(QStringLiteral("txtTrova"));
    auto *trova = w.findChild<QPushButton *>(QStringLiteral("btnTrova"));
    QTest::keyClicks(txt, QStringLiteral("ROSSI"));
    QList<int> rows;
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(trova, Qt::LeftButton);
        rows << list->currentRow();
    }
    EXPECT_EQ(rows, (QList<int>{1, 2, 1})); // sorted: Bianchi, Rossi A, Rossi B
    txt->setText(QStringLiteral("nessuno"));
    QTest::mouseClick(trova, Qt::LeftButton);
    EXPECT_EQ(list->currentRow(), 1);
    // Enter in the find text moves to Trova; it neither finds nor closes the window.
    txt->setFocus();
    QTest::keyClick(txt, Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(list->currentRow(), 1);
}

TEST_F(ListWindowTest, DoubleClickLoadsTheRecordOfTheChosenLineEvenWhenLinesAreEqual)
{
    const Fields same = F({{"Cliente", QStringLiteral("Verdi")},
                           {"Recapito", QStringLiteral("1")},
                           {"Preavviso", QStringLiteral("3")}});
    writeArchive(
        folder, Layouts::customer(),
        {same, F({{"Cliente", QStringLiteral("Neri")}, {"Preavviso", QStringLiteral("3")}}), same});
    for (int pick : {1, 2}) { // the two "Verdi" lines, sorted after "Neri"
        NumberList w;
        w.show();
        ASSERT_EQ(w.lines().at(1), w.lines().at(2));
        const int expected = w.recordNumberAt(pick);
        doubleClickRow(listOf(&w), pick);
        EXPECT_EQ(w.loaded, QList<int>{expected});
        EXPECT_EQ(w.loadedNames, QStringList{QStringLiteral("Verdi")});
        EXPECT_FALSE(w.isVisible());
    }
    // Both records can be reached.
    NumberList a, b;
    a.show();
    b.show();
    EXPECT_NE(a.recordNumberAt(1), b.recordNumberAt(2));
}

TEST_F(ListWindowTest, PrintedListRunsOverSeveralPagesInListOrder)
{
    QList<Fields> records;
    for (int i = 150; i >= 1; --i)
        records << F({{"Cliente", QStringLiteral("Cliente %1").arg(i, 3, 10, QChar(u'0'))},
                      {"Preavviso", QStringLiteral("1")}});
    writeArchive(folder, Layouts::customer(), records);
    RecordingOutput output;
    NumberList w;
    w.show();
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnStampa")), Qt::LeftButton);
    ASSERT_EQ(output.printed.size(), 1);
    const PreparedReport &report = output.printed.first();
    EXPECT_EQ(report.orientation, QPageLayout::Landscape);
    EXPECT_EQ(report.pages.first().size, QSizeF(297, 210));
    EXPECT_EQ(report.pages.first().margins, QMarginsF(10, 10, 10, 10));
    const ReportObject &text = report.pages.first().find(QStringLiteral("txtRiepilogo"))->object;
    EXPECT_EQ(text.fontFamily, QStringLiteral("Liberation Mono"));
    EXPECT_EQ(text.pointSize, 8);
    EXPECT_FALSE(text.wordWrap);
    EXPECT_FALSE(text.markup);
    ASSERT_GT(report.pages.size(), 2);
    EXPECT_EQ(report.pages.first().find(QStringLiteral("txtTitolo"))->text(),
              QStringLiteral("Prova"));
    QStringList printed;
    for (const PreparedPage &page : report.pages) {
        printed << page.find(QStringLiteral("txtRiepilogo"))->text().split(u'\n');
        EXPECT_EQ(page.find(QStringLiteral("txtPagina"))->text(),
                  QStringLiteral("Stampa eseguita in data 12/12/2026"));
    }
    EXPECT_EQ(printed, w.lines());
    EXPECT_TRUE(printed.first().startsWith(QStringLiteral("Cliente 001")));
    EXPECT_EQ(messages.count(), 0);

    // With no printer the user is told, and nothing else happens.
    output.printResult = ReportOutput::PrintResult::NoPrinter;
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnStampa")), Qt::LeftButton);
    EXPECT_EQ(messages.lastText(), ReportMessages::kNoPrinter);
    EXPECT_TRUE(w.isVisible());

    // An error on the way to the printer is the print's failure, told as such, and logged.
    messages.clear();
    output.printThrows = true;
    LoggedWarnings log;
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnStampa")), Qt::LeftButton);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastKind(), MsgKind::Warning);
    EXPECT_EQ(messages.lastText(), ReportMessages::kPrintFailed);
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("print: printer driver")});
    EXPECT_TRUE(w.isVisible());
}

// The lines, all of one size, show what the style's own drawing of the same text shows, pixel
// for pixel, for a selected line, a line scrolled sideways, the characters of the record files,
// and lines the list's font cannot show whole (drawn with the fonts that can).
TEST(ListLineViewPainting, LooksAsTheStyleDrawsTheText)
{
    class SameSize : public QStyledItemDelegate
    {
    public:
        SameSize(QSize size, QObject *parent) : QStyledItemDelegate(parent), m_size(size) {}
        QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
        {
            return m_size;
        }

    private:
        QSize m_size;
    };
    ListLineView view(12, 300);
    view.resize(420, 260);
    ListLines lines;
    for (const QString &line :
         {QStringLiteral("Fatt. n. 1/2014 del 15/01/2014  Rossi Mario  Tot. € 122,00"),
          QStringLiteral("Caffè “Al Ponte” – Città di Castello • œ Š ž ™ ¼ ±"), QString(),
          QStringLiteral("   rientrata e poi   spazi   "), QStringLiteral("漢字 e testo misto"),
          QStringLiteral("e\u0301 accento composto"),
          QStringLiteral("Riga lunghissima ").repeated(12) + QStringLiteral("FINE")})
        lines.append(line);
    view.setLines(std::move(lines));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.setCurrentRow(1);
    auto shots = [&view] {
        QList<QImage> out;
        for (const int scrolled : {0, 137, 100000}) {
            view.horizontalScrollBar()->setValue(scrolled);
            out << view.viewport()->grab().toImage();
        }
        return out;
    };
    const QList<QImage> glyphs = shots();
    const QModelIndex first = view.model()->index(0, 0);
    view.setItemDelegate(
        new SameSize(view.itemDelegate()->sizeHint(QStyleOptionViewItem(), first), &view));
    const QList<QImage> text = shots();
    for (int k = 0; k < glyphs.size(); ++k)
        EXPECT_TRUE(glyphs.at(k) == text.at(k)) << k;
}

// Lines made in parts are joined in part order, each line whole, the widest kept, whatever
// parts are empty.
TEST(ListLinesJoined, KeepsEveryLineInPartOrder)
{
    std::vector<ListLines> parts(4);
    parts[0].append(QStringLiteral("uno"));
    parts[0].append(QStringLiteral("  due con spazi   "));
    parts[2].append(QString());
    parts[2].append(QStringLiteral("tre, la più lunga di tutte"));
    parts[3].append(QStringLiteral("quattro"));
    const ListLines all = ListLines::joined(parts);
    EXPECT_EQ(all.count(), 5);
    const QStringList expected{QStringLiteral("uno"), QStringLiteral("  due con spazi   "),
                               QString(), QStringLiteral("tre, la più lunga di tutte"),
                               QStringLiteral("quattro")};
    for (int k = 0; k < all.count(); ++k)
        EXPECT_EQ(all.line(k), expected.at(k)) << k;
    EXPECT_EQ(all.widest(), expected.at(3).size());
    for (const ListLines &part : parts)
        EXPECT_EQ(part.count(), 0);
    std::vector<ListLines> none(1);
    EXPECT_EQ(ListLines::joined(none).count(), 0);
}

// Lines that come as the window shows (as a summary computes them when it opens) set the
// scroll bar's range: the last line can be scrolled to and shows whole, also after a resize.
TEST(ListLineViewScrolling, LinesSetAsTheWindowShowsScrollToTheLast)
{
    struct Window : QWidget {
        ListLineView *view = new ListLineView(12, 300, this);
        void showEvent(QShowEvent *) override
        {
            ListLines lines;
            for (int k = 0; k < 5000; ++k)
                lines.append(QStringLiteral("Riga n. %1").arg(k));
            view->setLines(std::move(lines));
        }
    } window;
    auto *layout = new QVBoxLayout(&window);
    ListLineView *view = window.view;
    layout->addWidget(view);
    window.resize(360, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int k = 0; k < 10; ++k)
        QCoreApplication::processEvents();
    EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
    auto lastShowsWhole = [view] {
        view->scrollToBottom();
        QCoreApplication::processEvents();
        const QRect last = view->rowRect(4999);
        return last.top() >= 0 && last.bottom() < view->viewport()->height();
    };
    EXPECT_TRUE(lastShowsWhole());
    window.resize(300, 250);
    QCoreApplication::processEvents();
    EXPECT_TRUE(lastShowsWhole());
}
