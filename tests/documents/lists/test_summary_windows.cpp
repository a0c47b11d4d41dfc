// The yearly, monthly and quarterly summary windows as the invoice editor opens them: what each
// lists and totals for the chosen period, the month and quarter choice, find, print and an
// archive that cannot be read.
#include "../common/test_report_tools.h"
#include "../editor/EditorTestSupport.h"
#include "common/kit/ListLineView.h"
#include "summary_fixture.h"

#include "WindowFit.h"
#include "common/core/RecordFile.h"
#include "documents/lists/TfrmRiepAnnuale.h"
#include "documents/lists/TfrmRiepMensile.h"
#include "documents/lists/TfrmRiepTrimestrale.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <functional>

namespace {

using namespace SummaryFixture;

// Writes a fixed set of invoice records to a year archive on disk, clicks the editor's summary
// commands and compares the resulting windows with expected text. Most tests hand a callback to
// open(), which runs it inside the dialog runner while the summary is shown; the static helpers
// then read or click controls by object name. Tests that need a damaged or absent archive change
// the file before calling open(), because the summary takes its data from disk. Message checks
// rely on the recorder inherited from the editor fixture, and print checks need their recording
// output in place before the click.
class SummaryWindowTest : public InvoiceEditorTest
{
protected:
    void SetUp() override
    {
        // The base fixture must be set up first, since the editor used on the next line comes from
        // it.
        InvoiceEditorTest::SetUp();
        // The year is opened before the records are written, so the summaries must get their lines
        // from the file as it stands when they are made.
        ed->openYear({folder.file(QStringLiteral("2014.fat")), QStringLiteral("2014")});
        folder.write(QStringLiteral("2014.fat"), records());
    }

    // Clicks the editor's command and drives the summary it opens while it is shown; a dialog
    // the summary opens in turn (its help) is only recorded, by its title.
    void open(const char *command, const std::function<void(QDialog *)> &drive)
    {
        bool opened = false;
        // The runner replaces the modal loop, so the whole dialog session takes place inside the
        // click below. It tells the summary from later dialogs by the flag alone: the first dialog
        // is driven, and those that follow are recorded and rejected at once.
        DialogRunner::setRunner([&](QDialog *d) {
            if (opened) {
                nestedTitles << label(d, "lblTitolo");
                return int(QDialog::Rejected);
            }
            // Set before the callback runs, because a help dialog is opened from within it and
            // would otherwise be driven as a second summary.
            opened = true;
            // Shown first because isVisible() on a child panel is true only while its window is
            // shown too.
            d->show();
            drive(d);
            d->close();
            return int(QDialog::Rejected);
        });
        click(QString::fromLatin1(command));
        // Without this check a command that opened nothing would pass, as the expectations inside
        // the callback would not run.
        EXPECT_TRUE(opened) << command;
    }
    static QString label(QDialog *d, const char *name)
    {
        return FormBinder::namedText(d, QString::fromLatin1(name));
    }
    // Collects the invoice numbers in row order, so a comparison checks the sorting as well as the
    // content. An empty list gives an empty result.
    static QStringList numbers(QDialog *d)
    {
        QStringList out;
        auto *list = d->findChild<ListLineView *>(QStringLiteral("lstRecords"));
        for (int i = 0; i < list->count(); ++i)
            out << numberOf(list->line(i));
        return out;
    }
    // Returns taxable amount, tax, exempt amount and grand total, in that order. The first three
    // add up to the fourth: for the year 1232,10 + 249,30 + 9,70 = 1491,10.
    static QStringList totals(QDialog *d)
    {
        return {label(d, "lblTotImponibile"), label(d, "lblTotImposta"), label(d, "lblTotEsente"),
                label(d, "lblTotale")};
    }
    // Works once per window, while the choice panel still stands at its first entry. The period
    // must match an entry's text exactly, capitals included: findText gives -1 for anything else,
    // which would clear the selection.
    static void choose(QDialog *d, const QString &period)
    {
        auto *combo = d->findChild<QComboBox *>(QStringLiteral("cboSelezione"));
        // A failed assertion leaves this helper but not the callback that called it.
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->currentIndex(), 0);
        combo->setCurrentIndex(combo->findText(period));
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btnVisualizza")),
                          Qt::LeftButton);
    }
    // Titles of the dialogs opened from a summary, in opening order; each test starts with an
    // empty list, since the fixture is made anew.
    QStringList nestedTitles;
    static void clickButton(QDialog *d, const char *name)
    {
        QTest::mouseClick(d->findChild<QPushButton *>(QString::fromLatin1(name)), Qt::LeftButton);
    }
};

