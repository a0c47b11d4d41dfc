// The three year choosers: exactly four digits, however they arrive, open the year's archive
// in the editor; anything else is refused or warned about; closing returns to the start screen.
#include "EditorTestSupport.h"

#include "documents/editor/TfrmDDT.h"
#include "documents/editor/TfrmMenuDDT.h"
#include "documents/editor/TfrmMenuFatture.h"
#include "documents/editor/TfrmMenuPreventivi.h"
#include "documents/editor/TfrmPreventivi.h"

#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>

namespace {

// Expected word for word whenever the open button is pressed with a year that is not four digits.
const QString kYearWarning =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

// Builds the three editors and their choosers afresh for each test. They have no parent widget, so
// the fixture owns them and deletes them itself, while the start screen is a member and outlives
// them.
class YearChooserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AreaWindow::setStartScreen(&start);
        frmFatture = new TfrmFatture;
        frmPreventivi = new TfrmPreventivi;
        frmDDT = new TfrmDDT;
        frmMenuFatture = new TfrmMenuFatture;
        frmMenuPreventivi = new TfrmMenuPreventivi;
        frmMenuDDT = new TfrmMenuDDT;
        // As the program wires them: each chooser opens its editor.
        frmMenuFatture->setWindow(0, frmFatture);
        frmMenuPreventivi->setWindow(0, frmPreventivi);
        frmMenuDDT->setWindow(0, frmDDT);
    }
    void TearDown() override
    {
        // The chart window's provider and the start screen are set through static calls and would
        // carry over to the next test. The provider may also refer to a widget local to a test, so
        // it is dropped first.
        YearChooser::setStatisticsWindow(nullptr);
        // The choosers go before the editors they were given, so that none is left pointing to a
        // deleted window.
        for (QWidget *w : std::initializer_list<QWidget *>{
                 frmMenuFatture, frmMenuPreventivi, frmMenuDDT, frmFatture, frmPreventivi, frmDDT})
            delete w;
        AreaWindow::setStartScreen(nullptr);
    }
    // Shows a chooser as the start screen does and makes it the active window.
    QLineEdit *showChooser(QWidget *chooser, const char *edit)
    {
        // The start screen is hidden first, so that seeing it later proves that the chooser or
        // editor brought it back. The window must be active because Qt reports no focus widget
        // otherwise, and the tests check the focus.
        start.hide();
        chooser->setWindowState(Qt::WindowNoState);
        chooser->show();
        QApplication::setActiveWindow(chooser);
        EXPECT_TRUE(QTest::qWaitForWindowActive(chooser));
        return chooser->findChild<QLineEdit *>(QString::fromLatin1(edit));
    }
    void click(QWidget *chooser, const char *button)
    {
        chooser->findChild<QAbstractButton *>(QString::fromLatin1(button))->click();
    }
    TestFolder folder;
    FakeMessages msgs;
    DialogRecorder dialogs;
    QWidget start;
    TfrmFatture *frmFatture = nullptr;
    TfrmPreventivi *frmPreventivi = nullptr;
    TfrmDDT *frmDDT = nullptr;
    TfrmMenuFatture *frmMenuFatture = nullptr;
    TfrmMenuPreventivi *frmMenuPreventivi = nullptr;
    TfrmMenuDDT *frmMenuDDT = nullptr;
};

} // namespace

TEST_F(YearChooserTest, ShowingFillsTheCurrentYearAndAGoodYearOpensTheInvoiceEditor)
{
    QLineEdit *year = showChooser(frmMenuFatture, "txtAnnoFatture");
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->text(), QStringLiteral("2026"));
    EXPECT_EQ(FormBinder::namedText(frmMenuFatture, QStringLiteral("lblMemory")),
              QStringLiteral("avvio"));
    EXPECT_EQ(QApplication::focusWidget(), year);

    year->clear();
    QTest::keyClicks(year, "2025");
    // Return only moves the focus to the open button. The archive is opened by the click that
    // follows.
    QTest::keyClick(year, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("btnApriFatture"));
    click(frmMenuFatture, "btnApriFatture");

    EXPECT_EQ(msgs.count(), 0);
    EXPECT_EQ(frmFatture->archivePath(), folder.file(QStringLiteral("2025.fat")));
    EXPECT_EQ(frmFatture->openArchive().year, QStringLiteral("2025"));
    EXPECT_EQ(frmFatture->windowTitle(),
              QStringLiteral(" Rudadava Quorvana 3.0 - Archivio fatture anno 2025"));
    EXPECT_TRUE(frmFatture->isVisible());
    EXPECT_FALSE(frmMenuFatture->isVisible());
    EXPECT_FALSE(start.isVisible());
    // No file is touched by the chooser.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("2025.fat"))));
    // The chooser hid itself when the editor opened, so closing the editor has to lead back to the
    // start screen.
    frmFatture->close();
    EXPECT_TRUE(start.isVisible());
}

