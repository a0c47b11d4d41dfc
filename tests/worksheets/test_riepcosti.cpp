// The income summary windows: the entry window opened by the year chooser, its checks, the
// summary of the chosen sheets with their total, its find, print and help.
#include "WorkSheetTestSupport.h"

#include "../common/test_report_tools.h"

#include "common/kit/ListLineView.h"
#include "worksheets/TfrmMenuLavoro.h"
#include "worksheets/TfrmMenuRiepCosti.h"
#include "worksheets/TfrmRiepCosti.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace cards;

namespace {

// What the summary window showed while it was open.
struct Shown {
    // Copies of the window's texts, taken while it is open so that they can be checked after it
    // has closed.
    QStringList lines;
    QString total, interval, customer, filters;
    // Stays false when the runner is not called, which tells a refused request from a summary that
    // opened with no lines.
    bool opened = false;
};

// Fixture with one year file of seven sheets and the entry window reached through the chooser, as
// a user reaches it. Tests fill in the period, call request() and check the copy it returns, or
// pass a function to act on the summary while it is open.
class IncomeSummaryWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Sheets 1 to 4 and 7 count and add up to 210,75. Their dates sit on the edges of months
        // and of the year, to test that both ends of a period belong to it. Sheet 5 has an
        // impossible date and sheet 6 an amount in letters, so neither may enter a total. The
        // customer Rossi is written in two ways to test that case does not matter.
        ws::writeYear(
            folder,
            {
                ws::sheet("1", "05/01/2026", "ROSSI MARIO", "Vaillant", "10,50", "No", "VT-100"),
                ws::sheet("2", "31/01/2026", "Bianchi Anna", "Ariston", "0,25", "Sì", "AR-7"),
                ws::sheet("3", "01/02/2026", "Rossi Mario", "Baxi", "100,00", "No", "BX-100"),
                ws::sheet("4", "15/06/2026", "Verdi", "Vaillant", "33,33", "Sì", "VT-200"),
                ws::sheet("5", "31/02/2026", "Rossi Mario", "Guasta", "5,00", "No", "VT-1"),
                ws::sheet("6", "10/01/2026", "Rossi Mario", "Guasta", "cinque", "No", "VT-1"),
                ws::sheet("7", "31/12/2026", "Neri", "Ferroli", "66,67", "No", "FE-1"),
            });
        entry = std::make_unique<TfrmMenuRiepCosti>();
        chooser = std::make_unique<TfrmMenuLavoro>();
        chooser->setWindow(1, entry.get());
        chooser->show();
        // The slot is called directly with the year untouched, so the entry window opens on 2026,
        // the year of the file just written.
        chooser->btnApriRiepLavoroClick();
    }
    // Runs also when a failed ASSERT leaves a test early, so a runner that refers to that test's
    // locals is not left for the next one.
    void TearDown() override { CardDialogs::setRunner({}); }

    // Days are two digits and months are Italian names, as the combos hold them; the year is not
    // set here, since it comes from the entry window's own year field.
    void period(const char *d1, const char *m1, const char *d2, const char *m2)
    {
        FormBinder::setNamedText(entry.get(), "txtGiornoInizio", d1);
        FormBinder::setNamedText(entry.get(), "txtMeseInizio", m1);
        FormBinder::setNamedText(entry.get(), "txtGiornoFine", d2);
        FormBinder::setNamedText(entry.get(), "txtMeseFine", m2);
    }
    // Presses "Visualizza riepilogo" and records what the summary window showed.
    Shown request(const std::function<void(TfrmRiepCosti &)> &inside = {})
    {
        Shown s;
        // The runner is called during the click below, in place of the dialog's own run, so the
        // local result it fills by reference is still alive.
        CardDialogs::setRunner([&](QDialog &d, const CardDialogs::Texts &) {
            // A cast to a reference throws when another dialog arrives, so the wrong window cannot
            // be read as a summary.
            auto &summary = dynamic_cast<TfrmRiepCosti &>(d);
            summary.show();
            // The values follow the order of the members of Shown, and the last one marks the
            // window as opened. They are read before the caller's function runs, so a find or a
            // print done there does not change what is recorded.
            s = {summary.lines(),          text(&d, "lblTotCosti"), text(&d, "lblIntervallo"),
                 text(&d, "titTipologia"), text(&d, "lblConta"),    true};
            if (inside)
                inside(summary);
            summary.close();
        });
        click(entry.get(), "btnVisualizza");
        // Removed before returning, because the runner refers to the local result.
        CardDialogs::setRunner({});
        return s;
    }
    // Takes the sheet number out of each line. "Scheda n. " is 10 characters long, so in "Scheda
    // n. 1 del 05/01/2026" the text " del " is found at 11 and mid(10, 1) gives "1".
    static QStringList numbers(const QStringList &lines)
    {
        QStringList out;
        for (const QString &l : lines)
            out << l.mid(10, l.indexOf(" del ") - 10);
        return out;
    }

    TestFolder folder;
    FakeMessages messages;
    std::unique_ptr<TfrmMenuRiepCosti> entry;
    // Declared after the entry window, whose raw address it holds, so it is destroyed before it.
    std::unique_ptr<TfrmMenuLavoro> chooser;
};

} // namespace

