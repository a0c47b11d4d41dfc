#pragma once
// The print, preview and PDF windows of the work sheet: the print window with the work-sheet
// report, filled from the sheet they were handed (the one the work-sheet window shows).
#include "common/dialogs/PrintDialog.h"

class WorkSheetPrintDialog : public PrintDialog
{
    Q_OBJECT
public:
    WorkSheetPrintDialog(ReportTarget output, Record sheet, QWidget *parent);
    ReportDefinition filledReport() const override;
    // What the print window says and the PDF file it writes.
    static const PrintWindowKind &kind();
};

class TfrmStampaLav : public WorkSheetPrintDialog
{
    Q_OBJECT
public:
    TfrmStampaLav(Record sheet, QWidget *parent)
        : WorkSheetPrintDialog(ReportTarget::Print, std::move(sheet), parent)
    {
    }
};

class TfrmAnteprimaLav : public WorkSheetPrintDialog
{
    Q_OBJECT
public:
    TfrmAnteprimaLav(Record sheet, QWidget *parent)
        : WorkSheetPrintDialog(ReportTarget::Preview, std::move(sheet), parent)
    {
    }
};

class TfrmCrea_PDF_Lav : public WorkSheetPrintDialog
{
    Q_OBJECT
public:
    TfrmCrea_PDF_Lav(Record sheet, QWidget *parent)
        : WorkSheetPrintDialog(ReportTarget::Pdf, std::move(sheet), parent)
    {
    }
};
