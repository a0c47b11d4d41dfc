// The monthly income chart: the twelve values of a year are the twelve monthly summaries
// rounded to the euro; bars and pie both render; the year is four digits; printing asks,
// counts copies and, without a printer, warns.
#include "../common/test_report_tools.h"
#include "summary_fixture.h"

#include "common/core/Numbers.h"
#include "common/dialogs/CardDialogs.h"
#include "common/kit/FormBinder.h"
#include "documents/editor/TfrmMenuFatture.h"
#include "documents/lists/TfrmRiepMensile.h"
#include "documents/lists/TfrmStatistiche.h"

#include <QApplication>
#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPieSeries>
#include <QPrinter>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTest>
#include <QValueAxis>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace SummaryFixture;

// Object names of the twelve month fields in calendar order: index m - 1 is month m. monthLabels()
// and the expected lists depend on this order.
const char *const kMonths[12] = {"memGennaio",   "memFebbraio", "memMarzo",    "memAprile",
                                 "memMaggio",    "memGiugno",   "memLuglio",   "memAgosto",
                                 "memSettembre", "memOttobre",  "memNovembre", "memDicembre"};

// Shared set-up of the window tests: each test gets a fresh folder, message recorder and chart
// window, so neither an opened year nor a recorded message carries over to the next test. A test
// opens a year through the real controls, then reads the labels, the chart view or the recorded
// messages.
class ChartTest : public ::testing::Test
{
protected:
    // The archive is written before any test can open 2014. The window state is cleared before
    // resizing because a maximized window would not keep the size asked for.
    void SetUp() override
    {
        folder.write(QStringLiteral("2014.fat"), records());
        w.setWindowState(Qt::WindowNoState);
        w.resize(1024, 700);
        w.show();
    }
    // Returns void because ASSERT_NE needs it. A missing button ends only this helper: the test
    // itself goes on with the failure recorded.
    void clickButton(const char *name)
    {
        auto *b = w.findChild<QPushButton *>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Types the year key by key instead of setting the text, so whatever the box refuses while
    // typing is refused here too: "20a1/.." ends up as "201". The box starts with a year in it,
    // hence the clear() first.
    void openYear(const QString &year)
    {
        auto *edit = w.findChild<QLineEdit *>(QStringLiteral("txtAnno"));
        edit->clear();
        QTest::keyClicks(edit, year);
        clickButton("btnApri");
    }
    // Reads the twelve fields as shown text, January first, so that a whole year compares with one
    // list.
    QStringList monthLabels()
    {
        QStringList out;
        for (const char *name : kMonths)
            out << FormBinder::namedText(&w, QString::fromLatin1(name));
        return out;
    }
    // The TOTALE of the monthly summary of a month, as its window shows it.
    QString monthlySummaryTotal(int month)
    {
        // Declared before the summary, which is given its address, so that it is destroyed after
        // it.
        QWidget editor;
        TfrmRiepMensile summary({folder.file(QStringLiteral("2014.fat")), QStringLiteral("2014")},
                                &editor);
        summary.show();
        // The list counts from 0: January is entry 0, December entry 11.
        summary.findChild<QComboBox *>(QStringLiteral("cboSelezione"))->setCurrentIndex(month - 1);
        summary.btnVisualizzaClick();
        return FormBinder::namedText(&summary, QStringLiteral("lblTotale"));
    }

    // The order of these members matters: the folder and the recorder are built before the window
    // and, as members are destroyed in reverse, are still there while the window goes away.
    TestFolder folder;
    FakeMessages msgs;
    TfrmStatistiche w;
};

// Checks the year twice: against fixed numbers, then month by month against the monthly summary
// window. The second check ties the two windows together, so a change of rounding or of what
// counts in only one of them fails here.
TEST_F(ChartTest, TheTwelveValuesAreTheTwelveMonthlySummariesRoundedToTheEuro)
{
    // The box is filled before anything is typed.
    EXPECT_EQ(FormBinder::namedText(&w, QStringLiteral("txtAnno")), QStringLiteral("2026"));
    openYear(QStringLiteral("2014"));
    EXPECT_EQ(msgs.count(), 0);
    EXPECT_TRUE(w.findChild<QWidget *>(QStringLiteral("panContainer"))->isVisible());
    EXPECT_FALSE(w.findChild<QWidget *>(QStringLiteral("panAvvio"))->isVisible());
    EXPECT_EQ(monthLabels(),
              (QStringList{"132", "-61", "101", "1220", "0", "0", "0", "0", "0", "0", "0", "100"}));
    EXPECT_EQ(FormBinder::namedText(&w, QStringLiteral("lblTitolo")),
              QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno 2014."));
    EXPECT_EQ(w.archivePath(), folder.file(QStringLiteral("2014.fat")));
    for (int m = 1; m <= 12; ++m) {
        const QString total = monthlySummaryTotal(m);
        // Must hold before the next step, which cuts off these two characters and reads the rest
        // as a number.
        ASSERT_TRUE(total.startsWith(QStringLiteral("€ "))) << qPrintable(total);
        // The shown text is rounded, not the raw sum: "€ -61,30" becomes -61, "€ 100,60" becomes
        // 101 and the half in "€ 99,50" goes up to 100.
        const double euros = Rounder(*Numbers::fromText(total.mid(2)), 0);
        EXPECT_EQ(Numbers::toText(euros), monthLabels().at(m - 1)) << m;
        EXPECT_EQ(w.chartView()->values()[m - 1], euros) << m;
    }
}

// Follows one window through both chart types, looking at the series handed to Qt Charts as well
// as at the painted image.
TEST_F(ChartTest, BarsAndPieBothRender)
{
    openYear(QStringLiteral("2014"));
    auto *view = qobject_cast<QChartView *>(w.chartView()->view());
    ASSERT_NE(view, nullptr) << "the chart module beside the program";
    // The same QChart serves both types: this pointer is used again after the switch to the pie
    // and after the window is closed and shown, while its series are replaced.
    QChart *chart = view->chart();
    ASSERT_EQ(chart->series().size(), 1);
    auto *bars = qobject_cast<QStackedBarSeries *>(chart->series().first());
    ASSERT_NE(bars, nullptr);
    // Each month is a bar set of its own, which lets it have its own colour and label.
    ASSERT_EQ(bars->count(), 12);
    EXPECT_EQ(bars->barSets().at(2)->label(), QStringLiteral("Marzo"));
    // The first index picks the set of March, the second the place of March on the axis: a month's
    // value stands at its own position within its set.
    EXPECT_EQ(bars->barSets().at(2)->at(2), 101);
    // fromRgba takes the alpha from the top byte, so 0xFF makes the expected colour opaque.
    EXPECT_EQ(bars->barSets().at(0)->color(), QColor::fromRgba(0xFFFF0000));
    // Lets pending layout and paint events run before the picture is taken.
    QCoreApplication::processEvents();
    const QImage barImage = w.chartView()->grab().toImage();
    ASSERT_FALSE(barImage.isNull());
    barImage.save(QDir::tempPath() + QStringLiteral("/chart-bars.png"));

    clickButton("btnTorta");
    // A pie has no scale, so the axes of the bars have to be gone and not just left behind it.
    EXPECT_TRUE(chart->axes().isEmpty());
    auto *pie = qobject_cast<QPieSeries *>(chart->series().first());
    ASSERT_NE(pie, nullptr);
    ASSERT_EQ(pie->count(), 12);
    EXPECT_EQ(pie->slices().at(3)->value(), 1220);
    EXPECT_EQ(pie->slices().at(3)->label(), QStringLiteral("Aprile: 1220"));
    EXPECT_EQ(pie->slices().at(11)->color(), QColor::fromRgba(0xFF008000));
    QCoreApplication::processEvents();
    const QImage pieImage = w.chartView()->grab().toImage();
    ASSERT_FALSE(pieImage.isNull());
    // Shows that the switch reached the screen and not only the series.
    EXPECT_NE(pieImage, barImage);
    pieImage.save(QDir::tempPath() + QStringLiteral("/chart-pie.png"));

    // The type chosen stays when the window is shown again.
    w.close();
    w.show();
    // Showing the window again empties the chart, so the year has to be opened once more before
    // the kept type can be seen.
    EXPECT_TRUE(chart->series().isEmpty());
    openYear(QStringLiteral("2014"));
    EXPECT_NE(qobject_cast<QPieSeries *>(chart->series().first()), nullptr);
    clickButton("btnBarre");
    EXPECT_NE(qobject_cast<QStackedBarSeries *>(chart->series().first()), nullptr);
}

// A year of the wrong length is refused with a warning and leaves the start panel in place.
TEST_F(ChartTest, TheYearIsFourDigits)
{
    openYear(QStringLiteral("14"));
    EXPECT_EQ(msgs.texts(),
              QStringList{"Attenzione: indicare l'anno solare utilizzando quattro cifre."});
    EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
    EXPECT_TRUE(w.findChild<QWidget *>(QStringLiteral("panAvvio"))->isVisible());
    // The letter, the slash and the dots never enter the box. The three digits left are too few,
    // which brings the second warning; the count includes the one for "14".
    openYear(QStringLiteral("20a1/.."));
    EXPECT_EQ(FormBinder::namedText(&w, QStringLiteral("txtAnno")), QStringLiteral("201"));
    EXPECT_EQ(msgs.count(), 2);
}

// Opening a year that has no archive is no error: the file is created and the twelve months read
// as 0.
TEST_F(ChartTest, AnEmptyYearShowsTwelveZerosAndCreatesTheArchive)
{
    openYear(QStringLiteral("2019"));
    EXPECT_EQ(monthLabels(), QStringList(12, QStringLiteral("0")));
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("2019.fat"))));
    EXPECT_FALSE(w.chartView()->grab().isNull());
    // The pie has to cope with twelve values whose sum is 0.
    clickButton("btnTorta");
    EXPECT_FALSE(w.chartView()->grab().isNull());
}