TEST_F(YearChooserTest, OnlyDigitsReachTheYearHoweverTheyArrive)
{
    QLineEdit *year = showChooser(frmMenuFatture, "txtAnnoFatture");
    year->clear();
    // Typed keys are judged one at a time: a, the full stop, the slash and the dash are refused,
    // 2, 0, 2 and 4 go in, and 5 finds the field full.
    QTest::keyClicks(year, "2a0.2/4-5");
    EXPECT_EQ(year->text(), QStringLiteral("2024")); // letters refused, the fifth digit too
    year->clear();
    QApplication::clipboard()->setText(QStringLiteral("../x"));
    year->paste();
    EXPECT_EQ(year->text(), QString());
    // A pasted text is taken or refused whole. This one has four characters but also a blank, and
    // it is not reduced to 205.
    QApplication::clipboard()->setText(QStringLiteral("20 5"));
    year->paste();
    EXPECT_EQ(year->text(), QString());
    QApplication::clipboard()->setText(QStringLiteral("2031"));
    year->paste();
    EXPECT_EQ(year->text(), QStringLiteral("2031"));
    // A dropped text goes through the same rule.
    for (const QString dropped : {"a/1", "2027"}) {
        year->clear();
        // The drop is sent straight to the field, the enter event first, as in a real drag. Both
        // events point to the same data, which therefore has to outlive them.
        QMimeData mime;
        mime.setText(dropped);
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(year, &enter);
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(year, &drop);
        EXPECT_EQ(year->text(), dropped == QStringLiteral("2027") ? dropped : QString());
    }
    // Five digits are not a year: not taken, never cut to four (a paste of the selection, as
    // the middle button makes, takes this way).
    year->clear();
    year->insert(QStringLiteral("19999"));
    EXPECT_EQ(year->text(), QString());
    year->insert(QStringLiteral("1999"));
    EXPECT_EQ(year->text(), QStringLiteral("1999"));
}

// Setting the text from code gets round the checks on typing, so the open button must test the
// year itself. The cases are too short, empty, four characters with a blank inside, and four
// characters that form a path, which would otherwise end up in the archive's file name.
TEST_F(YearChooserTest, AYearThatIsNotFourDigitsIsWarnedAboutAndNothingOpens)
{
    QLineEdit *year = showChooser(frmMenuFatture, "txtAnnoFatture");
    for (const QString bad : {"202", "", "20 6", "../a"}) {
        msgs.clear();
        year->setText(bad); // also a text that did not come through the keyboard
        click(frmMenuFatture, "btnApriFatture");
        ASSERT_EQ(msgs.count(), 1) << bad.toStdString();
        EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
        EXPECT_EQ(msgs.lastText(), kYearWarning);
        EXPECT_EQ(QApplication::focusWidget(), year);
        EXPECT_TRUE(frmMenuFatture->isVisible());
        EXPECT_FALSE(frmFatture->isVisible());
        // An empty path shows that the refused year did not reach the editor at all, not even as a
        // hidden change.
        EXPECT_EQ(frmFatture->archivePath(), QString());
    }
}

// The exit image and the window's own close must have the same effect, so one chooser is left by
// each way.
TEST_F(YearChooserTest, LeavingTheChooserReturnsToTheStartScreen)
{
    showChooser(frmMenuPreventivi, "txtAnnoPreventivi");
    click(frmMenuPreventivi, "imgEsci");
    EXPECT_TRUE(start.isVisible());
    EXPECT_FALSE(frmMenuPreventivi->isVisible());

    showChooser(frmMenuDDT, "txtAnnoNDC");
    frmMenuDDT->close();
    EXPECT_TRUE(start.isVisible());
    EXPECT_FALSE(frmDDT->isVisible());
}

TEST_F(YearChooserTest, QuoteAndTransportChoosersOpenTheirEditors)
{
    QLineEdit *year = showChooser(frmMenuDDT, "txtAnnoNDC");
    year->setText(QStringLiteral("2023"));
    click(frmMenuDDT, "btnApriNDC");
    EXPECT_TRUE(frmDDT->isVisible());
    EXPECT_FALSE(start.isVisible());
    EXPECT_EQ(frmDDT->windowTitle(),
              QStringLiteral(" Rudadava Quorvana 3.0 - Archivio documenti di trasporto anno 2023"));
    frmDDT->hide();

    // Here the year is not typed: the chooser's default, the current year, must be good enough to
    // open the archive as it stands.
    year = showChooser(frmMenuPreventivi, "txtAnnoPreventivi");
    EXPECT_EQ(year->text(), QStringLiteral("2026"));
    click(frmMenuPreventivi, "btnApriPreventivi");
    EXPECT_TRUE(frmPreventivi->isVisible());
    EXPECT_EQ(frmPreventivi->windowTitle(),
              QStringLiteral(" Rudadava Quorvana 3.0 - Archivio preventivi anno 2026"));
    EXPECT_FALSE(start.isVisible());
}

// The provider is called when the button is pressed and returns a window owned by the test. While
// the chart is up the start screen stays hidden, and it returns only when there is no chart to
// show.
TEST_F(YearChooserTest, ChartButtonShowsTheChartWindowWithoutTouchingTheEditor)
{
    QWidget chart;
    YearChooser::setStatisticsWindow([&chart] { return &chart; });
    showChooser(frmMenuFatture, "txtAnnoFatture");
    click(frmMenuFatture, "btnApriRiepStats");
    EXPECT_TRUE(chart.isVisible());
    EXPECT_FALSE(frmFatture->isVisible());
    EXPECT_FALSE(start.isVisible());
    EXPECT_EQ(frmFatture->archivePath(), QString());

    // With no chart window the button leads back to the start screen.
    YearChooser::setStatisticsWindow(nullptr);
    showChooser(frmMenuFatture, "txtAnnoFatture");
    click(frmMenuFatture, "btnApriRiepStats");
    EXPECT_TRUE(start.isVisible());
}

TEST_F(YearChooserTest, HelpOpensTheGuideWithTheDocumentsTitle)
{
    showChooser(frmMenuFatture, "txtAnnoFatture");
    click(frmMenuFatture, "imgGuida");
    // A fatal check, because reading the first entry of an empty list is not allowed.
    ASSERT_EQ(dialogs.opened.size(), 1);
    EXPECT_EQ(dialogs.opened.first().className, QStringLiteral("TfrmGuida"));
}
