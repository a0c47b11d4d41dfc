#pragma once
// The printer, its dialog and the print preview, a module of its own (see
// common/core/OptionalModule.h) so that the print-support library loads only when the user prints
// or previews. The pages are drawn by the program's report renderer, handed in as `draw`.
#include <QObject>
#include <QPageLayout>
#include <QString>
#include <QtPlugin>

#include <functional>

class QDialog;
class QPagedPaintDevice;
class QWidget;

struct PrintJob {
    QPageLayout layout;
    QString docName;
    QString creator;
    // The copies the print dialog proposes.
    int copies = 1;
    // Draws every page on the device at the given pixels per millimetre, `copies` times over;
    // false when the device cannot be drawn on.
    std::function<bool(QPagedPaintDevice &, double, int)> draw;
};

class PrinterModule
{
public:
    enum class Result { Printed, Cancelled, NoPrinter, Failed };

    virtual ~PrinterModule() = default;
    // The system's print dialog on the default printer, then the pages.
    virtual Result print(const PrintJob &job, QWidget *parent) = 0;
    // The modal preview window on the pages (a QPrintPreviewDialog), not yet shown; the caller
    // owns it.
    virtual QDialog *makePreview(const PrintJob &job, QWidget *parent) = 0;

    static constexpr const char *kName = "qvprinter";
};

#define PrinterModule_iid "example.quorvana.PrinterModule/1"
Q_DECLARE_INTERFACE(PrinterModule, PrinterModule_iid)
