#pragma once
// The print, preview and PDF window of a one-page report (a document, a work sheet, a
// contract): a small modal window that explains the operation, fills the report on
// "btnStampa" from the record it was handed at construction (the one its caller shows) and
// sends it to its output. A kind of report gives the window's texts; a subclass fills the report.
#include "common/core/Record.h"
#include "common/report/ReportDefinition.h"
#include "common/report/ReportOutput.h"

#include <QDialog>
#include <QImage>
#include <QSize>
#include <QStringList>

// What the print window of one kind of report says, and the PDF file it writes.
struct PrintWindowKind {
    QString pdfFileName; // "Fattura.pdf"; empty for a report with no PDF
    QString printCaption;
    QString printTitle;
    QString printButton;
    QStringList printInstructions;
    int printTitlePoints = 20; // size of the print window's title
    QSize printSize = QSize(364, 287);
    bool printTextsInDefaultSize = false; // the print window's texts keep the default size
};

class PrintDialog : public QDialog
{
    Q_OBJECT
public:
    PrintDialog(const PrintWindowKind &kind, ReportTarget output, Record record,
                QWidget *parent = nullptr);

    // The report as the command fills it now.
    virtual ReportDefinition filledReport() const = 0;

    void btnStampaClick();
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent *event) override;
    // The logo read when the window was shown.
    const QImage &logo() const { return m_logo; }
    // The record to print.
    const Record &record() const { return m_record; }

private:
    void buildTexts();

    const PrintWindowKind &m_kind;
    ReportTarget m_output;
    Record m_record;
    QImage m_logo;
};
