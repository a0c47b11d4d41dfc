#include "common/core/SpreadsheetExport.h"

#include "common/core/Cp1252.h"
#include "common/core/FileWrite.h"
#include "common/core/Text.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

namespace {
constexpr qsizetype kPiece = 1 << 20; // bytes handed on at a time
// "text" for LibreOffice Calc (Italian number format, text category); Excel ignores it.
constexpr char kTextCell[] = " sdnum=\"1040;0;@\"";
constexpr char kCellClose[] = "</td>";
constexpr qsizetype kCellCloseSize = sizeof(kCellClose) - 1;

// Whether n bytes at p hold "&", "<" or ">". Reads whole blocks of 16 bytes: up to 15 bytes
// past the end are looked at (the buffer's slack) and not counted.
bool hasMarkup(const char *p, qsizetype n)
{
#ifdef __SSE2__
    // '<' (0x3C) and '>' (0x3E) are the same byte once bit 1 is set.
    const __m128i angle = _mm_set1_epi8(0x3E);
    const __m128i bit1 = _mm_set1_epi8(0x02);
    const __m128i amp = _mm_set1_epi8('&');
    for (qsizetype i = 0; i < n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        const __m128i hit =
            _mm_or_si128(_mm_cmpeq_epi8(_mm_or_si128(v, bit1), angle), _mm_cmpeq_epi8(v, amp));
        unsigned bits = unsigned(_mm_movemask_epi8(hit));
        if (n - i < 16)
            bits &= (1u << (n - i)) - 1;
        if (bits)
            return true;
    }
    return false;
#else
    for (qsizetype i = 0; i < n; ++i)
        if (p[i] == '&' || p[i] == '<' || p[i] == '>')
            return true;
    return false;
#endif
}
} // namespace

QString escape(const QString &text)
{
    QString out;
    out.reserve(text.size());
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

RowWriter::RowWriter(const QVector<ExportHeader> &headers)
{
    for (const ExportHeader &h : headers) {
        QByteArray open =
            h.alignRight ? "<td style=\"text-align: right;\"" : "<td style=\"text-align: left;\"";
        if (!h.number)
            open += kTextCell;
        m_cellOpen.append(open + '>');
    }
}

QByteArray RowWriter::takeBytes() { return m_buffer.take(); }

void RowWriter::reuse(QByteArray &&spent) { m_buffer.adopt(std::move(spent)); }

Writer::Writer(const QString &sheetName, const QVector<ExportHeader> &headers, Sink sink)
    : RowWriter(headers), m_sink(std::move(sink))
{
    m_buffer.reserve(kPiece + 4096);
    m_buffer += "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
                "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
                "xmlns=\"http://www.w3.org/TR/REC-html40\">"
                "<head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                "charset=windows-1252\">"
                "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets>"
                "<x:ExcelWorksheet><x:Name>";
    text(sheetName, true);
    m_buffer += "</x:Name>"
                "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
                "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
                "<x:ProtectContents>False</x:ProtectContents>"
                "<x:ProtectObjects>False</x:ProtectObjects>"
                "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions>"
                "</x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
                "</xml><![endif]--></head><body><table x:str><tr>";
    for (const ExportHeader &h : headers) {
        m_buffer += "<td style=\"text-align: left; font-weight: bold;\" width=";
        m_buffer += QByteArray::number(h.width);
        m_buffer += kTextCell;
        m_buffer += '>';
        text(h.text, true);
        m_buffer += "</td>";
    }
    m_buffer += "</tr>";
}

// The text in Windows-1252 as Cp1252::encode gives it (a character the code page cannot hold,
// or a pair of surrogates, is one '?'), escaped where asked.
void RowWriter::text(QStringView s, bool escaped)
{
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = s.at(i);
        if (escaped && (ch == u'&' || ch == u'<' || ch == u'>')) {
            m_buffer += ch == u'&' ? "&amp;" : ch == u'<' ? "&lt;" : "&gt;";
            continue;
        }
        if (ch.isHighSurrogate() && i + 1 < n && s.at(i + 1).isLowSurrogate()) {
            m_buffer += '?';
            ++i;
            continue;
        }
        const int b = ch.unicode() < 0x80 ? ch.unicode() : Cp1252::fromUnicode(ch);
        m_buffer += b < 0 ? '?' : char(b);
    }
}

bool Writer::full()
{
    if (m_ok)
        m_ok = m_sink(m_buffer.bytes());
    m_buffer.clear();
    return m_ok;
}