// A program folder without the chart module: the window still reads the year and prints a
// blank chart; nothing crashes.
TEST_F(ChartTest, WithoutTheChartModuleTheYearIsStillRead)
{
    // Stands before the second window, so it is in force for that window's whole life. The
    // fixture's own window was built earlier, which is why this test does not use it.
    WithoutModules none;
    TfrmStatistiche bare;
    bare.setWindowState(Qt::WindowNoState);
    bare.resize(1024, 700);
    bare.show();
    // openYear() and clickButton() act on the fixture's window, so their steps are repeated here
    // for this one.
    auto *edit = bare.findChild<QLineEdit *>(QStringLiteral("txtAnno"));
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("2014"));
    QTest::mouseClick(bare.findChild<QPushButton *>(QStringLiteral("btnApri")), Qt::LeftButton);
    EXPECT_EQ(msgs.count(), 0);
    EXPECT_EQ(bare.chartView()->view(), nullptr);
    EXPECT_EQ(FormBinder::namedText(&bare, QStringLiteral("memAprile")), QStringLiteral("1220"));
    EXPECT_EQ(bare.chartView()->values()[3], 1220);
    EXPECT_TRUE(bare.findChild<QWidget *>(QStringLiteral("panContainer"))->isVisible());
    // The copies are a number carried by the report, not repeated pages: two copies still give one
    // page.
    EXPECT_EQ(bare.printed(2).pages.size(), 1);
    EXPECT_EQ(bare.printed(2).copies, 2);
}

