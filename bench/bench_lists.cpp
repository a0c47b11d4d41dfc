// The list and export windows at ten times a firm's data, each against reading its archive into
// memory (BenchSupport.h: ArchiveRead) in the same run, timed to what the user sees (the window
// shown, the list laid out and painted):
// - every customer card listed: the customer search with no criterion, 100,000 lines;
// - the customer search: 100,000 cards, one in ten matching its criterion;
// - Clienti.xls: the export window shown and its file written, with the memory it takes;
// - every schedule card listed: the schedule search with no criterion, 50,000 lines.
// Prints each ratio beside its target.
#include "common/core/Layouts.h"
#include "common/seams/ProgramFolder.h"
#include "contacts/TfrmExpClienti.h"
#include "contacts/TfrmTrovaClienti.h"
#include "schedule/ScheduleLists.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "RatioReporter.h"
#include "common/kit/OneLineEdits.h"
#include "common/kit/WindowRules.h"

#include <cstdio>
#include <memory>

namespace {

constexpr int kCustomers = 100000;
constexpr int kScheduleCards = 50000;

QString customers() { return ProgramFolder::file(QStringLiteral("Clienti.pro")); }
QString scheduleYear() { return ProgramFolder::file(QStringLiteral("2026.sca")); }

class CustomerSearch : public TfrmTrovaClienti
{
public:
    using TfrmTrovaClienti::list;
};

void BM_ReadCustomers(benchmark::State &state)
{
    Bench::ArchiveRead read(customers());
    for (auto _ : state)
        read.once();
    state.counters["MB"] = double(read.bytes()) / 1e6;
}

// Cerca with the criteria given, in a window shown afresh each time.
void search(benchmark::State &state, const QString &cliente)
{
    qsizetype lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<CustomerSearch>();
        w->show();
        Bench::untilIdle(w.get());
        w->findChild<QLineEdit *>(QStringLiteral("txtCliente"))->setText(cliente);
        state.ResumeTiming();
        w->btnCercaClick();
        Bench::untilIdle(w.get());
        state.PauseTiming();
        lines = Bench::lineCount(w.get());
        w.reset();
        state.ResumeTiming();
    }
    state.counters["righe"] = double(lines);
}

void BM_ListEveryCustomer(benchmark::State &state) { search(state, QString()); }
void BM_SearchCustomers(benchmark::State &state) { search(state, QStringLiteral("rossi")); }

void BM_ExportCustomers(benchmark::State &state)
{
    Bench::QuietMessages messages;
    Msg::setSink(&messages);
    qint64 peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 before = Bench::statusBytes("VmRSS:");
        Bench::resetPeak();
        state.ResumeTiming();
        auto w = std::make_unique<TfrmExpClienti>();
        w->show();
        Bench::untilIdle(w.get());
        w->cmdEsportaClick();
        state.PauseTiming();
        peak = std::max(peak, Bench::statusBytes("VmHWM:") - before);
        w.reset();
        state.ResumeTiming();
    }
    Msg::setSink(nullptr);
    state.counters["memoria_MB"] = double(peak) / 1e6;
    state.counters["archivio_MB"] = double(QFile(customers()).size()) / 1e6;
}

void BM_ReadSchedule(benchmark::State &state)
{
    Bench::ArchiveRead read(scheduleYear());
    for (auto _ : state)
        read.once();
}

// The schedule's search opened from its window, which hands it the year archive.
void BM_ListEveryScheduleCard(benchmark::State &state)
{
    QWidget schedule;
    qsizetype lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<TfrmTrovaScadenzario>(&schedule, nullptr, scheduleYear());
        w->show();
        Bench::untilIdle(w.get());
        state.ResumeTiming();
        w->btnCercaClick();
        Bench::untilIdle(w.get());
        state.PauseTiming();
        lines = Bench::lineCount(w.get());
        w.reset();
        state.ResumeTiming();
    }
    state.counters["righe"] = double(lines);
}

BENCHMARK(BM_ReadCustomers)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListEveryCustomer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchCustomers)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportCustomers)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ReadSchedule)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListEveryScheduleCard)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The rules the program installs at start-up (the pool of Qt's fills among them).
    OneLineEdits::install();
    WindowRules::install();
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    ProgramFolder::setOverride(dir.path());
    const int cliente = Layouts::customer().indexOf(QStringLiteral("Cliente"));
    Bench::writeArchive(customers(), Layouts::customer(), kCustomers, [&](Record &r, int i) {
        r.setText(cliente,
                  QStringLiteral("%1 Mario n. %2")
                      .arg(i % 10 == 3 ? QStringLiteral("ROSSI") : QStringLiteral("Bianchi"))
                      .arg(kCustomers - i));
    });
    const RecordLayout &s = Layouts::schedule();
    Bench::writeArchive(scheduleYear(), s, kScheduleCards, [&](Record &r, int i) {
        r.setText(QStringLiteral("Data"), QStringLiteral("%1/%2/2026")
                                              .arg(1 + i % 28, 2, 10, QChar(u'0'))
                                              .arg(1 + i % 12, 2, 10, QChar(u'0')));
        r.setText(QStringLiteral("Costo"), QStringLiteral("%1,50").arg(i % 900));
    });
    RatioReporter reporter([](RatioReporter::Times &t) {
        const double customers = t["BM_ReadCustomers/real_time"];
        const double schedule = t["BM_ReadSchedule/real_time"];
        if (customers > 0) {
            std::printf("tutti i clienti elencati / lettura = %.2f (obiettivo <= 1.5)\n",
                        t["BM_ListEveryCustomer/real_time"] / customers);
            std::printf("ricerca clienti / lettura = %.2f (obiettivo <= 1.5)\n",
                        t["BM_SearchCustomers/real_time"] / customers);
            std::printf("Clienti.xls / lettura = %.2f (obiettivo <= 3)\n",
                        t["BM_ExportCustomers/iterations:3/real_time"] / customers);
        }
        if (schedule > 0)
            std::printf("tutte le scadenze elencate / lettura = %.2f (obiettivo <= 1.5)\n",
                        t["BM_ListEveryScheduleCard/real_time"] / schedule);
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
