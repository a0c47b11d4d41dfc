/*
 * Builds an HTML table that Excel can open as a sheet and saves it to a file. document() assembles
 * the text, passing the sheet name, headings and cells through escape(); bytes() encodes that
 * text, and write() stores the result. The functions share no state, so the caller carries the
 * bytes from one step to the next.
 */
#include "common/SpreadsheetExport.h"

#include "common/Cp1252.h"
#include "common/FileWrite.h"
#include "common/Text.h"

#include <QFile>

namespace SpreadsheetExport {

const QString kFirstQuestion = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
    "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kDoneQuestion = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di "
    "Excel?");
const QString kFailureMessage =
    QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                   "Accertarsi che il file di Excel non sia già aperto.");

QString escape(const QString &text)
{
    QString out;
    // Room for the unescaped length only; the string still grows when entities are added.
    out.reserve(text.size());
    // A single pass over the source characters, so the ampersand of an entity just added is not
    // escaped again. "a<b" grows from 3 to 6 characters.
    for (const QChar c : text) {
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else
            out += c;
    }
    return out;
}

QString document(const QString &sheetName, const QVector<ExportHeader> &headers,
                 const QVector<QStringList> &rows)
{
    QString s;
    s += QStringLiteral("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
                        "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
                        "xmlns=\"http://www.w3.org/TR/REC-html40\">");
    s += QStringLiteral("<head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                        "charset=windows-1252\">");
    // A conditional comment: Office reads the XML inside it, while other HTML readers skip it. It
    // must be closed before the body, or the table would be hidden with it.
    s += QStringLiteral("<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets>"
                        "<x:ExcelWorksheet>");
    s += QStringLiteral("<x:Name>") + escape(sheetName) + QStringLiteral("</x:Name>");
    s += QStringLiteral("<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
                        "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
                        "<x:ProtectContents>False</x:ProtectContents>"
                        "<x:ProtectObjects>False</x:ProtectObjects>"
                        "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions>");
    s += QStringLiteral("</x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>");
    s += QStringLiteral("</xml><![endif]--></head><body><table x:str>");
    s += QStringLiteral("<tr>");
    // arg() fills in the width before the heading is appended, so a "%1" inside a heading stays as
    // it is.
    for (const ExportHeader &h : headers)
        s += QStringLiteral("<td style=\"text-align: left; font-weight: bold;\" width=%1>")
                 .arg(h.width) +
             escape(h.text) + QStringLiteral("</td>");
    s += QStringLiteral("</tr>");
    for (const QStringList &row : rows) {
        s += QStringLiteral("<tr>");
        // The headers set the number of cells, not the row: with 3 headers, a row of 2 gets an
        // empty third cell, and the fourth cell of a longer row is left out.
        for (int c = 0; c < headers.size(); ++c) {
            s += headers.at(c).alignRight ? QStringLiteral("<td style=\"text-align: right;\">")
                                          : QStringLiteral("<td style=\"text-align: left;\">");
            if (c < row.size())
                s += escape(Text::trim(row.at(c)));
            s += QStringLiteral("</td>");
        }
        s += QStringLiteral("</tr>");
    }
    s += QStringLiteral("</table></body></html>");
    return s;
}

QByteArray bytes(const QString &sheetName, const QVector<ExportHeader> &headers,
                 const QVector<QStringList> &rows)
{
    // The encoding must agree with the charset named in the head of document(), or accented
    // letters would be read wrongly.
    return Cp1252::encode(document(sheetName, headers, rows));
}

bool write(const QString &path, const QByteArray &bytes)
{
    return FileWrite::whole(path, bytes);
}

} // namespace SpreadsheetExport