// Every tick of the value axis is a whole number of euros, and the axis holds every bar.
TEST(ChartAxis, TicksAreWholeEurosAroundEveryValue)
{
    // Ranges that strain the scale: nothing at all, less than one euro, a few euros, both signs,
    // only negative values and very large ones.
    struct Case {
        double lowest, highest;
    } cases[] = {{0, 0},     {0, 1},    {0, 3},   {0, 7},         {-61, 1220}, {0, 100},
                 {0, 99999}, {-500, 0}, {-3, -1}, {0, 123456789}, {0.4, 0.4}};
    for (const Case &c : cases) {
        const IncomeChartView::Axis a = IncomeChartView::valueAxis(c.lowest, c.highest);
        const std::string at = std::to_string(c.lowest) + ".." + std::to_string(c.highest);
        // Comes before the division below, which needs at least two ticks.
        ASSERT_GE(a.ticks, 2) << at;
        EXPECT_LE(a.ticks, 10) << at;
        // Both ends carry a tick, so there is one interval fewer than ticks: 0 to 5 with 6 ticks
        // gives a step of 1.
        const double step = (a.top - a.bottom) / (a.ticks - 1);
        EXPECT_GE(step, 1) << at;
        for (int t = 0; t < a.ticks; ++t) {
            const double tick = a.bottom + t * step;
            // Exact comparison works because whole numbers of this size are exact in a double; a
            // fractional step would show here.
            EXPECT_EQ(tick, std::round(tick)) << at << " tick " << t;
        }
        // Zero counts as part of the range, so bars always have their base on the axis: for -3 to
        // -1 the bottom is at most -3 and the top must lie above 0.
        EXPECT_LE(a.bottom, std::min(c.lowest, 0.0)) << at;
        // Strictly above, unlike the bottom: the tallest bar never touches the upper edge.
        EXPECT_GT(a.top, std::max(c.highest, 0.0)) << at;
        EXPECT_LE(a.bottom, 0) << at;
        EXPECT_GE(a.top, 0) << at;
    }
}

