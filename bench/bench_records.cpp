// Reading a customer archive of 100,000 records: the file's bytes alone, every field of every
// record decoded, and only the five fields a customer list line uses.
#include "common/core/Layouts.h"
#include "common/core/RecordFile.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <cstdio>

namespace {

constexpr int kRecords = 100000;

// The first call writes the archive and sets path; later calls find path filled and only return
// it. The file closes with the if block, so its last records are flushed before anyone reads them.
QString archivePath()
{
    static QTemporaryDir dir;
    static QString path;
    if (path.isEmpty()) {
        path = dir.path() + QStringLiteral("/Clienti.pro");
        const RecordLayout &l = Layouts::customer();
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        Record r(l);
        for (int i = 0; i < kRecords; ++i) {
            for (int fi = 0; fi < l.fieldCount(); ++fi)
                r.setText(fi, QStringLiteral("Campo %1 del cliente n. %2").arg(fi).arg(i));
            // Records follow one another with nothing between, so record i starts at i * l.size(),
            // as the decoding loops assume.
            f.write(r.bytes());
        }
    }
    return path;
}

// Fills a fresh buffer at each call. All three benchmarks time this call, so b/a and c/a include
// one whole read: 1 would mean that decoding costs nothing.
QByteArray readArchive()
{
    RecordFile file(archivePath(), Layouts::customer());
    QByteArray all;
    file.open();
    file.readAll(all);
    return all;
}

void BM_ReadBytes(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readArchive());
}

void BM_DecodeAllFields(benchmark::State &state)
{
    const RecordLayout &l = Layouts::customer();
    for (auto _ : state) {
        const QByteArray all = readArchive();
        qsizetype total = 0;
        // Bounded by kRecords, not by the bytes read: writer and decoders must share that
        // constant.
        for (int i = 0; i < kRecords; ++i) {
            const char *rec = all.constData() + qsizetype(i) * l.size();
            for (int f = 0; f < l.fieldCount(); ++f)
                total += decodeShortString(rec + l.offset(f), l.capacity(f)).size();
        }
        // Using the summed lengths keeps the compiler from dropping the decoding as unused work.
        benchmark::DoNotOptimize(total);
    }
}

void BM_DecodeListFields(benchmark::State &state)
{
    const RecordLayout &l = Layouts::customer();
    // Looked up by name once, outside the timed loop, so that the lookup is not measured.
    const int fields[] = {
        l.indexOf(QStringLiteral("Cliente")), l.indexOf(QStringLiteral("Recapito")),
        l.indexOf(QStringLiteral("ComuneRes")), l.indexOf(QStringLiteral("TipoImpianto")),
        l.indexOf(QStringLiteral("Marca"))};
    for (auto _ : state) {
        const QByteArray all = readArchive();
        qsizetype total = 0;
        for (int i = 0; i < kRecords; ++i) {
            const char *rec = all.constData() + qsizetype(i) * l.size();
            for (int f : fields)
                total += decodeShortString(rec + l.offset(f), l.capacity(f)).size();
        }
        benchmark::DoNotOptimize(total);
    }
}

BENCHMARK(BM_ReadBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeAllFields)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeListFields)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Writes the archive now; otherwise the first benchmark to run would time the writing.
    archivePath();
    RatioReporter reporter([](RatioReporter::Times &t) {
        const double a = t["BM_ReadBytes"];
        // A benchmark that was filtered out has no entry, and operator[] gives 0 for it. With 20,
        // 100 and 30 ms this prints 5.00 and 1.50.
        if (a > 0)
            std::printf("b/a = %.2f (obiettivo < 6)\nc/a = %.2f (obiettivo < 2)\n",
                        t["BM_DecodeAllFields"] / a, t["BM_DecodeListFields"] / a);
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
