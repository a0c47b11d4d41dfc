#pragma once
// The print, preview and PDF windows of a document: a small modal window that explains the
// operation, fills the document report from the record its editor hands (RecordSource) on
// "btnStampa" and sends it to its output.
#include "documents/printing/DocumentReport.h"

#include <QDialog>
#include <QImage>

class DocumentPrintDialog : public QDialog
{
    Q_OBJECT
public:
    DocumentPrintDialog(const DocumentReportKind &kind, ReportTarget output,
                        QWidget *parent = nullptr);

    // The report as the command fills it from the editor's record now; a window printing another
    // report fills its own.
    virtual ReportDefinition filledReport() const;

    void btnStampaClick();
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent *event) override;
    // The logo read when the window was shown.
    const QImage &logo() const { return m_logo; }

private:
    void buildTexts();

    const DocumentReportKind &m_kind;
    ReportTarget m_output;
    QImage m_logo;
};
