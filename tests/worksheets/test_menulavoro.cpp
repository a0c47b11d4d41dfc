// The work-sheet year chooser: its two rows open the work-sheet window and the income summary
// on the chosen year's "<year>.lav"; a year of other than four digits is refused.
#include "WorkSheetTestSupport.h"

#include "common/seams/DialogRunner.h"
#include "worksheets/TfrmMenuLavoro.h"
#include "worksheets/TfrmMenuRiepCosti.h"

using namespace cards;

namespace {

// Fixture that wires the chooser to both windows it can open. The windows are plain members and
// the chooser is given their addresses, so they must live longer than the chooser does.
class WorkSheetYearChooser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The start screen is kept as a static pointer to a member of this fixture, so TearDown
        // has to clear it before that member is destroyed.
        AreaWindow::setStartScreen(&start);
        chooser = std::make_unique<TfrmMenuLavoro>();
        // Index 0 belongs to the work-sheet row and index 1 to the income summary row; swapping
        // them would make each button open the other window.
        chooser->setWindow(0, &sheets);
        chooser->setWindow(1, &summary);
        showActive(chooser.get());
    }
    void TearDown() override { AreaWindow::setStartScreen(nullptr); }

    TestFolder folder;
    FakeMessages messages;
    QWidget start;
    TfrmLavoro sheets;
    TfrmMenuRiepCosti summary;
    // Declared last, so it is destroyed first, while the windows it points to still exist.
    std::unique_ptr<TfrmMenuLavoro> chooser;
};

} // namespace

TEST_F(WorkSheetYearChooser, ShowsTwoRowsWithTheCurrentYear)
{
    EXPECT_EQ(chooser->windowTitle(),
              QStringLiteral(" Rudadava Quorvana 3.0 - Emissione Schede di Lavoro"));
    EXPECT_EQ(text(chooser.get(), "txtAnnoLavoro"), QStringLiteral("2026"));
    EXPECT_EQ(text(chooser.get(), "txtAnnoRiepLavoro"), QStringLiteral("2026"));
    EXPECT_EQ(text(chooser.get(), "lblMemory"), QStringLiteral("avvio"));
    EXPECT_EQ(focusName(), QStringLiteral("txtAnnoLavoro"));
    EXPECT_NE(find(chooser.get(), "btnApriLavoro"), nullptr);
    EXPECT_NE(find(chooser.get(), "btnApriRiepLavoro"), nullptr);
}

TEST_F(WorkSheetYearChooser, ApriOpensTheWorkSheetWindowOnTheYearsArchive)
{
    clearAndType(chooser.get(), "txtAnnoLavoro", "2031");
    click(chooser.get(), "btnApriLavoro");
    // The start screen was not shown in SetUp, so finding it hidden here means that handing over
    // to the work sheets did not bring it up on the way.
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_FALSE(start.isVisible());
    EXPECT_TRUE(sheets.isVisible());
    EXPECT_EQ(sheets.openArchive().path, folder.file("2031.lav"));
    EXPECT_EQ(sheets.openArchive().year, QStringLiteral("2031"));
    EXPECT_EQ(sheets.windowTitle(),
              QStringLiteral(" Rudadava Quorvana 3.0 - Archivio Schede di Lavoro anno 2031"));
    // The first command that opens the archive creates the year file empty.
    EXPECT_FALSE(QFile::exists(folder.file("2031.lav")));
    click(&sheets, "cmdNuovo");
    EXPECT_EQ(text(&sheets, "txtNumScheda"), QStringLiteral("1"));
    EXPECT_EQ(QFileInfo(folder.file("2031.lav")).size(), 0);
    // Closing the opened window, not the chooser, is what brings the start screen back.
    sheets.close();
    EXPECT_TRUE(start.isVisible());
}

TEST_F(WorkSheetYearChooser, ASecondRowOpensTheIncomeSummary)
{
    // No year is typed, so the row's starting value 2026 decides the file name.
    click(chooser.get(), "btnApriRiepLavoro");
    EXPECT_TRUE(summary.isVisible());
    EXPECT_FALSE(sheets.isVisible());
    EXPECT_EQ(summary.openArchive().path, folder.file("2026.lav"));
}

TEST_F(WorkSheetYearChooser, AYearOfOtherThanFourDigitsIsRefused)
{
    // Both rows are tried with a short year and with none, four refusals in all; each must leave
    // the focus on the edit at fault.
    for (const char *edit : {"txtAnnoLavoro", "txtAnnoRiepLavoro"})
        for (const char *year : {"202", ""}) {
            // Without this the text of the previous round could satisfy the check below.
            messages.clear();
            clearAndType(chooser.get(), edit, year);
            click(chooser.get(), QLatin1String(edit) == QLatin1String("txtAnnoLavoro")
                                     ? "btnApriLavoro"
                                     : "btnApriRiepLavoro");
            EXPECT_EQ(
                messages.lastText(),
                QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
            EXPECT_TRUE(chooser->isVisible());
            EXPECT_EQ(focusName(), QLatin1String(edit));
        }
    // Characters other than digits are dropped as they are typed: of "20a2/6" the edit keeps 2, 0,
    // 2, 6.
    clearAndType(chooser.get(), "txtAnnoLavoro", "20a2/6");
    EXPECT_EQ(text(chooser.get(), "txtAnnoLavoro"), QStringLiteral("2026"));
    EXPECT_FALSE(sheets.isVisible());
    EXPECT_FALSE(summary.isVisible());
}

TEST_F(WorkSheetYearChooser, EsciReturnsToTheStartScreenAndHelpDescribesTheArea)
{
    Recorder recorder;
    // The runner takes the place of running the help dialog: it copies the two texts while the
    // dialog exists and returns at once. It refers to the local recorder, so it is removed right
    // after the click.
    DialogRunner::setRunner([&](QDialog *d) {
        recorder.dialogs.append({d->metaObject()->className(),
                                 {{"lblTitolo", FormBinder::namedText(d, "lblTitolo")},
                                  {"txtGuida", FormBinder::namedText(d, "txtGuida")}},
                                 {}});
        return 0;
    });
    click(chooser.get(), "imgGuida");
    DialogRunner::setRunner(nullptr);
    ASSERT_EQ(recorder.dialogs.size(), 1);
    EXPECT_EQ(recorder.dialogs.first().value("lblTitolo"),
              QStringLiteral("Emissione Schede di Lavoro."));
    const QString help = recorder.dialogs.first().value("txtGuida");
    EXPECT_TRUE(help.startsWith("La Scheda di Lavoro registra ogni intervento tecnico"));
    EXPECT_TRUE(help.endsWith("Stampa riepilogo."));
    click(chooser.get(), "imgEsci");
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_TRUE(start.isVisible());
}