TEST_F(IncomeSummaryWindows, TheYearChooserOpensTheEntryWindowOnTheYear)
{
    EXPECT_TRUE(entry->isVisible());
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(entry->windowTitle(),
              QStringLiteral(" Rudadava Quorvana 3.0 - Riepilogo Schede di Lavoro anno 2026"));
    // The year chosen shows in three places: the editable field and the two labels beside the
    // start and end dates.
    for (const char *name : {"txtAnno", "lblAnnoInizio", "lblAnnoFine"})
        EXPECT_EQ(text(entry.get(), name), QStringLiteral("2026")) << name;
    EXPECT_EQ(entry->openArchive().path, ws::yearFile(folder));
    EXPECT_EQ(text(entry.get(), "txtCliente"), QString());
    EXPECT_EQ(text(entry.get(), "txtGiornoInizio"), QString());
}

TEST_F(IncomeSummaryWindows, SummarisesTheSheetsOfThePeriodAndFiltersWithTheirTotal)
{
    // Both ends of a period are included: 31 January to 31 January still finds sheet 2. The
    // filters match part of the text in either case and must all hold: "rossi" finds 1 and 3, for
    // 10,50 + 100,00 = 110,50, while adding the serial "VT" leaves only sheet 1, since 3 is a BX.
    // The serial "100" finds VT-100 and BX-100. From 15 June the total is 33,33 + 66,67 = 100,00.
    // A period without sheets still opens a summary, with 0,00.
    const struct {
        const char *customer, *serial, *d1, *m1, *d2, *m2;
        QStringList sheets; // sorted by line text
        const char *total;
        const char *shownCustomer;
    } cases[] = {
        {"", "", "01", "Gennaio", "31", "Dicembre", {"1", "2", "3", "4", "7"}, "210,75", "- - -"},
        {"", "", "01", "Gennaio", "31", "Gennaio", {"1", "2"}, "10,75", "- - -"},
        {"", "", "31", "Gennaio", "31", "Gennaio", {"2"}, "0,25", "- - -"},
        {"rossi", "", "01", "gennaio", "31", "DICEMBRE", {"1", "3"}, "110,50", "rossi"},
        {"", "100", "01", "Gennaio", "31", "Dicembre", {"1", "3"}, "110,50", "- - -"},
        {"rossi", "VT", "01", "Gennaio", "31", "Dicembre", {"1"}, "10,50", "rossi"},
        {"", "", "02", "Febbraio", "14", "Giugno", {}, "0,00", "- - -"},
        {"", "", "15", "Giugno", "31", "Dicembre", {"4", "7"}, "100,00", "- - -"},
    };
    for (const auto &c : cases) {
        // The entry window is shared by all the rows and keeps its values, so both filters are
        // written again even when empty.
        FormBinder::setNamedText(entry.get(), "txtCliente", c.customer);
        FormBinder::setNamedText(entry.get(), "txtMatricola", c.serial);
        period(c.d1, c.m1, c.d2, c.m2);
        const Shown s = request();
        // Stops here when no summary opened, since the remaining values would only be the empty
        // defaults.
        ASSERT_TRUE(s.opened);
        EXPECT_EQ(numbers(s.lines), c.sheets) << c.customer << c.serial << c.d1 << c.m1;
        EXPECT_EQ(s.total, QLatin1String(c.total)) << c.customer << c.serial << c.d1 << c.m1;
        // The customer is shown as typed, not as written in the sheets, and as "- - -" when there
        // is no filter.
        EXPECT_EQ(s.customer, QLatin1String(c.shownCustomer));
    }
    // Sheets 5 and 6 are left out without a message box, even when the period covers the whole
    // year.
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(IncomeSummaryWindows, TheSummaryShowsItsIntervalFiltersAndLines)
{
    FormBinder::setNamedText(entry.get(), "txtCliente", "Rossi");
    // A serial made of a blank counts as no filter: the count shown is 1, for the customer alone,
    // and sheets 1 and 3 are found although no serial contains a blank.
    FormBinder::setNamedText(entry.get(), "txtMatricola", " ");
    period("01", "Gennaio", "28", "Febbraio");
    const Shown s = request();
    EXPECT_EQ(s.interval, QStringLiteral("Dal   01/01/2026   al   28/02/2026"));
    EXPECT_EQ(s.filters, QStringLiteral("1"));
    // The entry window gives the same two dates in full, with the two-digit month number in place
    // of its name and the year added.
    EXPECT_EQ(entry->period(),
              std::pair(QStringLiteral("01/01/2026"), QStringLiteral("28/02/2026")));
    ASSERT_EQ(s.lines.size(), 2);
    EXPECT_TRUE(s.lines.first().startsWith("Scheda n. 1 del 05/01/2026"));
    EXPECT_TRUE(s.lines.first().endsWith("  Tot. € 10,50"));
    // The waiting line must be gone once the request is over.
    EXPECT_FALSE(find(entry.get(), "lblAttendere")->isVisible());
}

TEST_F(IncomeSummaryWindows, ARefusedRequestOpensNoSummary)
{
    // The refusals are checked by where the focus lands, so the entry window has to be the active
    // one.
    showActive(entry.get());
    // Each row breaks one rule and is otherwise valid: a short year, no start day, a start day
    // that April does not have, an end one day before the start. A missing or malformed entry
    // gives a Warning, while dates that cannot be used give a Plain message.
    const struct {
        const char *year, *d1, *m1, *d2, *m2;
        // Null where the row makes no claim about the focus.
        const char *focus;
        MsgKind kind;
        const char *message;
    } cases[] = {
        {"202", "01", "Gennaio", "31", "Gennaio", "txtAnno", MsgKind::Warning,
         "Attenzione: indicare l'anno solare utilizzando quattro cifre."},
        {"2026", "", "Gennaio", "31", "Gennaio", "txtGiornoInizio", MsgKind::Warning,
         "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a "
         "cascata."},
        {"2026", "31", "Aprile", "31", "Maggio", "txtGiornoInizio", MsgKind::Plain,
         "Attenzione: la data 31/04/2026 di inizio intervallo non esiste.\n\r\n\rPer poter "
         "visualizzare il riepilogo è necessario indicare una data valida."},
        {"2026", "10", "Marzo", "09", "Marzo", nullptr, MsgKind::Plain,
         "Attenzione: la data di fine intervallo (09/03/2026) non può essere anteriore a quella "
         "di inizio intervallo (10/03/2026).\n\r\n\rPer poter visualizzare il riepilogo è "
         "necessario indicare un intervallo di tempo valido."},
    };
    for (const auto &c : cases) {
        messages.clear();
        // Written in each round, because the first row leaves "202" in the field.
        FormBinder::setNamedText(entry.get(), "txtAnno", c.year);
        period(c.d1, c.m1, c.d2, c.m2);
        const Shown s = request();
        EXPECT_FALSE(s.opened);
        // One message only: the first failed check ends the request, and no later check adds its
        // own.
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.lastKind(), c.kind);
        // The messages contain accented letters, so they are read as UTF-8; Latin-1 would garble
        // them and the comparison would fail.
        EXPECT_EQ(messages.lastText(), QString::fromUtf8(c.message));
        if (c.focus)
            EXPECT_EQ(focusName(), QLatin1String(c.focus));
        EXPECT_FALSE(find(entry.get(), "lblAttendere")->isVisible());
    }
}

