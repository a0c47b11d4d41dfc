#pragma once
// The print, preview and PDF windows of a document: a small modal window that explains the
// operation, fills the document report from the record its editor hands (RecordSource) on
// "btnStampa" and sends it to its output.
#include "common/RecordSource.h"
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
    // The record the window that opened this one shows now; an empty record of the layout
    // when it hands none of that layout.
    Record sourceRecord(const RecordLayout &layout) const;

private:
    void buildTexts();

    const DocumentReportKind &m_kind;
    ReportTarget m_output;
    const RecordSource *m_source = nullptr;
    QImage m_logo;
};
