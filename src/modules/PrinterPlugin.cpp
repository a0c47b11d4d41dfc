// The printer module: Qt Print Support's printer, print dialog and preview window.
#include "modules/PrinterModule.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
void preparePrinter(QPrinter &printer, const PrintJob &job)
{
    printer.setFullPage(true);
    printer.setPageLayout(job.layout);
    printer.setDocName(job.docName);
    printer.setCreator(job.creator);
}
} // namespace

class PrinterPlugin : public QObject, public PrinterModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PrinterModule_iid)
    Q_INTERFACES(PrinterModule)

public:
    Result print(const PrintJob &job, QWidget *parent) override
    {
        if (QPrinterInfo::availablePrinters().isEmpty())
            return Result::NoPrinter;
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(QPrinterInfo::defaultPrinter().printerName());
        preparePrinter(printer, job);
        printer.setCopyCount(job.copies);
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted)
            return Result::Cancelled;
        // The pages are drawn once a copy, so the sheets are exactly the copies the dialog
        // shows, whether or not the printer would make copies of its own.
        const int copies = printer.copyCount();
        printer.setCopyCount(1);
        return job.draw(printer, printer.resolution() / 25.4, copies) ? Result::Printed
                                                                      : Result::Failed;
    }

    QDialog *makePreview(const PrintJob &job, QWidget *parent) override
    {
        auto *dialog = new QPrintPreviewDialog(parent);
        dialog->setWindowTitle(QStringLiteral("Anteprima di stampa"));
        preparePrinter(*dialog->printer(), job);
        QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                         [job](QPrinter *printer) {
                             // The preview's orientation buttons must not turn the drawing.
                             preparePrinter(*printer, job);
                             job.draw(*printer, printer->resolution() / 25.4, 1);
                         });
        // It opens showing a whole page, at any window size.
        if (auto *view = dialog->findChild<QPrintPreviewWidget *>())
            view->setZoomMode(QPrintPreviewWidget::FitInView);
        dialog->setModal(true);
        return dialog;
    }
};

#include "PrinterPlugin.moc"
