#pragma once
// The print, preview and PDF windows of an invoice, quote or transport document: the print
// window filled with the document report from the document it was handed.
#include "common/dialogs/PrintDialog.h"
#include "documents/printing/DocumentReport.h"

class DocumentPrintDialog : public PrintDialog
{
    Q_OBJECT
public:
    DocumentPrintDialog(const DocumentReportKind &kind, ReportTarget output, Record document,
                        QWidget *parent = nullptr);

    ReportDefinition filledReport() const override;

private:
    const DocumentReportKind &m_kind;
    ReportTarget m_output;
};