TEST_F(IncomeSummaryWindows, TheYearTypedInTheEntryWindowIsTheYearRead)
{
    // Leaves the 2026 archive without sheets, so whatever the summary lists must come from the
    // 2025 file.
    ws::writeYear(folder, {});
    folder.write(
        "2025.lav",
        makeRecord(ws::layout(), ws::sheet("9", "03/03/2025", "Old", "X", "7,00", "No")).bytes());
    showActive(entry.get());
    find(entry.get(), "txtAnno")->setFocus();
    // Typed with keys in the focused field, as a user would; the two year labels must follow
    // before a request is made.
    clearAndType(entry.get(), "txtAnno", "2025");
    EXPECT_EQ(text(entry.get(), "lblAnnoInizio"), QStringLiteral("2025"));
    EXPECT_EQ(text(entry.get(), "lblAnnoFine"), QStringLiteral("2025"));
    period("01", "Gennaio", "31", "Dicembre");
    const Shown s = request();
    EXPECT_EQ(numbers(s.lines), QStringList{"9"});
    EXPECT_EQ(s.total, QStringLiteral("7,00"));
    // The request also moves the entry window's archive to the typed year, path and year together.
    EXPECT_EQ(entry->openArchive().path, folder.file("2025.lav"));
    EXPECT_EQ(entry->openArchive().year, QStringLiteral("2025"));
}

