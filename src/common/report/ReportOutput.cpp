/*
 * Sends a prepared report to the printer, a preview or a PDF, and turns the outcome into messages.
 * send() prepares the report inside a guarded command and passes it to printReport(),
 * previewReport() or exportPdf(). The first two go through current(), which is the output given to
 * set() or else a built-in PrinterOutput that relies on an optional printer module. exportPdf()
 * bypasses current() and writes the file directly.
 */
#include "common/report/ReportOutput.h"

#include "common/core/OptionalModule.h"
#include "common/report/ReportRenderer.h"
#include "common/seams/CommandGuard.h"
#include "common/seams/DesktopOpener.h"
#include "common/seams/Messages.h"
#include "common/seams/ProgramFolder.h"
#include "modules/PrinterModule.h"

#include <QDialog>

namespace {
// Not owned: the object must stay alive while it is set, and set(nullptr) brings the built-in
// printer output back.
ReportOutput *g_output = nullptr;

PrinterModule *printerModule() { return OptionalModule::get<PrinterModule>(PrinterModule::kName); }

PrintJob printJob(const PreparedReport &report)
{
    // The drawing function keeps its own copy of the report, so the job does not depend on the
    // caller's report staying alive.
    return {ReportRenderer::pageLayout(report), report.name, report.creator, report.copies,
            [report](QPagedPaintDevice &device, double pxPerMm, int copies) {
                return PrinterOutput::printCopies(report, device, pxPerMm, copies);
            }};
}
} // namespace

ReportOutput &ReportOutput::current()
{
    static PrinterOutput printer;
    return g_output ? *g_output : printer;
}

void ReportOutput::set(ReportOutput *output) { g_output = output; }

bool ReportOutput::printReport(const PreparedReport &report, QWidget *parent)
{
    switch (current().print(report, parent)) {
    case PrintResult::Printed:
    // Cancelling is the user's choice and not a failure, so it gives true without a message.
    case PrintResult::Cancelled:
        return true;
    case PrintResult::NoPrinter:
        Msg::warning(ReportMessages::kNoPrinter);
        return false;
    case PrintResult::Failed:
        Msg::warning(ReportMessages::kPrintFailed);
        return false;
    }
    return false;
}

void ReportOutput::previewReport(const PreparedReport &report, QWidget *parent)
{
    current().preview(report, parent);
}

ReportOutput::PdfResult ReportOutput::exportPdf(const PreparedReport &report,
                                                const QString &fileName)
{
    const QString path = ProgramFolder::file(fileName);
    if (!ReportRenderer::writePdf(report, path)) {
        Msg::error(ReportMessages::kPdfFailed);
        return PdfResult::Failed;
    }
    // The file is already written here; the question only decides whether it is opened, and
    // Declined leaves it in place.
    if (!Msg::question(ReportMessages::kPdfDone))
        return PdfResult::Declined;
    DesktopOpener::open(u'"' + path + u'"');
    return PdfResult::Opened;
}

ReportOutput::PrintResult PrinterOutput::print(const PreparedReport &report, QWidget *parent)
{
    PrinterModule *printer = printerModule();
    if (!printer)
        return PrintResult::NoPrinter;
    switch (printer->print(printJob(report), parent)) {
    case PrinterModule::Result::Printed:
        return PrintResult::Printed;
    case PrinterModule::Result::Cancelled:
        return PrintResult::Cancelled;
    case PrinterModule::Result::NoPrinter:
        return PrintResult::NoPrinter;
    case PrinterModule::Result::Failed:
        // Shares the return after the switch, which also catches a value outside the enumeration.
        break;
    }
    return PrintResult::Failed;
}

bool PrinterOutput::printCopies(const PreparedReport &report, QPagedPaintDevice &device,
                                double pxPerMm, int copies)
{
    PreparedReport all = report;
    all.pages.clear();
    // Copies come out as whole sets: two pages and three copies give 1 2 1 2 1 2, drawn in a
    // single drawAll() call. With zero copies the page list stays empty.
    for (int c = 0; c < copies; ++c)
        all.pages += report.pages;
    return ReportRenderer::drawAll(all, device, pxPerMm);
}

QDialog *PrinterOutput::makePreview(const PreparedReport &report, QWidget *parent)
{
    PrinterModule *printer = printerModule();
    return printer ? printer->makePreview(printJob(report), parent) : nullptr;
}

void PrinterOutput::preview(const PreparedReport &report, QWidget *parent)
{
    QDialog *dialog = makePreview(report, parent);
    if (!dialog) {
        Msg::warning(ReportMessages::kPrintFailed);
        return;
    }
    dialog->setWindowState(Qt::WindowMaximized);
    dialog->exec();
    // exec() returns only when the dialog is closed, so it can be deleted here instead of staying
    // until its parent goes.
    delete dialog;
}

bool ReportOutput::send(const std::function<PreparedReport()> &prepare, ReportTarget where,
                        const QString &pdfName, QWidget *parent)
{
    const QString command = where == ReportTarget::Pdf       ? QStringLiteral("PDF ") + pdfName
                            : where == ReportTarget::Preview ? QStringLiteral("preview")
                                                             : QStringLiteral("print");
    // Stays false unless the output reaches its end, so a failure while preparing also gives
    // false.
    bool sent = false;
    CommandGuard::run(
        command,
        [&] {
            // Prepared inside the command, so that building the pages and sending them share the
            // same guard and the same failure message.
            const PreparedReport pages = prepare();
            switch (where) {
            case ReportTarget::Print:
                sent = printReport(pages, parent);
                break;
            case ReportTarget::Preview:
                previewReport(pages, parent);
                sent = true;
                break;
            case ReportTarget::Pdf:
                // For a PDF, true means that it was opened: a file written but then declined gives
                // false.
                sent = exportPdf(pages, pdfName) == PdfResult::Opened;
                break;
            }
        },
        [where] {
            if (where == ReportTarget::Pdf)
                Msg::error(ReportMessages::kPdfFailed);
            else
                Msg::warning(ReportMessages::kPrintFailed);
        });
    return sent;
}
