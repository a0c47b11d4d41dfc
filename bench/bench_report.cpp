// Preparing and writing the 30-row invoice as PDF, beside a one-page PDF that holds only a
// line in each of the invoice's fonts; prints how many times the second the first takes.
#include "common/core/Layouts.h"
#include "common/kit/DocumentMapping.h"
#include "common/kit/OneLineEdits.h"
#include "common/kit/WindowRules.h"
#include "common/report/ReportLogo.h"
#include "common/report/ReportPreparer.h"
#include "common/report/ReportRenderer.h"
#include "documents/printing/DocumentReport.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// Made at the first call and kept until the process ends, when the folder and both PDFs in it are
// removed.
QTemporaryDir &tempDir()
{
    static QTemporaryDir dir;
    return dir;
}

// An editor window showing a full invoice: every header field and all thirty rows.
QWidget &editor()
{
    // Built once and shared by all iterations. The first call must come after main has made the
    // QApplication, which Qt requires before any widget.
    static std::unique_ptr<QWidget> w;
    if (!w) {
        w = std::make_unique<QWidget>();
        // The window owns each edit as its parent, and the object name alone tells which field an
        // edit stands for. w is static, so the lambda uses it without a capture.
        auto put = [](const QString &name, const QString &text) {
            auto *e = new QLineEdit(text, w.get());
            e->setObjectName(name);
        };
        for (const char *name :
             {"txtDitta", "txtViaDitta", "txtCittaDitta", "txtCliente", "txtViaCliente",
              "txtCittaCliente", "txtRiferimenti", "txtPagamento", "txtBanca", "txtNote"})
            put(QString::fromLatin1(name), QStringLiteral("Testo di prova del campo ") + name);
        put(QStringLiteral("txtNumFatt"), QStringLiteral("125"));
        put(QStringLiteral("txtData"), QStringLiteral("12/12/2026"));
        for (int r = 1; r <= DocumentReport::kRows; ++r) {
            // Row numbers in the names have two digits: row 7 gives txtDesc07, row 30 txtDesc30.
            const QString n = QStringLiteral("%1").arg(r, 2, 10, QChar(u'0'));
            put(QStringLiteral("txtQuant") + n, QString::number(r));
            put(QStringLiteral("txtCodice") + n, QStringLiteral("ART") + n);
            put(QStringLiteral("txtDesc") + n, QStringLiteral("Articolo di prova n. ") + n);
            put(QStringLiteral("txtPrezzo") + n, QStringLiteral("12,50"));
            put(QStringLiteral("txtPercSconto") + n, QStringLiteral("5"));
            // Filler that does not follow from quantity and price: row 3 has quantity 3 at 12,50
            // and shows 36,75.
            put(QStringLiteral("txtImporto") + n, QStringLiteral("%1,75").arg(r * 12));
        }
        for (const char *name : {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente",
                                 "txtTotFattura", "txtPercIva"})
            put(QString::fromLatin1(name), QStringLiteral("5580,25"));
    }
    return *w;
}

void BM_InvoicePdf(benchmark::State &state)
{
    const QString path = tempDir().filePath(QStringLiteral("Fattura.pdf"));
    // Fetched outside the loop, so the time holds the use of the logo but not its loading.
    const QImage logo = ReportLogo::defaultPicture();
    for (auto _ : state) {
        // The definition is made anew in each iteration, so the time covers the whole path:
        // define, read the editor's fields, fill, prepare, write.
        ReportDefinition def =
            DocumentReport::definition(DocumentReport::invoice(), ReportTarget::Pdf);
        DocumentReport::fill(def, DocumentReport::invoice(),
                             DocumentMapping::store(&editor(), Layouts::document()), logo);
        // A failed write marks the run as an error, so that it cannot pass for a fast one.
        if (!ReportRenderer::writePdf(ReportPreparer::prepare(def), path))
            state.SkipWithError("PDF not written");
    }
}

// Takes the same prepare and write steps as the invoice, so the fixed cost of producing a PDF
// weighs on both sides of the ratio.
void BM_FontsOnlyPdf(benchmark::State &state)
{
    const QString path = tempDir().filePath(QStringLiteral("Caratteri.pdf"));
    for (auto _ : state) {
        ReportDefinition def;
        def.add(ReportObject::makeText(QStringLiteral("txtNormale"), QRectF(0, 0, 100, 5), 8))
            .text = QStringLiteral("Fattura");
        def.add(ReportObject::makeText(QStringLiteral("txtGrassetto"), QRectF(0, 10, 100, 5), 9,
                                       true))
            .text = QStringLiteral("<b>Fattura</b>");
        if (!ReportRenderer::writePdf(ReportPreparer::prepare(def), path))
            state.SkipWithError("PDF not written");
    }
}

BENCHMARK(BM_InvoicePdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FontsOnlyPdf)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration to print the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // With repetitions the library also reports aggregates such as mean and standard deviation
        // under the same function name; without the test below they would overwrite the measured
        // time. Of several repetitions the last one stays.
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration)
                times[r.run_name.function_name] = r.GetAdjustedRealTime();
        // Still prints the usual console table, which this override would otherwise suppress.
        ConsoleReporter::ReportRuns(runs);
    }
    // Keyed by the bare function name and read by main once the runs are over. Both benchmarks
    // report in milliseconds, so their quotient has no unit.
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char **argv)
{
    // Must precede the QApplication, which picks its platform when constructed. A variable that is
    // set but empty also gets offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The rules the program installs at start-up (the pool of Qt's fills among them).
    OneLineEdits::install();
    WindowRules::install();
    benchmark::Initialize(&argc, argv);
    // This is the class above. bench/RatioReporter.h declares a global one of the same name;
    // including it here would make this line ambiguous.
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double invoice = reporter.times["BM_InvoicePdf"];
    const double fonts = reporter.times["BM_FontsOnlyPdf"];
    // A benchmark that did not run reads as 0, and then no ratio is printed. 30 ms against 12 ms
    // prints 2.50.
    if (invoice > 0 && fonts > 0)
        std::printf("Invoice PDF / fonts-only PDF: %.2f\n", invoice / fonts);
    benchmark::Shutdown();
    return 0;
}
