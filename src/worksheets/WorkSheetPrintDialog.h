#pragma once
// The print, preview and PDF windows of the work sheet: the document print windows with the
// work-sheet report, filled from the work-sheet window that opened them.
#include "documents/printing/DocumentPrintDialog.h"

class WorkSheetPrintDialog : public DocumentPrintDialog
{
    Q_OBJECT
public:
    WorkSheetPrintDialog(ReportTarget output, QWidget *sheet);
    ReportDefinition filledReport() const override;
    // What the print window says and the PDF file it writes.
    static const DocumentReportKind &kind();
};

class TfrmStampaLav : public WorkSheetPrintDialog
{
    Q_OBJECT
public:
    explicit TfrmStampaLav(QWidget *sheet) : WorkSheetPrintDialog(ReportTarget::Print, sheet) {}
};

class TfrmAnteprimaLav : public WorkSheetPrintDialog
{
    Q_OBJECT
public:
    explicit TfrmAnteprimaLav(QWidget *sheet) : WorkSheetPrintDialog(ReportTarget::Preview, sheet)
    {
    }
};

class TfrmCrea_PDF_Lav : public WorkSheetPrintDialog
{
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_Lav(QWidget *sheet) : WorkSheetPrintDialog(ReportTarget::Pdf, sheet) {}
};
