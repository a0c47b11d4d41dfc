#pragma once
// The spreadsheet export file: an HTML table behind the spreadsheet program's XML header,
// written as one line in Windows-1252 (the character set the header declares). Cell texts are
// escaped, so a field holding "<", ">" or "&" comes out as typed.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

struct ExportHeader {
    QString text;
    int width;               // the header cell's width attribute
    bool alignRight = false; // data cells of this column align right (amounts)
};

namespace SpreadsheetExport {
// "&", "<" and ">" as entities.
QString escape(const QString &text);
// The whole file text; every row holds one cell per header (missing cells are empty) and each
// cell is trimmed.
QString document(const QString &sheetName, const QVector<ExportHeader> &headers,
                 const QVector<QStringList> &rows);
// document() in Windows-1252.
QByteArray bytes(const QString &sheetName, const QVector<ExportHeader> &headers,
                 const QVector<QStringList> &rows);
// Writes (replacing) the file; false when it cannot be created or written completely.
bool write(const QString &path, const QByteArray &bytes);

extern const QString kFirstQuestion;  // asked before writing
extern const QString kDoneQuestion;   // asked after writing: open the file?
extern const QString kFailureMessage; // the file could not be written
} // namespace SpreadsheetExport
