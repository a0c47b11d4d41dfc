#pragma once
// The export of a document year archive (invoices, quotes, transport documents) to a
// spreadsheet file. One window serves every kind; the kind's data says which archive it reads
// and what it calls things.
#include "common/windows/ExportWindow.h"
#include "documents/lists/DocumentList.h"

struct DocumentExportKind {
    const DocumentKind *kind = nullptr; // archive layout and state flag
    QString caption;
    QString fileName;        // "Fatture.xls"
    QString sheetName;       // "Riepilogo annuale fatture"
    QString numberHeader;    // grid and file header of the number column
    QString totalGridHeader; // grid header of the total column
    QString totalFileHeader; // file header of the total column
    QString flagHeader;      // grid and file header of the state flag column
    QString helpTitle;
    QString documents; // "le fatture emesse", as the help text names them

    static const DocumentExportKind &invoices();
    static const DocumentExportKind &quotes();
    static const DocumentExportKind &transport();
};

class DocumentExport : public ExportWindow
{
    Q_OBJECT
public:
    // `archive`: the year archive of the editor that opens the export.
    DocumentExport(const DocumentExportKind &kind, YearArchive archive, QWidget *parent = nullptr);
    static ExportSpec exportSpec(const DocumentExportKind &kind);

protected:
    QString archivePath() const override;

private:
    const DocumentExportKind &m_kind;
    YearArchive m_archive;
};