TEST_F(SummaryWindowTest, YearlySummaryListsTheYearsInvoicesWhenShown)
{
    open("cmdRiepAnnuale", [](QDialog *d) {
        EXPECT_EQ(d->windowTitle(),
                  QStringLiteral(" Rudadava Quorvana 3.0 - Riepilogo annuale fatture emesse"));
        EXPECT_EQ(numbers(d), (QStringList{"1/2014", "2/2014", "3/2014", "7/2014", "8/2014",
                                           "9/2014", "11/2014"}));
        // The year's figures include 9/2014 and 11/2014, which the first quarter leaves out:
        // 1232,10 - 132,60 = 1099,50 of taxable amount comes from those two.
        EXPECT_EQ(totals(d), (QStringList{"€ 1232,10", "€ 249,30", "€ 9,70", "€ 1491,10"}));
        EXPECT_EQ(label(d, "titTipologia"), QStringLiteral("Fatture emesse nell'anno 2014"));
        // Records left out of the sums are still reported, in a second sentence that is absent
        // when there are none to report.
        EXPECT_EQ(label(d, "panInfo"),
                  QStringLiteral("Il presente riepilogo contiene 7 fatture.   3 fatture non "
                                 "conteggiate: data o importo non validi."));
    });
    EXPECT_EQ(msgs.count(), 0);
}

// The yearly summary is worked out as its window is made, and read again each time the window
// shows afterwards; a window made and never shown waits for its summary and goes.
TEST_F(SummaryWindowTest, YearlySummaryReadsTheArchiveAgainWhenShownAgain)
{
    const YearArchive archive{folder.file(QStringLiteral("2014.fat")), QStringLiteral("2014")};
    {
        TfrmRiepAnnuale neverShown(archive, nullptr);
    }
    TfrmRiepAnnuale w(archive, nullptr);
    w.show();
    EXPECT_EQ(numbers(&w).size(), 7);
    // Hiding comes first because show() on a visible window does nothing, so no second reading
    // would take place.
    w.hide();
    QFile::remove(folder.file(QStringLiteral("2014.fat")));
    w.show();
    // The seven earlier lines must be gone, which shows that the list is cleared before the new
    // reading and not added to.
    EXPECT_EQ(numbers(&w), QStringList{});
    EXPECT_EQ(label(&w, "panInfo"), QStringLiteral("Il presente riepilogo contiene 0 fatture."));
    EXPECT_EQ(msgs.count(), 0);
}

TEST_F(SummaryWindowTest, MonthlySummaryShowsTheChosenMonth)
{
    open("cmdRiepMensile", [](QDialog *d) {
        EXPECT_EQ(label(d, "lblAnno"), QStringLiteral("2014"));
        auto *selection = d->findChild<QWidget *>(QStringLiteral("panSelezione"));
        auto *results = d->findChild<QWidget *>(QStringLiteral("panContainer"));
        EXPECT_TRUE(selection->isVisible());
        EXPECT_FALSE(results->isVisible());
        choose(d, QStringLiteral("FEBBRAIO"));
        EXPECT_FALSE(selection->isVisible());
        EXPECT_TRUE(results->isVisible());
        EXPECT_EQ(numbers(d), QStringList{"3/2014"});
        // The month's single invoice is negative, so signs must carry through to the total: -50,00
        // - 11,00 - 0,30 = -61,30.
        EXPECT_EQ(totals(d), (QStringList{"€ -50,00", "€ -11,00", "€ -0,30", "€ -61,30"}));
        EXPECT_EQ(label(d, "titTipologia"),
                  QStringLiteral("Fatture emesse nel mese di febbraio 2014"));
        // The count of records left out depends on the period: 2 here against 3 for the whole
        // year.
        EXPECT_EQ(label(d, "panInfo"),
                  QStringLiteral("Il presente riepilogo contiene 1 fatture.   2 fatture non "
                                 "conteggiate: data o importo non validi."));
    });
}

