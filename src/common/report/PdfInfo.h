#pragma once
// Entries of a PDF's document information dictionary that the PDF writer has no setter for
// (subject, author), added to a finished file.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace PdfInfo {
using Entry = QPair<QByteArray, QString>; // key without the slash, text
// The PDF with the entries added at the head of its information dictionary (empty texts are
// left out) and every cross-reference offset after them moved by the bytes added. A file
// whose trailer, information dictionary or cross-reference table is not where its trailer
// says comes back unchanged.
QByteArray withEntries(const QByteArray &pdf, const QList<Entry> &entries);
// A PDF text string: UTF-16BE with its byte-order mark, in hexadecimal ("<FEFF...>").
QByteArray textString(const QString &text);
} // namespace PdfInfo
