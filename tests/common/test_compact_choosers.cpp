// The windows that ask for a few fields before showing a list or a chart are small windows
// sized to their content, at 1024x768 as at 1920x1080; the list or chart they lead to then
// takes the screen.
#include "TestSupport.h"
#include "WindowFit.h"

#include "common/kit/FormBinder.h"
#include "documents/lists/TfrmRiepMensile.h"
#include "documents/lists/TfrmRiepTrimestrale.h"
#include "documents/lists/TfrmStatistiche.h"
#include "schedule/TfrmScadenzario.h"
#include "warehouse/TfrmMenuRiepilogo.h"
#include "worksheets/TfrmMenuRiepCosti.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QSize kLargest(1000, 700);

// The invoice editor as the summaries read it: its year and its year archive.
// The invoice editor that opens a summary, with the year archive it hands over.
struct Editor : QWidget {
    explicit Editor(const TestFolder &folder)
        : archive{folder.file(QStringLiteral("2026.fat")), QStringLiteral("2026")}
    {
    }
    YearArchive archive;
};

struct Chooser {
    const char *name;
    std::function<std::unique_ptr<QWidget>(QWidget *owner)> make;
};

void expectCompact(QWidget *w, const char *name)
{
    QTest::qWaitForWindowExposed(w);
    QApplication::processEvents();
    EXPECT_FALSE(w->windowState() & Qt::WindowMaximized) << name;
    EXPECT_LE(w->width(), kLargest.width()) << name;
    EXPECT_LE(w->height(), kLargest.height()) << name;
    // Sized to its content: everything it holds shows whole, and no control is squashed.
    const QSize least = w->minimumSizeHint();
    EXPECT_GE(w->width(), least.width()) << name;
    EXPECT_GE(w->height(), least.height()) << name;
    for (const QString &p : WindowFit::problems(w, WindowFit::kSmallClient))
        ADD_FAILURE() << name << ": " << p.toStdString();
}

} // namespace

TEST(CompactChoosers, EveryChooserIsASmallWindowAroundItsFields)
{
    TestFolder folder;
    FakeMessages msgs;
    Editor owner(folder);
    const Chooser choosers[] = {
        {"inventory", [](QWidget *) { return std::make_unique<TfrmMenuRiepilogo>(); }},
        {"income summary", [](QWidget *) { return std::make_unique<TfrmMenuRiepCosti>(); }},
        {"chart year", [](QWidget *) { return std::make_unique<TfrmStatistiche>(); }},
        {"schedule start", [](QWidget *) { return std::make_unique<TfrmScadenzario>(); }},
        {"monthly summary",
         [&owner](QWidget *o) { return std::make_unique<TfrmRiepMensile>(owner.archive, o); }},
        {"quarterly summary",
         [&owner](QWidget *o) { return std::make_unique<TfrmRiepTrimestrale>(owner.archive, o); }},
    };
    for (const Chooser &c : choosers) {
        std::unique_ptr<QWidget> w = c.make(&owner);
        w->show();
        expectCompact(w.get(), c.name);
        w->close();
        // Shown again it is small again.
        w->show();
        expectCompact(w.get(), c.name);
        w->close();
    }
}

// After the year the chart takes the screen, and its year window is small again when it
// shows again.
TEST(CompactChoosers, TheChartGrowsAfterItsYear)
{
    TestFolder folder;
    FakeMessages msgs;
    TfrmStatistiche w;
    w.show();
    expectCompact(&w, "chart year");
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnApri")), Qt::LeftButton);
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(w.findChild<QWidget *>(QStringLiteral("panContainer"))->isVisible());
    w.close();
    w.show();
    expectCompact(&w, "chart year");
}

// The period window of a summary is small; the list it leads to opens as the list windows do.
TEST(CompactChoosers, TheSummaryGrowsAfterItsPeriod)
{
    TestFolder folder;
    FakeMessages msgs;
    Editor owner(folder);
    TfrmRiepMensile w(owner.archive, &owner);
    w.show();
    expectCompact(&w, "monthly summary");
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnVisualizza")), Qt::LeftButton);
    EXPECT_TRUE(w.findChild<QWidget *>(QStringLiteral("panContainer"))->isVisible());
    EXPECT_GT(w.width() * w.height(), kLargest.width() * kLargest.height() / 2);
}
