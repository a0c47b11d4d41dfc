/*
 * Adapts the shared print window to the work sheet: kind() supplies its wording and PDF file name,
 * and filledReport() a report filled from the window's record.
 */
#include "worksheets/WorkSheetPrintDialog.h"

#include "worksheets/WorkSheetReport.h"

const PrintWindowKind &WorkSheetPrintDialog::kind()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const PrintWindowKind kind{
        WorkSheetReport::pdfFileName(),
        QStringLiteral("Stampa Scheda di Lavoro"),
        QStringLiteral("Stampa Scheda di Lavoro"),
        QStringLiteral("Stampa"),
        {QStringLiteral("Premere il pulsante Stampa per"),
         QStringLiteral("dare avvio alla stampa su carta"),
         QStringLiteral("oppure premere Annulla per"), QStringLiteral("annullare l'operazione.")},
        16,
    };
    return kind;
}

WorkSheetPrintDialog::WorkSheetPrintDialog(ReportTarget output, Record sheet, QWidget *parent)
    : PrintDialog(kind(), output, std::move(sheet), parent)
{
}

ReportDefinition WorkSheetPrintDialog::filledReport() const
{
    // Each call fills its own local definition.
    ReportDefinition report = WorkSheetReport::definition();
    WorkSheetReport::fill(report, record(), logo());
    return report;
}