TEST_F(IncomeSummaryWindows, DaysAndMonthsAreKeptOnlyWhenTheyNameOne)
{
    showActive(entry.get());
    // The text must name an entry of the list in full. "1" is emptied because the days have two
    // digits, and "Marz" is emptied rather than completed to Marzo. A month may be in capitals and
    // stays as typed. The x of "x03" does not stay, so a valid 03 remains.
    const struct {
        const char *combo, *typed, *kept;
    } cases[] = {{"txtGiornoInizio", "1", ""},
                 {"txtGiornoInizio", "01", "01"},
                 {"txtGiornoFine", "x03", "03"},
                 {"txtMeseInizio", "MARZO", "MARZO"},
                 {"txtMeseFine", "Marz", ""}};
    for (const auto &c : cases) {
        find(entry.get(), c.combo)->setFocus();
        clearAndType(entry.get(), c.combo, c.typed);
        // Leaving the field is what triggers the check, so the focus moves away before the text is
        // read.
        find(entry.get(), "txtMatricola")->setFocus();
        EXPECT_EQ(text(entry.get(), c.combo), QLatin1String(c.kept)) << c.combo << c.typed;
    }
}

// Opening the edit's menu (to paste) or going to another program for the number is not leaving
// the field: a day or a month half typed stays, and the menu's paste goes in beside it.
TEST_F(IncomeSummaryWindows, AMenuOrAnotherProgramIsNotLeavingTheDayOrTheMonth)
{
    showActive(entry.get());
    for (const char *combo : {"txtGiornoInizio", "txtGiornoFine"}) {
        SCOPED_TRACE(combo);
        // The focus and the paste go to the line edit inside the combo, which is where the typing
        // happens.
        QLineEdit *day = find<QComboBox>(entry.get(), combo)->lineEdit();
        day->setFocus();
        clearAndType(entry.get(), combo, "1");
        // "1" alone is not a valid day and would be emptied on leaving the field. If opening the
        // menu counted as leaving, the paste would give "5"; "15" shows that the half-typed day
        // was kept.
        pasteInto(day, QStringLiteral("5"), PasteWay::Menu);
        EXPECT_EQ(day->text(), QStringLiteral("15"));
        find(entry.get(), "txtMatricola")->setFocus();
        EXPECT_EQ(text(entry.get(), combo), QStringLiteral("15"));
    }
    QLineEdit *month = find<QComboBox>(entry.get(), "txtMeseFine")->lineEdit();
    month->setFocus();
    clearAndType(entry.get(), "txtMeseFine", "Mar");
    // This is the reason Qt gives when the whole window loses the focus to another. The event is
    // sent to both the combo and its inner edit, so a check attached to either of them is put to
    // the test.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(find<QComboBox>(entry.get(), "txtMeseFine"), &away);
    QApplication::sendEvent(month, &away);
    EXPECT_EQ(month->text(), QStringLiteral("Mar"));
    // Typing goes on where it stopped, "Mar" and then "zo", and the full name then survives a real
    // change of field.
    QTest::keyClicks(month, QStringLiteral("zo"));
    find(entry.get(), "txtMatricola")->setFocus();
    EXPECT_EQ(text(entry.get(), "txtMeseFine"), QStringLiteral("Marzo"));
}

