// The yearly invoice summary and the income chart over a year of 30,000 invoices, each beside
// a read of the same archive from memory (its bytes, already loaded, read once: no page
// faults, the same on any machine). Prints summary / read and chart / read.
#include "common/core/Layouts.h"
#include "common/core/Record.h"
#include "common/seams/ProgramFolder.h"
#include "documents/lists/InvoiceSummary.h"
#include "documents/lists/TfrmRiepAnnuale.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "RatioReporter.h"
#include "common/kit/OneLineEdits.h"
#include "common/kit/WindowRules.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr int kInvoices = 30000;

QByteArray &archive()
{
    static QByteArray bytes = [] {
        const RecordLayout &l = Layouts::document();
        Record r(l);
        QByteArray out;
        for (int i = 0; i < kInvoices; ++i) {
            r.setText(l.indexOf(QStringLiteral("NumFatt")), QStringLiteral("%1/2014").arg(i + 1));
            r.setText(l.indexOf(QStringLiteral("Data")), QStringLiteral("%1/%2/2014")
                                                             .arg(i % 28 + 1, 2, 10, QChar(u'0'))
                                                             .arg(i % 12 + 1, 2, 10, QChar(u'0')));
            r.setText(l.indexOf(QStringLiteral("Cliente")),
                      QStringLiteral("Cliente n. %1 Termoidraulica Rossi").arg(i));
            r.setText(l.indexOf(QStringLiteral("IvaCliente")), QStringLiteral("01234567890"));
            r.setText(l.indexOf(QStringLiteral("Riferimenti")),
                      QStringLiteral("Intervento caldaia"));
            r.setText(l.indexOf(QStringLiteral("TotImponibile")), QStringLiteral("1000,50"));
            r.setText(l.indexOf(QStringLiteral("TotImposta")), QStringLiteral("220,11"));
            r.setText(l.indexOf(QStringLiteral("TotEsente")), QStringLiteral("0,00"));
            r.setText(l.indexOf(QStringLiteral("TotFattura")), QStringLiteral("1220,61"));
            out += r.bytes();
        }
        return out;
    }();
    return bytes;
}

// The baseline: every byte of the archive, already in memory, read once (no allocation, so no
// page faults of fresh memory).
void BM_ReadArchiveFromMemory(benchmark::State &state)
{
    const QByteArray &source = archive();
    for (auto _ : state) {
        quint64 sum = 0;
        const char *p = source.constData();
        for (qsizetype i = 0; i + 8 <= source.size(); i += 8) {
            quint64 word;
            std::memcpy(&word, p + i, 8);
            sum += word;
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_YearlySummary(benchmark::State &state)
{
    for (auto _ : state) {
        const InvoiceSummary::Result r =
            InvoiceSummary::compute(archive(), QStringLiteral("2014"), 1, 12);
        benchmark::DoNotOptimize(r.sums);
    }
}

void BM_YearlySummaryFromFile(benchmark::State &state)
{
    const QString path = ProgramFolder::file(QStringLiteral("2014.fat"));
    for (auto _ : state) {
        InvoiceSummary::Result r;
        InvoiceSummary::computeFile(path, QStringLiteral("2014"), 1, 12, r);
        benchmark::DoNotOptimize(r.sums);
    }
}

void BM_IncomeChart(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(InvoiceSummary::monthlyIncome(archive(), QStringLiteral("2014")));
}

// The yearly summary window as the user sees it: made, shown on the archive file, its list
// and totals laid out and painted (the event loop idle). Closing and freeing it is not timed.
// The yearly summary window opened over `file`, timed until its list is laid out and painted.
void summaryWindow(benchmark::State &state, const QString &file)
{
    QWidget editor;
    const YearArchive archive{ProgramFolder::file(file), QStringLiteral("2014")};
    int lines = 0;
    for (auto _ : state) {
        auto w = std::make_unique<TfrmRiepAnnuale>(archive, &editor);
        w->show();
        Bench::untilIdle(w.get());
        state.PauseTiming();
        lines = Bench::lineCount(w.get());
        w->close();
        w.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["righe"] = double(lines);
}

void BM_YearlySummaryWindow(benchmark::State &state)
{
    summaryWindow(state, QStringLiteral("2014.fat"));
}

// The same window over an archive without invoices: what opening and painting it costs
// whatever the archive holds.
void BM_YearlySummaryWindowWithoutInvoices(benchmark::State &state)
{
    summaryWindow(state, QStringLiteral("vuoto.fat"));
}

BENCHMARK(BM_ReadArchiveFromMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearlySummary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearlySummaryFromFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IncomeChart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearlySummaryWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearlySummaryWindowWithoutInvoices)->Unit(benchmark::kMillisecond);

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
    // Built before timing anything.
    QFile f(ProgramFolder::file(QStringLiteral("2014.fat")));
    f.open(QIODevice::WriteOnly);
    f.write(archive());
    Bench::onDisk(f);
    f.close();
    QFile empty(ProgramFolder::file(QStringLiteral("vuoto.fat")));
    empty.open(QIODevice::WriteOnly);
    empty.close();
    RatioReporter reporter([](RatioReporter::Times &t) {
        const double read = t["BM_ReadArchiveFromMemory"];
        if (read <= 0)
            return;
        std::printf("riepilogo annuale/lettura = %.2f (obiettivo <= 2)\n",
                    t["BM_YearlySummary"] / read);
        std::printf("grafico/lettura = %.2f (obiettivo <= 2)\n", t["BM_IncomeChart"] / read);
        std::printf("finestra del riepilogo annuale/lettura = %.2f (%.1f ms, %.1f ms senza "
                    "fatture)\n",
                    t["BM_YearlySummaryWindow"] / read, t["BM_YearlySummaryWindow"],
                    t["BM_YearlySummaryWindowWithoutInvoices"]);
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
