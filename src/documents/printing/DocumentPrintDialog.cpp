#include "documents/printing/DocumentPrintDialog.h"

DocumentPrintDialog::DocumentPrintDialog(const DocumentReportKind &kind, ReportTarget output,
                                         QWidget *parent)
    : PrintDialog(kind.window, output, parent), m_kind(kind), m_output(output)
{
}

ReportDefinition DocumentPrintDialog::filledReport() const
{
    ReportDefinition report = DocumentReport::definition(m_kind, m_output);
    DocumentReport::fill(report, m_kind, sourceRecord(DocumentReport::recordLayout(m_kind)),
                         logo());
    return report;
}
