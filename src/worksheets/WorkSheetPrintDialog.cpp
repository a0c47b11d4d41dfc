#include "worksheets/WorkSheetPrintDialog.h"

#include "common/core/Layouts.h"
#include "worksheets/WorkSheetReport.h"

const PrintWindowKind &WorkSheetPrintDialog::kind()
{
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

WorkSheetPrintDialog::WorkSheetPrintDialog(ReportTarget output, QWidget *sheet)
    : PrintDialog(kind(), output, sheet)
{
}

ReportDefinition WorkSheetPrintDialog::filledReport() const
{
    ReportDefinition report = WorkSheetReport::definition();
    WorkSheetReport::fill(report, sourceRecord(Layouts::workSheet()), logo());
    return report;
}
