// The monthly income chart: the twelve values of a year are the twelve monthly summaries
// rounded to the euro; bars and pie both render; the year is four digits; printing asks,
// counts copies and, without a printer, warns.
#include "../common/test_report_tools.h"
#include "summary_fixture.h"

#include "common/CardDialogs.h"
#include "common/FormBinder.h"
#include "common/Numbers.h"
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
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace SummaryFixture;

const char *const kMonths[12] = {"memGennaio",   "memFebbraio", "memMarzo",    "memAprile",
                                 "memMaggio",    "memGiugno",   "memLuglio",   "memAgosto",
                                 "memSettembre", "memOttobre",  "memNovembre", "memDicembre"};

class ChartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder.write(QStringLiteral("2014.fat"), records());
        w.setWindowState(Qt::WindowNoState);
        w.resize(1024, 700);
        w.show();
    }
    void clickButton(const char *name)
    {
        auto *b = w.findChild<QPushButton *>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void openYear(const QString &year)
    {
        auto *edit = w.findChild<QLineEdit *>(QStringLiteral("txtAnno"));
        edit->clear();
        QTest::keyClicks(edit, year);
        clickButton("btnApri");
    }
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
        QWidget editor;
        auto *file = new QLabel(folder.file(QStringLiteral("2014.fat")), &editor);
        file->setObjectName(QStringLiteral("lblFile"));
        TfrmRiepMensile summary(&editor);
        FormBinder::setNamedText(&summary, QStringLiteral("lblAnno"), QStringLiteral("2014"));
        summary.show();
        summary.findChild<QComboBox *>(QStringLiteral("cboSelezione"))->setCurrentIndex(month - 1);
        summary.btnVisualizzaClick();
        return FormBinder::namedText(&summary, QStringLiteral("lblTotale"));
    }

    TestFolder folder;
    FakeMessages msgs;
    TfrmStatistiche w;
};

TEST_F(ChartTest, TheTwelveValuesAreTheTwelveMonthlySummariesRoundedToTheEuro)
{
    EXPECT_EQ(FormBinder::namedText(&w, QStringLiteral("txtAnno")), QStringLiteral("2026"));
    openYear(QStringLiteral("2014"));
    EXPECT_EQ(msgs.count(), 0);
    EXPECT_TRUE(w.findChild<QWidget *>(QStringLiteral("panContainer"))->isVisible());
    EXPECT_FALSE(w.findChild<QWidget *>(QStringLiteral("panAvvio"))->isVisible());
    EXPECT_EQ(monthLabels(), (QStringList{"132", "-61", "101", "1220", "0", "0", "0", "0", "0",
                                          "0", "0", "100"}));
    EXPECT_EQ(FormBinder::namedText(&w, QStringLiteral("lblTitolo")),
              QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno 2014."));
    EXPECT_EQ(FormBinder::namedText(&w, QStringLiteral("lblFile")),
              folder.file(QStringLiteral("2014.fat")));
    for (int m = 1; m <= 12; ++m) {
        const QString total = monthlySummaryTotal(m);
        ASSERT_TRUE(total.startsWith(QStringLiteral("€ "))) << qPrintable(total);
        const double euros = Rounder(*Numbers::fromText(total.mid(2)), 0);
        EXPECT_EQ(Numbers::toText(euros), monthLabels().at(m - 1)) << m;
        EXPECT_EQ(w.chartView()->values()[m - 1], euros) << m;
    }
}

TEST_F(ChartTest, BarsAndPieBothRender)
{
    openYear(QStringLiteral("2014"));
    auto *view = qobject_cast<QChartView *>(w.chartView()->view());
    ASSERT_NE(view, nullptr) << "the chart module beside the program";
    QChart *chart = view->chart();
    ASSERT_EQ(chart->series().size(), 1);
    auto *bars = qobject_cast<QStackedBarSeries *>(chart->series().first());
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 12);
    EXPECT_EQ(bars->barSets().at(2)->label(), QStringLiteral("Marzo"));
    EXPECT_EQ(bars->barSets().at(2)->at(2), 101);
    EXPECT_EQ(bars->barSets().at(0)->color(), QColor::fromRgba(0xFFFF0000));
    QCoreApplication::processEvents();
    const QImage barImage = w.chartView()->grab().toImage();
    ASSERT_FALSE(barImage.isNull());
    barImage.save(QDir::tempPath() + QStringLiteral("/chart-bars.png"));

    clickButton("btnTorta");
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
    EXPECT_NE(pieImage, barImage);
    pieImage.save(QDir::tempPath() + QStringLiteral("/chart-pie.png"));

    // The type chosen stays when the window is shown again.
    w.close();
    w.show();
    EXPECT_TRUE(chart->series().isEmpty());
    openYear(QStringLiteral("2014"));
    EXPECT_NE(qobject_cast<QPieSeries *>(chart->series().first()), nullptr);
    clickButton("btnBarre");
    EXPECT_NE(qobject_cast<QStackedBarSeries *>(chart->series().first()), nullptr);
}

TEST_F(ChartTest, TheYearIsFourDigits)
{
    openYear(QStringLiteral("14"));
    EXPECT_EQ(msgs.texts(),
              QStringList{"Attenzione: indicare l'anno solare utilizzando quattro cifre."});
    EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
    EXPECT_TRUE(w.findChild<QWidget *>(QStringLiteral("panAvvio"))->isVisible());
    openYear(QStringLiteral("20a1/.."));
    EXPECT_EQ(FormBinder::namedText(&w, QStringLiteral("txtAnno")), QStringLiteral("201"));
    EXPECT_EQ(msgs.count(), 2);
}