TEST_F(SummaryWindowTest, QuarterlySummaryShowsTheChosenQuarter)
{
    open("cmdRiepTrimestrale", [](QDialog *d) {
        choose(d, QStringLiteral("GENNAIO, FEBBRAIO, MARZO"));
        EXPECT_EQ(numbers(d), (QStringList{"1/2014", "2/2014", "3/2014", "7/2014", "8/2014"}));
        // February gives -50,00 and March 82,50 of taxable amount, so January's two invoices
        // account for the remaining 100,10 of the 132,60.
        EXPECT_EQ(totals(d), (QStringList{"€ 132,60", "€ 29,30", "€ 9,70", "€ 171,60"}));
        EXPECT_EQ(label(d, "titTipologia"),
                  QStringLiteral("Fatture emesse nel trimestre di gennaio, febbraio, marzo 2014"));
    });
    // A second window is needed for another quarter, as choose() expects the first entry to be
    // selected.
    open("cmdRiepTrimestrale", [](QDialog *d) {
        choose(d, QStringLiteral("APRILE, MAGGIO, GIUGNO"));
        EXPECT_EQ(numbers(d), QStringList{"9/2014"});
        EXPECT_EQ(label(d, "titTipologia"),
                  QStringLiteral("Fatture emesse nel trimestre di aprile, maggio, giugno 2014"));
    });
}

TEST_F(SummaryWindowTest, TrovaMovesThroughMatchingLinesAndWraps)
{
    open("cmdRiepAnnuale", [](QDialog *d) {
        auto *list = d->findChild<ListLineView *>(QStringLiteral("lstRecords"));
        d->findChild<QLineEdit *>(QStringLiteral("txtTrova"))->setText(QStringLiteral("ROSSI"));
        QList<int> rows;
        for (int i = 0; i < 3; ++i) {
            clickButton(d, "btnTrova");
            rows << list->currentRow();
        }
        // Row 0 is found first, so the search does not skip the top line when it starts. The next
        // click goes on to row 4 and the third, with no match below, returns to row 0.
        EXPECT_EQ(rows, (QList<int>{0, 4, 0}));
    });
}

TEST_F(SummaryWindowTest, TrovaOnAnEmptySummarySaysSo)
{
    open("cmdRiepMensile", [this](QDialog *d) {
        choose(d, QStringLiteral("MAGGIO"));
        // A period with no invoices shows zero amounts, unlike an unreadable archive, which leaves
        // the labels blank.
        EXPECT_EQ(totals(d), (QStringList{"€ 0,00", "€ 0,00", "€ 0,00", "€ 0,00"}));
        clickButton(d, "btnTrova");
        // The count of one also shows that choosing an empty month raised no message by itself.
        ASSERT_EQ(msgs.count(), 1);
        EXPECT_EQ(msgs.lastKind(), MsgKind::Information);
        EXPECT_EQ(msgs.shown.last().buttons, MsgButtons::OkCancel);
        EXPECT_EQ(msgs.lastText(),
                  QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    });
}

TEST_F(SummaryWindowTest, PrintsTheListFollowedByTheFourTotals)
{
    // Must exist before the print button is clicked, since it is what receives the prepared report
    // in place of a printer.
    RecordingOutput output;
    open("cmdRiepMensile", [](QDialog *d) {
        choose(d, QStringLiteral("MARZO"));
        clickButton(d, "btnStampa");
    });
    ASSERT_EQ(output.printed.size(), 1);
    const PreparedPage &page = output.printed.first().pages.first();
    EXPECT_EQ(page.find(QStringLiteral("txtTitolo"))->text(),
              QStringLiteral("Tipologia riepilogo: Fatture emesse nel mese di marzo 2014"));
    const QStringList lines = page.find(QStringLiteral("txtRiepilogo"))->text().split(u'\n');
    // Two invoices, a dashed line and four totals make seven lines; the check also guards the
    // indexed reads that follow.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(numberOf(lines.at(0)), QStringLiteral("7/2014"));
    EXPECT_EQ(numberOf(lines.at(1)), QStringLiteral("8/2014"));
    // The captions are padded to 14 characters so that the amounts start in the same column.
    EXPECT_EQ(lines.mid(2), (QStringList{"--------------------------", "Imponibile:   € 82,50",
                                         "Imposta:      € 18,10", "Esente:       € 0,00",
                                         "TOTALE:       € 100,60"}));
}

TEST_F(SummaryWindowTest, PrintingWithoutAPrinterWarns)
{
    RecordingOutput output;
    // Set before the window opens, because the click inside the callback already gets this result.
    output.printResult = ReportOutput::PrintResult::NoPrinter;
    open("cmdRiepAnnuale", [](QDialog *d) { clickButton(d, "btnStampa"); });
    EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
    EXPECT_EQ(msgs.lastText(), ReportMessages::kNoPrinter);
}

TEST_F(SummaryWindowTest, AnArchiveThatCannotBeReadIsReportedAndShowsNoTotal)
{
    QFile::remove(folder.file(QStringLiteral("2014.fat")));
    // A folder with the archive's name exists but cannot be opened as a file, which gives a read
    // failure and not a missing archive. The file has to be removed first, or the folder could not
    // be created.
    QDir(folder.path()).mkdir(QStringLiteral("2014.fat"));
    open("cmdRiepAnnuale", [](QDialog *d) {
        EXPECT_EQ(numbers(d), QStringList{});
        // Blank labels keep a failed reading from looking like a year with no sales.
        EXPECT_EQ(totals(d), (QStringList{"", "", "", ""}));
    });
    // One warning for the whole session, although the yearly window reads when made and can read
    // again when shown.
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
    EXPECT_EQ(msgs.lastText(), kArchiveMessage);
    msgs.clear();
    open("cmdRiepMensile", [](QDialog *d) {
        choose(d, QStringLiteral("MARZO"));
        // With nothing to show, the window stays on the choice panel instead of moving to the
        // results.
        EXPECT_TRUE(d->findChild<QWidget *>(QStringLiteral("panSelezione"))->isVisible());
    });
    EXPECT_EQ(msgs.texts(), QStringList{kArchiveMessage});
}

TEST_F(SummaryWindowTest, AMissingArchiveIsAnEmptyYear)
{
    QFile::remove(folder.file(QStringLiteral("2014.fat")));
    open("cmdRiepAnnuale", [](QDialog *d) {
        EXPECT_EQ(totals(d), (QStringList{"€ 0,00", "€ 0,00", "€ 0,00", "€ 0,00"}));
        // With no invoices the title names no year, so it differs from the one used when the
        // archive holds records.
        EXPECT_EQ(label(d, "titTipologia"), QStringLiteral("Fatture emesse nell'anno solare."));
        EXPECT_EQ(label(d, "panInfo"), QStringLiteral("Il presente riepilogo contiene 0 fatture."));
    });
    EXPECT_EQ(msgs.count(), 0);
    // The file was removed above, so opening the summary has created it again.
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("2014.fat"))));
}