// A year without income: a scale of whole euros from 0, bars with no solid, and a line that
// says the year has no income, in bars and in the pie alike.
TEST_F(ChartTest, AYearWithoutIncomeShowsAClearEmptyChart)
{
    openYear(QStringLiteral("2019"));
    IncomeChartView *view = w.chartView();
    EXPECT_TRUE(view->isEmptyYear());
    const auto axes = qobject_cast<QChartView *>(view->view())->chart()->axes(Qt::Vertical);
    ASSERT_EQ(axes.size(), 1);
    auto *y = qobject_cast<QValueAxis *>(axes.first());
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->min(), 0);
    // With nothing to measure the scale still needs some height: 0 to 5 in steps of one euro.
    EXPECT_EQ(y->max(), 5);
    EXPECT_EQ(y->tickCount(), 6);
    QCoreApplication::processEvents();
    const QImage bars = view->grab().toImage();
    // Nothing of any month's colour is drawn: no solid, no flat line at zero.
    const QRectF plot = qobject_cast<QChartView *>(view->view())->chart()->plotArea();
    // Every pixel of the plot is compared with the month colours. Plot coordinates serve directly
    // as image positions, so the picture must have one pixel per unit.
    int coloured = 0;
    for (int x = int(plot.left()); x < int(plot.right()); ++x)
        for (int yy = int(plot.top()); yy < int(plot.bottom()); ++yy)
            for (int m : {1, 2, 4, 6, 7, 11, 12}) // the colours no text or background uses
                if (bars.pixelColor(x, yy) == IncomeChartView::pointColor(m))
                    ++coloured;
    EXPECT_EQ(coloured, 0);
    EXPECT_TRUE(view->pieLabels().isEmpty());
    clickButton("btnTorta");
    // Repeated after the switch because the first check was made while bars were shown.
    EXPECT_TRUE(view->pieLabels().isEmpty());
    EXPECT_TRUE(view->isEmptyYear());
}

