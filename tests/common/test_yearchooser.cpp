// A year chooser with two rows, as the work sheets have: the archive and a second window on the
// same year's file, each row with its own year, its own Enter target and its own window.
#include "TestSupport.h"

#include "common/dialogs/YearChooser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

// A window the chooser opens on a year: it keeps the archive it was handed.
class YearTarget : public QMainWindow, public YearArchiveWindow
{
public:
    // Keeps a copy, so a test can check the path and year after the chooser has closed. An empty
    // opened means the window was not handed a year.
    void openYear(const YearArchive &archive) override { opened = archive; }
    std::optional<YearArchive> opened;
};

class TwoRows : public ::testing::Test
{
protected:
    // A row's place in this list is the index that setWindow and openArchive take: 0 for
    // txtAnnoPrimo, 1 for txtAnnoSecondo.
    TwoRows()
        : chooser(
              {"frmProva",
               " Prova",
               "Due righe.",
               {{"txtAnnoPrimo", "Archivio:", "btnApriPrimo", ".lav", " Archivio anno ", "lavoro"},
                {"txtAnnoSecondo", "Riepilogo:", "btnApriSecondo", ".lav", " Riepilogo anno ",
                 "rieplavoro"}},
               [] { return QStringLiteral("Titolo"); },
               [] { return QStringLiteral("Testo"); }})
    {
        AreaWindow::setStartScreen(&start);
        chooser.setWindow(0, &sheets);
        chooser.setWindow(1, &summary);
        chooser.setWindowState(Qt::WindowNoState);
        showActive(&chooser);
    }
    // The start screen is set through a static call and would outlive this fixture, so it is
    // cleared before the start member is destroyed.
    ~TwoRows() override { AreaWindow::setStartScreen(nullptr); }
    QLineEdit *year(const char *name) { return chooser.findChild<QLineEdit *>(name); }

    // Members are destroyed in reverse order: the chooser goes first, while the two windows and
    // the start screen it works with still exist.
    TestFolder folder;
    FakeMessages messages;
    QWidget start;
    YearTarget sheets;
    YearTarget summary;
    YearChooser chooser;
};

TEST_F(TwoRows, BothYearsStartAtTodayAndEachRowOpensItsOwnWindow)
{
    ASSERT_TRUE(year("txtAnnoPrimo") && year("txtAnnoSecondo"));
    // The literal year holds only because the tests run on a fixed date.
    EXPECT_EQ(year("txtAnnoPrimo")->text(), "2026");
    EXPECT_EQ(year("txtAnnoSecondo")->text(), "2026");
    EXPECT_EQ(QApplication::focusWidget(), year("txtAnnoPrimo"));

    year("txtAnnoSecondo")->setFocus();
    year("txtAnnoSecondo")->clear();
    // The x is dropped as it is typed, which leaves 2024. Return then only moves the focus to the
    // row's button; the click is what opens the year.
    QTest::keyClicks(year("txtAnnoSecondo"), "2024x");
    QTest::keyClick(year("txtAnnoSecondo"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "btnApriSecondo");
    chooser.findChild<QAbstractButton *>("btnApriSecondo")->click();

    EXPECT_TRUE(messages.texts().isEmpty());
    ASSERT_TRUE(summary.opened);
    // The file name is the year plus the row's extension, 2024 and .lav. The title is the row's
    // own prefix, leading blank included, plus the year.
    EXPECT_EQ(summary.opened->path, folder.file("2024.lav"));
    EXPECT_EQ(summary.opened->year, "2024");
    EXPECT_EQ(summary.windowTitle(), " Riepilogo anno 2024");
    EXPECT_TRUE(summary.isVisible());
    EXPECT_FALSE(sheets.isVisible());
    EXPECT_FALSE(sheets.opened);
    EXPECT_FALSE(chooser.isVisible());
}

TEST_F(TwoRows, AYearOfOtherThanFourDigitsIsRefusedOnItsOwnRow)
{
    // setText sends no key events, so the three digits reach the check inside openArchive.
    year("txtAnnoSecondo")->setText("202");
    chooser.openArchive(1);
    EXPECT_EQ(messages.texts(),
              QStringList{"Attenzione: indicare l'anno solare utilizzando quattro cifre."});
    EXPECT_EQ(QApplication::focusWidget(), year("txtAnnoSecondo"));
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_FALSE(summary.isVisible());

    // The second row still holds 202, yet the first one opens: a row is checked on its own year
    // alone.
    chooser.openArchive(0);
    ASSERT_TRUE(sheets.opened);
    EXPECT_EQ(sheets.opened->path, folder.file("2026.lav"));
    EXPECT_EQ(sheets.opened->year, "2026");
    EXPECT_TRUE(sheets.isVisible());
}

// The year keeps only digits, yet Tab and Shift+Tab still move on from it, changing nothing.
TEST_F(TwoRows, TabAndShiftTabLeaveTheYear)
{
    year("txtAnnoPrimo")->setFocus();
    QTest::keyClick(year("txtAnnoPrimo"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "btnApriPrimo");
    year("txtAnnoSecondo")->setFocus();
    // Going back from the second year lands on the first row's button, so the Tab order runs year,
    // button, year.
    QTest::keyClick(year("txtAnnoSecondo"), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "btnApriPrimo");
    EXPECT_EQ(year("txtAnnoPrimo")->text(), "2026");
    EXPECT_EQ(year("txtAnnoSecondo")->text(), "2026");
}

} // namespace
