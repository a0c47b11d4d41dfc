#pragma once
// The print, preview and PDF windows of the work sheet: the print window with the work-sheet
// report, filled from the record of the work-sheet window that opened them.
#include "common/dialogs/PrintDialog.h"

class WorkSheetPrintDialog : public PrintDialog
{
    Q_OBJECT
public:
    WorkSheetPrintDialog(ReportTarget output, QWidget *sheet);
    ReportDefinition filledReport() const override;
    // What the print window says and the PDF file it writes.
    static const PrintWindowKind &kind();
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