// Thin slices side by side (a few euros in several months next to large ones): every label is
// drawn, and no two of them overlap.
TEST_F(ChartTest, PieLabelsOfSmallNeighbouringMonthsDoNotOverlap)
{
    // Three large months keep the small ones down to slivers: 2 euros out of about 20000 is far
    // less than one degree of the circle.
    QByteArray bytes;
    const char *const totals[12] = {"5000", "3", "4", "2", "5", "3",
                                    "6000", "2", "1", "4", "3", "4000"};
    for (int m = 1; m <= 12; ++m) {
        // Day and month need two digits, so March gives 10/03/2015. A date such as 1/6/2014 does
        // not convert and its invoice would be left out.
        const QByteArray date = QStringLiteral("10/%1/2015").arg(m, 2, 10, QChar(u'0')).toLatin1();
        bytes += makeRecord(Layouts::document(), fields({"1/2015", date.constData(), "Cliente", "0",
                                                         "0", "0", totals[m - 1], "No"}))
                     .bytes();
    }
    folder.write(QStringLiteral("2015.fat"), bytes);
    openYear(QStringLiteral("2015"));
    clickButton("btnTorta");
    QCoreApplication::processEvents();
    // Painted once before the labels are asked for, so that they are read as drawn.
    w.chartView()->grab();
    const QList<IncomeChartView::PieLabel> labels = w.chartView()->pieLabels();
    ASSERT_EQ(labels.size(), 12);
    const QRectF chart = qobject_cast<QChartView *>(w.chartView()->view())->chart()->geometry();
    // Each label must lie inside the chart and is compared only with those after it, so each pair
    // is checked once.
    for (qsizetype i = 0; i < labels.size(); ++i) {
        EXPECT_TRUE(chart.contains(labels.at(i).rect)) << labels.at(i).text.toStdString();
        for (qsizetype j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(labels.at(i).rect.intersects(labels.at(j).rect))
                << labels.at(i).text.toStdString() << " / " << labels.at(j).text.toStdString();
    }
    w.chartView()->grab().save(QDir::tempPath() + QStringLiteral("/chart-pie-small.png"));
}

// Invoices of the year left out of the chart are named under its title; none, no line.
TEST_F(ChartTest, InvoicesTheChartCouldNotCountAreNamed)
{
    // Two dates that do not convert and one amount that is no number make the three.
    openYear(QStringLiteral("2014"));
    auto *note = w.findChild<QLabel *>(QStringLiteral("lblNonConteggiate"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(),
              QStringLiteral("3 fatture non conteggiate: data o importo non validi."));
    // Closing and showing brings the window back to its start before another year is opened; the
    // note of 2014 must not survive into 2019.
    w.close();
    w.show();
    openYear(QStringLiteral("2019"));
    EXPECT_FALSE(note->isVisible());
}

TEST_F(ChartTest, AnArchiveThatCannotBeReadIsReported)
{
    // A folder with the archive's name exists but cannot be opened as a file, so reading fails
    // whatever rights the user running the test has.
    QDir(folder.path()).mkdir(QStringLiteral("2020.fat"));
    openYear(QStringLiteral("2020"));
    EXPECT_EQ(msgs.texts(), QStringList{kArchiveMessage});
    EXPECT_TRUE(w.findChild<QWidget *>(QStringLiteral("panAvvio"))->isVisible());
}

// One way through the print questions: the answer to the confirmation, the text typed as the count
// and what must come of it. No value in copies means that the input was cancelled, which differs
// from an empty text.
struct CopiesCase {
    const char *name;
    MsgAnswer confirm;
    std::optional<QString> copies;
    int printed;          // copies the print dialog proposes; -1: nothing sent to the printer
    bool refused = false; // the count is refused with a message
};

// Adds the case parameter to the window fixture, so each case starts with a new window.
class ChartPrint : public ChartTest, public ::testing::WithParamInterface<CopiesCase>
{
};

// The chart goes to the printer as one page with the copies asked for, which the print dialog
// proposes and prints as many times as it says.
TEST_P(ChartPrint, AsksThenPrintsOnePageWithTheCopiesAskedFor)
{
    // Takes the place of the printer and has to exist before the click, so that the report is kept
    // for inspection.
    RecordingOutput output;
    openYear(QStringLiteral("2014"));
    // The answers are laid out before the click because the questions are asked and answered
    // within it.
    msgs.answers = {GetParam().confirm};
    msgs.inputs = {GetParam().copies};
    clickButton("btnStampa");
    QStringList texts{TfrmStatistiche::kPrintQuestion};
    if (GetParam().refused)
        texts << TfrmStatistiche::kCopiesMessage;
    EXPECT_EQ(msgs.texts(), texts);
    // After a refusal the count must not be asked at all.
    if (GetParam().confirm == MsgAnswer::No) {
        EXPECT_TRUE(msgs.asked.isEmpty());
    } else {
        EXPECT_EQ(msgs.asked, QStringList{"Numero copie da stampare: Copie:: 1"});
    }
    // Covers declined, cancelled and refused counts alike: nothing may reach the output.
    if (GetParam().printed < 0) {
        EXPECT_TRUE(output.printed.isEmpty());
        return;
    }
    ASSERT_EQ(output.printed.size(), 1);
    const PreparedReport &report = output.printed.first();
    EXPECT_EQ(report.orientation, QPageLayout::Landscape);
    // One page however many copies are asked for; the number travels in the report's copies.
    ASSERT_EQ(report.pages.size(), 1);
    EXPECT_EQ(report.copies, GetParam().printed);
    const PreparedItem *picture = report.pages.first().find(QStringLiteral("picGrafico"));
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->object.picture.isNull());
}

// The limits are 1 and 99: 0, -2 and 100 are refused. Blanks around a number are ignored, and
// blank text alone counts as one copy. The twenty-digit number fits no integer type and must be
// refused, not wrapped into some valid count. Cancelling prints nothing but, unlike a refusal,
// shows no message.
INSTANTIATE_TEST_SUITE_P(
    Copies, ChartPrint,
    ::testing::Values(CopiesCase{"declined", MsgAnswer::No, QStringLiteral("1"), -1},
                      CopiesCase{"cancelled", MsgAnswer::Yes, std::nullopt, -1},
                      CopiesCase{"one", MsgAnswer::Yes, QStringLiteral("1"), 1},
                      CopiesCase{"two", MsgAnswer::Yes, QStringLiteral("2"), 2},
                      CopiesCase{"ninety_nine", MsgAnswer::Yes, QStringLiteral(" 99 "), 99},
                      CopiesCase{"blank", MsgAnswer::Yes, QStringLiteral("  "), 1},
                      CopiesCase{"letters", MsgAnswer::Yes, QStringLiteral("tre"), -1, true},
                      CopiesCase{"hundred", MsgAnswer::Yes, QStringLiteral("100"), -1, true},
                      CopiesCase{"huge", MsgAnswer::Yes, QStringLiteral("99999999999999999999"), -1,
                                 true},
                      CopiesCase{"zero", MsgAnswer::Yes, QStringLiteral("0"), -1, true},
                      CopiesCase{"negative", MsgAnswer::Yes, QStringLiteral("-2"), -1, true}),
    [](const auto &info) { return std::string(info.param.name); });

// What the print dialog says is what comes out: two copies of the one page are two sheets, and
// the printer is left making no copies of its own on top.
TEST(ChartPrintCopies, ThePrinterPrintsTheDialogsCopiesOnce)
{
    // A report with one line of text is enough: only the number of sheets counts. It is printed to
    // PDF, whose pages can be counted without a printer.
    TestFolder folder;
    PreparedReport report;
    ReportDefinition def;
    def.orientation = QPageLayout::Landscape;
    def.add(ReportObject::makeText(QStringLiteral("txt"), QRectF(10, 10, 50, 5), 10));
    report = ReportPreparer::prepare(def);
    ASSERT_EQ(report.pages.size(), 1);
    for (int copies : {1, 2, 5}) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = folder.file(QStringLiteral("copie%1.pdf").arg(copies));
        printer.setOutputFileName(path);
        printer.setFullPage(true);
        printer.setCopyCount(copies); // as the dialog leaves it
        // Dividing dots per inch by 25.4 gives dots per millimetre: 1200 becomes about 47.2.
        ASSERT_TRUE(PrinterOutput::printCopies(report, printer, printer.resolution() / 25.4,
                                               printer.copyCount()));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        qsizetype pages = 0;
        // Counts the page objects in the raw PDF. The text searched for is 11 characters long, so
        // the character at + 11 tells "/Type /Page" from "/Type /Pages", the node that groups the
        // pages and is no sheet.
        for (qsizetype at = bytes.indexOf("/Type /Page"); at >= 0;
             at = bytes.indexOf("/Type /Page", at + 1))
            if (bytes.mid(at + 11, 1) != "s")
                ++pages;
        EXPECT_EQ(pages, copies);
    }
}