TEST_F(ChartTest, AnEmptyYearShowsTwelveZerosAndCreatesTheArchive)
{
    openYear(QStringLiteral("2019"));
    EXPECT_EQ(monthLabels(), QStringList(12, QStringLiteral("0")));
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("2019.fat"))));
    EXPECT_FALSE(w.chartView()->grab().isNull());
    clickButton("btnTorta");
    EXPECT_FALSE(w.chartView()->grab().isNull());
}

// A program folder without the chart module: the window still reads the year and prints a
// blank chart; nothing crashes.
TEST_F(ChartTest, WithoutTheChartModuleTheYearIsStillRead)
{
    WithoutModules none;
    TfrmStatistiche bare;
    bare.setWindowState(Qt::WindowNoState);
    bare.resize(1024, 700);
    bare.show();
    auto *edit = bare.findChild<QLineEdit *>(QStringLiteral("txtAnno"));
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("2014"));
    QTest::mouseClick(bare.findChild<QPushButton *>(QStringLiteral("btnApri")), Qt::LeftButton);
    EXPECT_EQ(msgs.count(), 0);
    EXPECT_EQ(bare.chartView()->view(), nullptr);
    EXPECT_EQ(FormBinder::namedText(&bare, QStringLiteral("memAprile")), QStringLiteral("1220"));
    EXPECT_EQ(bare.chartView()->values()[3], 1220);
    EXPECT_TRUE(bare.findChild<QWidget *>(QStringLiteral("panContainer"))->isVisible());
    EXPECT_EQ(bare.printed(2).pages.size(), 2);
}

TEST_F(ChartTest, AnArchiveThatCannotBeReadIsReported)
{
    QDir(folder.path()).mkdir(QStringLiteral("2020.fat"));
    openYear(QStringLiteral("2020"));
    EXPECT_EQ(msgs.texts(), QStringList{kArchiveMessage});
    EXPECT_TRUE(w.findChild<QWidget *>(QStringLiteral("panAvvio"))->isVisible());
}

struct CopiesCase {
    const char *name;
    MsgAnswer confirm;
    std::optional<QString> copies;
    int pages; // -1: nothing sent to the printer
};

class ChartPrint : public ChartTest, public ::testing::WithParamInterface<CopiesCase>
{};

TEST_P(ChartPrint, AsksThenPrintsOnePageACopy)
{
    RecordingOutput output;
    openYear(QStringLiteral("2014"));
    msgs.answers = {GetParam().confirm};
    msgs.inputs = {GetParam().copies};
    clickButton("btnStampa");
    EXPECT_EQ(msgs.texts(), QStringList{TfrmStatistiche::kPrintQuestion});
    if (GetParam().confirm == MsgAnswer::No) {
        EXPECT_TRUE(msgs.asked.isEmpty());
    } else {
        EXPECT_EQ(msgs.asked, QStringList{"Numero copie da stampare: Copie:: 1"});
    }
    if (GetParam().pages < 0) {
        EXPECT_TRUE(output.printed.isEmpty());
        return;
    }
    ASSERT_EQ(output.printed.size(), 1);
    const PreparedReport &report = output.printed.first();
    EXPECT_EQ(report.orientation, QPageLayout::Landscape);
    ASSERT_EQ(report.pages.size(), GetParam().pages);
    const PreparedItem *picture = report.pages.first().find(QStringLiteral("picGrafico"));
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->object.picture.isNull());
    picture->object.picture.save(QDir::tempPath() + QStringLiteral("/chart-print.png"));
}

INSTANTIATE_TEST_SUITE_P(
    Copies, ChartPrint,
    ::testing::Values(CopiesCase{"declined", MsgAnswer::No, QStringLiteral("1"), -1},
                      CopiesCase{"cancelled", MsgAnswer::Yes, std::nullopt, -1},
                      CopiesCase{"one", MsgAnswer::Yes, QStringLiteral("1"), 1},
                      CopiesCase{"three", MsgAnswer::Yes, QStringLiteral("3"), 3},
                      CopiesCase{"letters", MsgAnswer::Yes, QStringLiteral("tre"), 1},
                      CopiesCase{"blank", MsgAnswer::Yes, QStringLiteral("  "), 1},
                      CopiesCase{"zero", MsgAnswer::Yes, QStringLiteral("0"), -1}),
    [](const auto &info) { return std::string(info.param.name); });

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
    YearChooser::setStatisticsWindow([this] { return static_cast<QWidget *>(&w); });
    w.hide();
    chooser.show();
    QTest::mouseClick(chooser.findChild<QPushButton *>(QStringLiteral("btnApriRiepStats")),
                      Qt::LeftButton);
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.findChild<QWidget *>(QStringLiteral("panAvvio"))->isVisible());
    YearChooser::setStatisticsWindow(nullptr);
}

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
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w.findChild<QWidget *>(QString::fromLatin1(name)), &enter);
        EXPECT_EQ(info->text(), QString::fromUtf8(hint)) << name;
    }
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w.chartView(), &enter);
    EXPECT_EQ(info->text(), QString());

    QStringList titles;
    CardDialogs::setRunner([&titles](QDialog &d, const CardDialogs::Texts &) {
        titles << FormBinder::namedText(&d, QStringLiteral("lblTitolo"));
    });
    QTest::mouseClick(w.findChild<QWidget *>(QStringLiteral("cmdGuida")), Qt::LeftButton);
    CardDialogs::setRunner({});
    EXPECT_EQ(titles, QStringList{"Grafici statistici incassi mensili."});
}

TEST_F(ChartTest, FitsTheSmallestScreen)
{
    openYear(QStringLiteral("2014"));
    const QSize least = w.minimumSizeHint();
    EXPECT_LE(least.width(), 1024);
    EXPECT_LE(least.height(), 700);
    w.grab().save(QDir::tempPath() + QStringLiteral("/chart-window.png"));
}

} // namespace