// A large run of rows goes to the sink as it is, after the bytes gathered before it, with no
// copy; a small one is gathered like any row.
bool Writer::rowBytes(QByteArrayView rows)
{
    if (!m_ok)
        return false;
    if (rows.size() < kPiece / 8 && m_buffer.size() + rows.size() < kPiece) {
        m_buffer.append(rows.data(), rows.size());
        return true;
    }
    if (m_buffer.size() > 0 && !full())
        return false;
    m_ok = m_sink(QByteArray::fromRawData(rows.data(), rows.size()));
    return m_ok;
}

void RowWriter::beginRow()
{
    m_buffer += "<tr>";
    m_cell = 0;
}

void RowWriter::openCell() { m_buffer += m_cellOpen.at(m_cell); }

void RowWriter::closeCell()
{
    m_buffer.append(kCellClose, kCellCloseSize);
    ++m_cell;
}

// The bytes as they are, with "&", "<" and ">" as entities. Most texts hold none of them: they
// are copied whole and looked at once.
void RowWriter::escapedBytes(const char *b, const char *e)
{
    if (b == e)
        return; // an empty cell: nothing to copy, and its pointers may be null
    const qsizetype n = e - b;
    char *out = m_buffer.room(n);
    std::memcpy(out, b, size_t(n));
    if (!hasMarkup(out, n)) {
        m_buffer.advance(n);
        return;
    }
    while (b < e) {
        const char *plain = b;
        while (b < e && *b != '&' && *b != '<' && *b != '>')
            ++b;
        m_buffer.append(plain, b - plain);
        if (b < e) {
            m_buffer += *b == '&' ? "&amp;" : *b == '<' ? "&lt;" : "&gt;";
            ++b;
        }
    }
}

void RowWriter::cellBytes(QByteArrayView bytes)
{
    if (m_cell >= m_cellOpen.size())
        return;
    openCell();
    // Trimmed as Text::trim trims the decoded text: bytes up to 0x20 are the characters up
    // to U+0020 in Windows-1252, and no other byte decodes to one.
    const char *b = bytes.data();
    const char *e = b + bytes.size();
    while (b < e && static_cast<unsigned char>(*b) <= 0x20)
        ++b;
    while (e > b && static_cast<unsigned char>(e[-1]) <= 0x20)
        --e;
    escapedBytes(b, e);
    closeCell();
}

void RowWriter::joinedCellBytes(const QByteArrayView *pieces, int count)
{
    if (m_cell >= m_cellOpen.size())
        return;
    openCell();
    // The pieces are trimmed: the joined text trimmed starts at the first piece with a byte
    // and ends at the last one, and every blank between them stays.
    int first = 0;
    int last = count - 1;
    while (first <= last && pieces[first].isEmpty())
        ++first;
    while (last > first && pieces[last].isEmpty())
        --last;
    for (int k = first; k <= last; ++k) {
        if (k > first)
            m_buffer += ' ';
        escapedBytes(pieces[k].data(), pieces[k].data() + pieces[k].size());
    }
    closeCell();
}

bool RowWriter::endRow()
{
    while (m_cell < m_cellOpen.size()) {
        openCell();
        closeCell();
    }
    m_buffer += "</tr>";
    return m_buffer.size() >= kPiece ? full() : m_ok;
}

bool RowWriter::row(const QStringList &cells)
{
    beginRow();
    while (m_cell < m_cellOpen.size()) {
        openCell();
        if (m_cell < cells.size())
            text(Text::trim(cells.at(m_cell)), true);
        closeCell();
    }
    return endRow();
}

bool Writer::finish()
{
    m_buffer += "</table></body></html>";
    if (m_ok)
        m_ok = m_sink(m_buffer.bytes());
    m_buffer.clear();
    return m_ok;
}

QByteArray bytes(const QString &sheetName, const QVector<ExportHeader> &headers,
                 const QVector<QStringList> &rows)
{
    QByteArray out;
    Writer w(sheetName, headers, [&out](const QByteArray &piece) {
        out += piece;
        return true;
    });
    for (const QStringList &r : rows)
        w.row(r);
    w.finish();
    return out;
}

QString document(const QString &sheetName, const QVector<ExportHeader> &headers,
                 const QVector<QStringList> &rows)
{
    return Cp1252::decode(bytes(sheetName, headers, rows));
}

bool write(const QString &path, const QByteArray &bytes) { return FileWrite::whole(path, bytes); }

bool write(const QString &path, const QString &sheetName, const QVector<ExportHeader> &headers,
           const std::function<bool(Writer &)> &rows)
{
    return FileWrite::streamed(path, [&](const FileWrite::Sink &sink) {
        Writer w(sheetName, headers, sink);
        return rows(w) && w.finish();
    });
}

} // namespace SpreadsheetExport