// No recording output is set up here. The question comes first and the warning second, and the
// window stays usable: the chart can still be switched and drawn.
TEST_F(ChartTest, PrintingWithoutAPrinterWarnsAndGoesOn)
{
    // The real printer output, on a machine without printers.
    openYear(QStringLiteral("2014"));
    clickButton("btnStampa");
    EXPECT_EQ(msgs.texts(),
              (QStringList{TfrmStatistiche::kPrintQuestion, ReportMessages::kNoPrinter}));
    EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
    EXPECT_TRUE(w.isVisible());
    clickButton("btnTorta");
    EXPECT_FALSE(w.chartView()->grab().isNull());
}

TEST_F(ChartTest, TheInvoiceChoosersChartButtonShowsTheChart)
{
    TfrmMenuFatture chooser;
    // Hands the chooser this test's window to show instead of one of its own.
    YearChooser::setStatisticsWindow([this] { return static_cast<QWidget *>(&w); });
    // SetUp() has already shown the window, so without this its being visible later would prove
    // nothing.
    w.hide();
    chooser.show();
    QTest::mouseClick(chooser.findChild<QPushButton *>(QStringLiteral("btnApriRiepStats")),
                      Qt::LeftButton);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.findChild<QWidget *>(QStringLiteral("panAvvio"))->isVisible());
    // The function holds the address of this fixture, which is gone after the test, and later
    // tests would call into it.
    YearChooser::setStatisticsWindow(nullptr);
}