TEST_F(IncomeSummaryWindows, EnterRunsFromTheYearToTheButton)
{
    showActive(entry.get());
    find(entry.get(), "txtAnno")->setFocus();
    for (const char *next : {"txtCliente", "txtMatricola", "txtGiornoInizio", "txtMeseInizio",
                             "txtGiornoFine", "txtMeseFine", "btnVisualizza"}) {
        // The key goes to whichever widget has the focus, so each step starts where the previous
        // one ended. The last press only reaches the button; Return is not pressed on the button
        // itself, so no request starts.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(focusName(), QLatin1String(next));
    }
}

TEST_F(IncomeSummaryWindows, PrintingAsksAndPrintsTheLinesIntervalAndTotal)
{
    // Collects the printed documents so that the test can look at their pages.
    RecordingOutput output;
    period("01", "Gennaio", "31", "Gennaio");
    // The printing happens inside the request, because the summary is open only while the runner
    // is running.
    request([&](TfrmRiepCosti &summary) {
        // The same button is pressed twice: the answer No must print nothing, and Yes must print
        // once. The single document counted afterwards is therefore the second one.
        messages.answers = {MsgAnswer::No};
        click(&summary, "btnStampa");
        EXPECT_EQ(messages.lastText(), QStringLiteral("Si vuole stampare il presente riepilogo?"));
        EXPECT_TRUE(output.printed.isEmpty());
        messages.answers = {MsgAnswer::Yes};
        click(&summary, "btnStampa");
    });
    ASSERT_EQ(output.printed.size(), 1);
    const PreparedPage &page = output.printed.first().pages.first();
    EXPECT_EQ(page.find("txtTitolo")->text(),
              QStringLiteral("Riepilogo Schede di Lavoro - Cliente: - - -"));
    const QString body = page.find("txtRiepilogo")->text();
    // The order matters as much as the content: the sheets first, then the dashed rule, the
    // interval and the total, here 10,50 + 0,25 = 10,75.
    EXPECT_TRUE(ReportTest::inOrder(
        body, {"Scheda n. 1 del", "Scheda n. 2 del", "- - - - - - - - - - - - - - - -",
               "INTERVALLO SELEZIONATO:    Dal   01/01/2026   al   31/01/2026",
               "TOTALE IMPORTI FATTURATI:  € 10,75"}));
}

TEST_F(IncomeSummaryWindows, AnEmptySummaryIsNotPrinted)
{
    RecordingOutput output;
    // Sheet 3 is dated 1 February, one day before this period, so nothing is found.
    period("02", "Febbraio", "03", "Febbraio");
    const Shown s = request([&](TfrmRiepCosti &summary) { click(&summary, "btnStampa"); });
    EXPECT_TRUE(s.lines.isEmpty());
    EXPECT_EQ(s.total, QStringLiteral("0,00"));
    // The refusal takes the place of the question whether to print, so no answer is prepared here.
    EXPECT_EQ(messages.lastText(), QStringLiteral("Operazione di stampa non applicabile: il "
                                                  "riepilogo non contiene nessuna voce."));
    EXPECT_TRUE(output.printed.isEmpty());
}

