#pragma once
// Where prepared reports go: the printer and the preview (through a seam tests replace) and
// the PDF file, with the messages every print window shares.
#include "common/report/ReportPreparer.h"

#include <functional>

class QDialog;
class QPagedPaintDevice;

// Where a print window or command sends its report.
enum class ReportTarget { Print, Preview, Pdf };
class QWidget;

class ReportOutput
{
public:
    enum class PrintResult { Printed, Cancelled, NoPrinter, Failed };

    virtual ~ReportOutput() = default;
    // Sends the pages to a printer (the print dialog first).
    virtual PrintResult print(const PreparedReport &report, QWidget *parent) = 0;
    // Shows the pages in a modal preview window until the user closes it.
    virtual void preview(const PreparedReport &report, QWidget *parent) = 0;

    // The output in use; tests install their own, nullptr restores the printer.
    static ReportOutput &current();
    static void set(ReportOutput *output);

    // Prints through the current output; a missing printer or a failed print shows a warning.
    // True when the pages were printed or the user cancelled the print dialog.
    static bool printReport(const PreparedReport &report, QWidget *parent);
    static void previewReport(const PreparedReport &report, QWidget *parent);

    enum class PdfResult { Failed, Declined, Opened };
    // Writes program folder + fileName (replacing an older file), asks whether to open it and
    // opens it unless the answer is No. A file that cannot be written shows an error instead.
    static PdfResult exportPdf(const PreparedReport &report, const QString &fileName);

    // The one way a window sends a report: prepares it, sends it to the target (the PDF as
    // program folder + pdfName) and reports an unexpected failure as the target's own
    // (a warning for printing and preview, an error for the PDF). True when the window that
    // sent it may close: printed or the print dialog cancelled, previewed, the PDF opened.
    static bool send(const std::function<PreparedReport()> &prepare, ReportTarget where,
                     const QString &pdfName, QWidget *parent);
};

// The real printer and preview window, from the printer module (loaded when first used).
// Without the module there is no printer: printing says so, and so does the preview.
class PrinterOutput : public ReportOutput
{
public:
    PrintResult print(const PreparedReport &report, QWidget *parent) override;
    void preview(const PreparedReport &report, QWidget *parent) override;
    // The preview window on the pages (a QPrintPreviewDialog), not yet shown; nullptr without
    // the printer module.
    static QDialog *makePreview(const PreparedReport &report, QWidget *parent);
    // Draws the pages `copies` times over, one copy after the other.
    static bool printCopies(const PreparedReport &report, QPagedPaintDevice &device, double pxPerMm,
                            int copies);
};

namespace ReportMessages {
inline const QString kPdfDone =
    QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.") +
    QStringLiteral("\r\n\r\n") + QStringLiteral("Si vuole aprire il file?");
inline const QString kPdfFailed =
    QStringLiteral("Attenzione: il sistema non permette di creare il file PDF.") +
    QStringLiteral("\n\r\n\r") +
    QStringLiteral("Accertarsi che il file non sia aperto in un altro programma.");
inline const QString kNoPrinter =
    QStringLiteral("Attenzione: nessuna stampante disponibile.") + QStringLiteral("\n\r\n\r") +
    QStringLiteral("Installare o collegare una stampante e riprovare.");
inline const QString kPrintFailed =
    QStringLiteral("Attenzione: il sistema non permette di stampare il documento.") +
    QStringLiteral("\n\r\n\r") +
    QStringLiteral("Verificare che la stampante sia accesa e collegata.");
} // namespace ReportMessages
