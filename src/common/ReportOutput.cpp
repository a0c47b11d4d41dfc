/*
 * Sends a finished report to the printer, a preview window or a PDF and tells the user when that
 * fails. send prepares the report once and routes it; printing and preview go through the current
 * output, which is the real printer unless another was set, while the PDF is written directly.
 * Print and preview share one printer setup, so both use the same page layout.
 */
#include "common/ReportOutput.h"

#include "common/Misc.h"
#include "common/ReportRenderer.h"
#include "common/Services.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
// Not owned; it must outlive its use here, and nullptr brings the real printer back.
ReportOutput *g_output = nullptr;

void preparePrinter(QPrinter &printer, const PreparedReport &report)
{
    printer.setFullPage(true);
    printer.setPageLayout(ReportRenderer::pageLayout(report));
    printer.setDocName(report.name);
    printer.setCreator(report.creator);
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
    // Cancelling is the user's choice, so it counts as success and shows no message; the two real
    // failures warn and return false.
    switch (current().print(report, parent)) {
    case PrintResult::Printed:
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
    // Declining only skips the opening: the file stays in the program folder.
    if (!Msg::question(ReportMessages::kPdfDone))
        return PdfResult::Declined;
    // Open strips one enclosing pair of quotes, so the path arrives exactly as written.
    TMisc::Open(u'"' + path + u'"');
    return PdfResult::Opened;
}

ReportOutput::PrintResult PrinterOutput::print(const PreparedReport &report, QWidget *parent)
{
    // Checked before the dialog, so that a computer with no printer gets the warning instead of an
    // empty choice.
    if (QPrinterInfo::availablePrinters().isEmpty())
        return PrintResult::NoPrinter;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(QPrinterInfo::defaultPrinter().printerName());
    preparePrinter(printer, report);
    // Set before the dialog so that it starts with the report's number; the user may change it,
    // and printCopies reads the final count back from the printer.
    printer.setCopyCount(report.copies);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return PrintResult::Cancelled;
    return printCopies(report, printer) ? PrintResult::Printed : PrintResult::Failed;
}

bool PrinterOutput::printCopies(const PreparedReport &report, QPrinter &printer)
{
    // The pages are drawn once a copy, so the sheets are exactly the copies the dialog shows,
    // whether or not the printer would make copies of its own.
    const int copies = printer.copyCount();
    // Read first, then reset to 1: otherwise 3 copies drawn here could be multiplied by the
    // printer again, to 9.
    printer.setCopyCount(1);
    PreparedReport all = report;
    all.pages.clear();
    // Whole sets follow each other: two pages in 3 copies come out as 1, 2, 1, 2, 1, 2.
    for (int c = 0; c < copies; ++c)
        all.pages += report.pages;
    // The scale is dots per millimetre, from dots per inch: 600 / 25.4 is about 23.6.
    return ReportRenderer::drawAll(all, printer, printer.resolution() / 25.4);
}

QPrintPreviewDialog *PrinterOutput::makePreview(const PreparedReport &report, QWidget *parent)
{
    // The caller deletes the dialog; the parent would otherwise keep it until its own end.
    auto *dialog = new QPrintPreviewDialog(parent);
    dialog->setWindowTitle(QStringLiteral("Anteprima di stampa"));
    preparePrinter(*dialog->printer(), report);
    // The report is captured by value because painting happens after this function has returned,
    // and again whenever the preview is redrawn.
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [report](QPrinter *printer) {
                         // The preview's orientation buttons must not turn the drawing.
                         preparePrinter(*printer, report);
                         ReportRenderer::drawAll(report, *printer, printer->resolution() / 25.4);
                     });
    // It opens showing a whole page, at any window size.
    if (auto *view = dialog->findChild<QPrintPreviewWidget *>())
        view->setZoomMode(QPrintPreviewWidget::FitInView);
    dialog->setModal(true);
    return dialog;
}

void PrinterOutput::preview(const PreparedReport &report, QWidget *parent)
{
    QPrintPreviewDialog *dialog = makePreview(report, parent);
    dialog->setWindowState(Qt::WindowMaximized);
    dialog->exec();
    delete dialog;
}

bool ReportOutput::send(const std::function<PreparedReport()> &prepare, ReportTarget where,
                        const QString &pdfName, QWidget *parent)
{
    // prepare runs inside the try as well, so an exception while building the pages ends in the
    // same message as one while drawing them.
    try {
        const PreparedReport pages = prepare();
        switch (where) {
        case ReportTarget::Print:
            return printReport(pages, parent);
        case ReportTarget::Preview:
            previewReport(pages, parent);
            return true;
        case ReportTarget::Pdf:
            // True only when the PDF was also handed over for opening; a written PDF the user
            // declined to open gives false.
            return exportPdf(pages, pdfName) == PdfResult::Opened;
        }
    } catch (...) {
        if (where == ReportTarget::Pdf)
            Msg::error(ReportMessages::kPdfFailed);
        else
            Msg::warning(ReportMessages::kPrintFailed);
    }
    return false;
}