TEST_F(IncomeSummaryWindows, FindHelpAndTheCustomerPicker)
{
    period("01", "Gennaio", "31", "Dicembre");
    request([&](TfrmRiepCosti &summary) {
        auto *list = find<ListLineView>(&summary, "lstRecords");
        // Sheet 4 is written "Verdi": the find ignores case and makes the matching line the
        // current row of the list.
        FormBinder::setNamedText(&summary, "txtTrova", "verdi");
        click(&summary, "btnTrova");
        EXPECT_TRUE(list->line(list->currentRow()).contains("Verdi"));
        // Declared in this block so that it sees just the help dialog; the customer picker further
        // down gets a recorder of its own.
        Recorder recorder;
        click(&summary, "imgGuida");
        ASSERT_EQ(recorder.dialogs.size(), 1);
        EXPECT_EQ(recorder.dialogs.first().value("lblTitolo"),
                  QStringLiteral("Riepilogo Schede di Lavoro."));
        // Blank lines separate the paragraphs, so splitting on them shows that the help has four.
        EXPECT_EQ(recorder.dialogs.first().value("txtGuida").split("\r\n\r\n").size(), 4);
        EXPECT_EQ(summary.windowTitle(),
                  QStringLiteral(" Rudadava Quorvana 3.0 - Riepilogo Schede di Lavoro"));
        EXPECT_EQ(find<QAbstractButton>(&summary, "btnEsci")->text(), QStringLiteral("Esci"));
    });
    // Pressed after the summary has closed, since this button belongs to the entry window and
    // opens the customer picker.
    Recorder recorder;
    click(entry.get(), "impCodTariffa");
    ASSERT_EQ(recorder.dialogs.size(), 1);
    EXPECT_EQ(recorder.dialogs.first().className, QStringLiteral("TfrmTrovaClienti"));
}

TEST_F(IncomeSummaryWindows, EsciReturnsToTheStartScreen)
{
    QWidget start;
    // The static pointer refers to a local widget, so it is cleared at the end of the test, before
    // the widget goes.
    AreaWindow::setStartScreen(&start);
    click(entry.get(), "btnEsci");
    EXPECT_FALSE(entry->isVisible());
    EXPECT_TRUE(start.isVisible());
    AreaWindow::setStartScreen(nullptr);
}

TEST_F(IncomeSummaryWindows, BothWindowsFitTheSmallScreen)
{
    // Puts the window in its normal state, so that the resize below sets its real size.
    entry->setWindowState(Qt::WindowNoState);
    // A minimum larger than 1024 by 728 would mean that the layout cannot shrink to that screen.
    EXPECT_LE(entry->minimumSizeHint().width(), 1024);
    EXPECT_LE(entry->minimumSizeHint().height(), 728);
    entry->resize(1024, 728);
    // Pictures are saved only when this variable names a folder; otherwise the test just checks
    // sizes.
    const QString shots = QString::fromLocal8Bit(qgetenv("QV_SHOTS"));
    if (!shots.isEmpty())
        entry->grab().save(shots + "/riepcosti_entry.png");
    period("01", "Gennaio", "31", "Dicembre");
    request([&](TfrmRiepCosti &summary) {
        summary.setWindowState(Qt::WindowNoState);
        EXPECT_LE(summary.minimumSizeHint().width(), 1024);
        EXPECT_LE(summary.minimumSizeHint().height(), 728);
        summary.resize(1024, 728);
        if (!shots.isEmpty())
            summary.grab().save(shots + "/riepcosti_summary.png");
    });
}

// Shown as it opens, before any resize, no field of the entry window is squashed by the
// wrapped captions above them.
TEST(IncomeSummaryEntry, OpensWithEveryFieldAtItsFullHeight)
{
    // Built without the fixture, so the entry window is neither opened by a chooser nor given a
    // year file: only its first layout matters here.
    TestFolder folder;
    FakeMessages messages;
    TfrmMenuRiepCosti entry;
    entry.setWindowState(Qt::WindowNoState);
    entry.show();
    // Lets the pending layout work finish, so that the heights measured below are final.
    QApplication::processEvents();
    EXPECT_LE(entry.width(), 1024);
    EXPECT_LE(entry.height(), 728);
    for (QWidget *w : entry.findChildren<QWidget *>()) {
        // Only line edits and combos that show in the window are measured; captions and hidden
        // fields are passed over.
        if (!w->isVisibleTo(&entry) ||
            !(qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)))
            continue;
        if (qobject_cast<QComboBox *>(w->parentWidget()))
            continue; // the combo's own edit
        // A field lower than its own minimum hint is one that the layout has squashed.
        EXPECT_GE(w->height(), w->minimumSizeHint().height()) << qPrintable(w->objectName());
    }
}

