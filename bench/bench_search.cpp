// The customer search over an archive of 100,000 cards, one in ten matching its criterion:
// the search window's Cerca (read, select, build, sort and show the lines) against reading the
// archive's bytes alone. Prints search / read.
#include "common/Layouts.h"
#include "common/ListWindow.h"
#include "common/RecordFile.h"
#include "common/Services.h"
#include "contacts/TfrmTrovaClienti.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <cstdio>

namespace {

constexpr int kRecords = 100000;

// The folder must be the one given to ProgramFolder::setOverride, and the file name the one
// BM_ReadBytes asks for, or the read would look elsewhere.
void writeArchive(const QString &folder)
{
    const RecordLayout &l = Layouts::customer();
    QFile f(folder + QStringLiteral("/Clienti.pro"));
    f.open(QIODevice::WriteOnly);
    Record r(l);
    const int cliente = l.indexOf(QStringLiteral("Cliente"));
    for (int i = 0; i < kRecords; ++i) {
        for (int fi = 0; fi < l.fieldCount(); ++fi)
            r.setText(fi, QStringLiteral("Campo %1 del cliente n. %2").arg(fi).arg(i));
        // Replaces the filler in Cliente. Records 3, 13, 23 and so on get ROSSI, 10,000 in all, in
        // capitals while the criterion is typed in small letters. The number falls as i rises
        // (record 3 ends in 99997, record 13 in 99987), so the matches are not already in order.
        r.setText(cliente, QStringLiteral("%1 Mario n. %2")
                               .arg(i % 10 == 3 ? QStringLiteral("ROSSI") : QStringLiteral("Bianchi"))
                               .arg(kRecords - i));
        f.write(r.bytes());
    }
}

class Search : public TfrmTrovaClienti
{
public:
    using TfrmTrovaClienti::list;
};

void BM_ReadBytes(benchmark::State &state)
{
    for (auto _ : state) {
        RecordFile file(ProgramFolder::file(QStringLiteral("Clienti.pro")), Layouts::customer());
        QByteArray all;
        file.open();
        file.readAll(all);
        benchmark::DoNotOptimize(all);
    }
}

void BM_CustomerSearch(benchmark::State &state)
{
    Search w;
    w.show();
    // Handles the events of the first showing before the loop, so that they are not charged to the
    // first search.
    QApplication::processEvents();
    w.findChild<QLineEdit *>(QStringLiteral("txtCliente"))->setText(QStringLiteral("rossi"));
    for (auto _ : state) {
        w.btnCercaClick();
        // Keeps inside the timing the events that the search leaves pending, such as repainting
        // the list.
        QApplication::processEvents();
    }
    // Shows whether the search found what it should: one card in ten makes 10000.
    state.counters["righe"] = double(w.lines().size());
}

BENCHMARK(BM_ReadBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CustomerSearch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Replaces any platform set by the caller, and must come before the QApplication reads it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    // Set before the benchmarks run, since they find the archive through ProgramFolder. dir has to
    // outlive them: its destructor deletes the folder.
    ProgramFolder::setOverride(dir.path());
    writeArchive(dir.path());
    RatioReporter reporter([](RatioReporter::Times &t) {
        const double a = t["BM_ReadBytes"];
        if (a > 0)
            std::printf("ricerca/lettura = %.2f (obiettivo <= 3)\n", t["BM_CustomerSearch"] / a);
    });
    // The ratio is printed from the reporter's Finalize, after the last benchmark has reported.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