TEST_F(SummaryWindowTest, HelpOpensFromBothPanels)
{
    // The first help icon is clicked before a month is chosen and the second after, when the
    // results panel has replaced the choice panel.
    open("cmdRiepMensile", [](QDialog *d) {
        QTest::mouseClick(d->findChild<QWidget *>(QStringLiteral("icoGuida")), Qt::LeftButton);
        choose(d, QStringLiteral("MARZO"));
        QTest::mouseClick(d->findChild<QWidget *>(QStringLiteral("imgGuida")), Qt::LeftButton);
    });
    EXPECT_EQ(nestedTitles,
              (QStringList{"Riepiloghi fatture emesse.", "Riepiloghi fatture emesse."}));
}

TEST_F(SummaryWindowTest, EveryLineShowsWholeOnTheSmallScreen)
{
    open("cmdRiepAnnuale", [](QDialog *d) {
        // Leaves a maximised state, in which the new size would not take effect.
        d->showNormal();
        d->resize(1016, 713);
        EXPECT_EQ(WindowFit::cutListLines(d), QStringList());
    });
}

TEST_F(SummaryWindowTest, FitsTheSmallestScreen)
{
    for (const char *command : {"cmdRiepAnnuale", "cmdRiepMensile"})
        open(command, [](QDialog *d) {
            // The layout's own minimum is checked, because a window cannot be made to fit a screen
            // smaller than that. The monthly window is measured on its choice panel, as no month
            // is chosen here.
            const QSize least = d->minimumSizeHint();
            EXPECT_LE(least.width(), 1024);
            EXPECT_LE(least.height(), 700);
            d->showNormal();
            d->resize(1024, 700);
            // Leaves a picture in the temporary folder for viewing by eye; the test does not
            // depend on whether it is saved.
            d->grab().save(QDir::tempPath() + QStringLiteral("/summary-") + d->objectName() +
                           QStringLiteral(".png"));
        });
}

} // namespace
