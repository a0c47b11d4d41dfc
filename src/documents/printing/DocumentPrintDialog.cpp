/*
 * Builds the report anew at each filledReport() call: first the page, then the record and logo
 * written into its named objects.
 */
#include "documents/printing/DocumentPrintDialog.h"

// `kind` is kept by reference, so it must outlive the dialog.
DocumentPrintDialog::DocumentPrintDialog(const DocumentReportKind &kind, ReportTarget output,
                                         Record document, QWidget *parent)
    : PrintDialog(kind.window, output, std::move(document), parent), m_kind(kind), m_output(output)
{
}

ReportDefinition DocumentPrintDialog::filledReport() const
{
    ReportDefinition report = DocumentReport::definition(m_kind, m_output);
    DocumentReport::fill(report, m_kind, record(), logo());
    return report;
}