// Pointing at a command shows its hint in the information line. The help is checked by its title
// only.
TEST_F(ChartTest, CommandsShowTheirHintAndHelpOpensWithItsTitle)
{
    openYear(QStringLiteral("2014"));
    auto *info = w.findChild<QLabel *>(QStringLiteral("panInfo"));
    EXPECT_EQ(info->text(), QStringLiteral("Grafico statistico delle vendite annuali."));
    const QList<QPair<const char *, const char *>> hints{
        {"btnBarre", "Visualizza le statistiche degli incassi sotto forma di grafico a barre "
                     "tridimensionali."},
        {"btnTorta", "Visualizza le statistiche degli incassi sotto forma di grafico a torta "
                     "tridimensionale."},
        {"btnStampa", "Stampa il grafico corrente."},
        {"btnEsci", "Esci da questo ambiente di lavoro."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."}};
    for (const auto &[name, hint] : hints) {
        // The event is sent straight to the widget and handled before the call returns, so no real
        // pointer has to move.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w.findChild<QWidget *>(QString::fromLatin1(name)), &enter);
        EXPECT_EQ(info->text(), QString::fromUtf8(hint)) << name;
    }
    // The chart has no hint of its own. The line still holds the one of the help button, so
    // finding it empty shows that it was cleared.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w.chartView(), &enter);
    EXPECT_EQ(info->text(), QString());

    QStringList titles;
    // Stands in for running the dialog, which would wait for a user, and notes only its title.
    CardDialogs::setRunner([&titles](QDialog &d, const CardDialogs::Texts &) {
        titles << FormBinder::namedText(&d, QStringLiteral("lblTitolo"));
    });
    QTest::mouseClick(w.findChild<QWidget *>(QStringLiteral("cmdGuida")), Qt::LeftButton);
    // Taken back at once, since it refers to the local list of titles.
    CardDialogs::setRunner({});
    EXPECT_EQ(titles, QStringList{"Grafici statistici incassi mensili."});
}

// The year is opened first so that the least size is taken with the chart and its month fields on
// show, not with the start panel.
TEST_F(ChartTest, FitsTheSmallestScreen)
{
    openYear(QStringLiteral("2014"));
    const QSize least = w.minimumSizeHint();
    EXPECT_LE(least.width(), 1024);
    EXPECT_LE(least.height(), 700);
    w.grab().save(QDir::tempPath() + QStringLiteral("/chart-window.png"));
}

} // namespace