// The message alone: no empty summary follows it.
TEST_F(IncomeSummaryWindows, AnArchiveThatCannotBeReadIsReported)
{
    // A folder takes the place of the year file under the same name. The path still exists but
    // cannot be read as a file, and this does not depend on the permissions of the user running
    // the test.
    QFile::remove(ws::yearFile(folder));
    QDir().mkpath(ws::yearFile(folder));
    period("01", "Gennaio", "31", "Dicembre");
    const Shown s = request();
    EXPECT_FALSE(s.opened);
    // The full list is compared, so a second message after this one would fail the test too.
    EXPECT_EQ(messages.texts(),
              QStringList{"Attenzione: il file di archivio non risulta accessibile."});
    EXPECT_EQ(messages.lastKind(), MsgKind::Plain);
    EXPECT_FALSE(find(entry.get(), "lblAttendere")->isVisible());
}

// Sheet 5 has a date that does not exist (its period cannot be told, so every request names
// it) and sheet 6, of January, an amount that is no number.
TEST_F(IncomeSummaryWindows, SheetsLeftOutOfTheTotalAreNamedBesideIt)
{
    // Over the year and over January both sheets are named, giving the plural. From 15 June only
    // sheet 5 remains, because the date of sheet 6 is valid and lies outside, so the text turns
    // singular. The customer filter still applies to sheets that cannot be counted: neither is
    // Verdi's, so no note shows.
    const struct {
        const char *customer, *d1, *m1, *d2, *m2;
        const char *note; // empty: no line shown
    } cases[] = {
        {"", "01", "Gennaio", "31", "Dicembre",
         "2 schede non conteggiate: data o importo non validi."},
        {"", "01", "Gennaio", "31", "Gennaio",
         "2 schede non conteggiate: data o importo non validi."},
        {"", "15", "Giugno", "31", "Dicembre",
         "1 scheda non conteggiata: data o importo non validi."},
        {"Verdi", "01", "Gennaio", "31", "Dicembre", ""},
    };
    for (const auto &c : cases) {
        FormBinder::setNamedText(entry.get(), "txtCliente", c.customer);
        period(c.d1, c.m1, c.d2, c.m2);
        QString note;
        bool visible = false;
        // The visibility is read while the summary is open, since a label in a closed window is
        // not visible.
        request([&](TfrmRiepCosti &summary) {
            QLabel *label = find<QLabel>(&summary, "lblNonConteggiate");
            note = label->text();
            visible = label->isVisible();
        });
        EXPECT_EQ(note, QString::fromUtf8(c.note)) << c.customer << c.d1 << c.m1;
        // Tests the first character of the note: an empty text also requires the label to be
        // hidden, not just blank.
        EXPECT_EQ(visible, *c.note != 0) << c.customer << c.d1 << c.m1;
    }
    EXPECT_EQ(messages.count(), 0);
}

// The waiting line shows on the press; the button stays where it was, so the release at the
// same place of the window is a click and the first request opens the summary.
TEST_F(IncomeSummaryWindows, TheFirstClickOfARequestOpensTheSummary)
{
    period("01", "Gennaio", "31", "Dicembre");
    int opened = 0;
    // Counts the openings and returns at once, without showing the window, so each click ends by
    // itself.
    CardDialogs::setRunner([&](QDialog &, const CardDialogs::Texts &) { ++opened; });
    // A narrow, a medium and a wide window, since the place the waiting line takes can depend on
    // the size. One click at each gives the three openings expected at the end.
    for (const QSize size : {QSize(1016, 713), QSize(1912, 1025), QSize(700, 560)}) {
        entry->setWindowState(Qt::WindowNoState);
        entry->resize(size);
        QApplication::processEvents();
        auto *button = find<QPushButton>(entry.get(), "btnVisualizza");
        // The point is kept in window coordinates, taken before the press. After the press it is
        // turned back into the button's coordinates, so if the waiting line had pushed the button
        // away, the release would fall outside it and make no click.
        const QPoint inWindow = button->mapTo(entry.get(), button->rect().center());
        QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
        // Lets the window lay itself out again with the waiting line showing, which is when the
        // button could move.
        QApplication::processEvents();
        EXPECT_TRUE(find(entry.get(), "lblAttendere")->isVisible());
        QTest::mouseRelease(button, Qt::LeftButton, {}, button->mapFrom(entry.get(), inWindow));
        QApplication::processEvents();
    }
    EXPECT_EQ(opened, 3);
    CardDialogs::setRunner({});
}
