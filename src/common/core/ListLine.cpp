/*
 * Turns fixed-size records into the text lines of a list, sorts such lines and feeds records to
 * callbacks. The ListLineLayout constructor resolves field names to indexes and works out the
 * longest line possible; appendTo then relies on that figure to write characters straight into the
 * string without checking room. The reading functions pass ListRecord views of a buffer, so a view
 * kept after the callback may point at other data. Work buffers belong to the calling thread,
 * which lets several threads share one layout.
 */
#include "common/core/ListLine.h"

#include "common/core/Cp1252.h"
#include "common/core/Record.h"
#include "common/core/RecordFile.h"
#include "common/core/Text.h"

#include <QHash>
#include <algorithm>
#include <numeric>
#include <vector>

QString ListRecord::text(int field, int element) const
{
    return decodeShortString(m_data + m_layout->offset(field, element), m_layout->capacity(field));
}

QString ListRecord::text(const QString &field, int element) const
{
    // The name is looked up again at each call; a loop over many records does better to resolve
    // the index once and use the other overload.
    return text(m_layout->fieldIndex(field), element);
}

ListLineLayout::ListLineLayout(const RecordLayout &layout, const QVector<LinePiece> &pieces)
    : m_layout(&layout)
{
    for (const LinePiece &p : pieces) {
        Part part{{}, p.text, p.width};
        for (const QString &name : p.fields) {
            part.fields.append(layout.fieldIndex(name));
        }
        // An estimate only: a column of width 10 adds 10, a literal of three characters adds 3,
        // and an unpadded column without separator adds 40.
        m_reserve += p.width > 0 ? p.width : int(p.text.size()) + (p.width < 0 ? 40 : 0);
        int most = 0;
        // Full capacities count here, not the width, because appendTo writes every field whole
        // before it cuts the column. Fields of 30 and 20 joined by " / " need 30 + 3 + 20 = 53
        // characters, even in a column 40 wide.
        for (int k = 0; k < part.fields.size(); ++k)
            most += layout.capacity(part.fields.at(k)) + (k > 0 ? int(p.text.size()) : 0);
        // The width wins when it is the larger, since padding fills the column up to it.
        m_longest += part.fields.isEmpty() ? int(p.text.size()) : std::max(most, p.width);
        m_parts.append(part);
    }
}

QString ListLineLayout::padded(const QString &text, int width)
{
    // With width 5, "ab" gains three blanks and "abcdefg" becomes "abcde". The width must lie
    // between 0 and 65535: the cast would turn -1 into 65535, so header() keeps unpadded columns
    // away from here.
    return LeftStr(text + QString(width, u' '), quint16(width));
}

namespace {

// The field's bytes trimmed as a decoded field is: blanks and controls off both ends.
QByteArrayView fieldBytes(const ListRecord &rec, int field)
{
    const RecordLayout &layout = rec.layout();
    // A column shows element 1 of its field. The view points into the record's own buffer; nothing
    // is copied.
    return shortStringBytes(rec.data() + layout.offset(field, 1), layout.capacity(field));
}

// (constData(), not utf16(): for a literal, utf16() makes a copy of the string in place, which
// the threads making lines at once from one layout would all do to the same string.)
char16_t *copied(const QString &text, char16_t *out)
{
    return std::copy_n(reinterpret_cast<const char16_t *>(text.constData()), text.size(), out);
}

} // namespace

QString ListLineLayout::build(const ListRecord &rec) const
{
    // built where there is room for the longest, then copied to a string of its own size
    thread_local QString scratch;
    // The string outlives the call and appendTo adds after what is there, so the previous line has
    // to go first.
    scratch.truncate(0);
    appendTo(scratch, rec);
    return QString(scratch.constData(), scratch.size());
}

void ListLineLayout::appendTo(QString &line, const ListRecord &rec) const
{
    // Room for the longest line, written in place, then cut to what was written.
    const qsizetype begin = line.size();
    line.resize(begin + m_longest);
    // Taken after the resize, which may move the characters elsewhere. Nothing may resize the
    // string again until the last write through these pointers is done.
    char16_t *const first = reinterpret_cast<char16_t *>(line.data()) + begin;
    char16_t *out = first;
    for (const Part &p : m_parts) {
        if (p.fields.isEmpty()) {
            out = copied(p.text, out);
            continue;
        }
        char16_t *const start = out;
        for (int k = 0; k < p.fields.size(); ++k) {
            // The separator is written even beside an empty field: nothing and "Rossi" joined by "
            // - " give " - Rossi".
            if (k > 0)
                out = copied(p.text, out);
            const QByteArrayView f = fieldBytes(rec, p.fields.at(k));
            Cp1252::decodeInto(out, f.data(), f.size());
            // One Windows-1252 byte becomes one UTF-16 unit, so the byte count is also the
            // distance to move on.
            out += f.size();
        }
        // padded(): cut to the width, or filled with blanks up to it
        if (p.width >= 0) {
            // With width 10, 7 characters written get 3 blanks; after 13 written, `out` steps back
            // to `end` and the surplus is overwritten by the next part or cut off at the end.
            char16_t *const end = start + p.width;
            if (out < end)
                std::fill(out, end, u' ');
            out = end;
        }
    }
    qsizetype size = out - first;
    if (m_trimmed) {
        // Text::trim of the line just built, in place
        qsizetype e = size;
        // The end is cut first, so a line of blanks alone stops with both indexes at 0 and size 0.
        // Text that was in `line` before this call is not touched.
        while (e > 0 && first[e - 1] <= 0x20)
            --e;
        qsizetype b = 0;
        while (b < e && first[b] <= 0x20)
            ++b;
        std::copy(first + b, first + e, first);
        size = e - b;
    }
    line.truncate(begin + size);
}

QString ListLineLayout::headingOf(const QString &field)
{
    // Names match exactly, case included. One that is not in the table comes back with underscores
    // turned to blanks and its letters unchanged.
    static const QHash<QString, QString> words{
        {QStringLiteral("Beneficiario"), QStringLiteral("Beneficiario")},
        {QStringLiteral("Cliente"), QStringLiteral("Cliente")},
        {QStringLiteral("Codice"), QStringLiteral("Codice")},
        {QStringLiteral("ComuneCli"), QStringLiteral("Comune")},
        {QStringLiteral("Costo"), QStringLiteral("Costo")},
        {QStringLiteral("Data"), QStringLiteral("Data")},
        {QStringLiteral("DataScade"), QStringLiteral("Scadenza")},
        {QStringLiteral("Descrizione"), QStringLiteral("Descrizione")},
        {QStringLiteral("Dettagli"), QStringLiteral("Causale")},
        {QStringLiteral("Ditta"), QStringLiteral("Ditta")},
        {QStringLiteral("Giacenza"), QStringLiteral("Giacenza")},
        {QStringLiteral("IvaCliente"), QStringLiteral("Partita IVA")},
        {QStringLiteral("Marca"), QStringLiteral("Marca")},
        {QStringLiteral("Matricola"), QStringLiteral("Matricola")},
        {QStringLiteral("Modello"), QStringLiteral("Modello")},
        {QStringLiteral("Note"), QStringLiteral("Note")},
        {QStringLiteral("NumContratto"), QStringLiteral("N. contratto")},
        {QStringLiteral("NumFatt"), QStringLiteral("Numero")},
        {QStringLiteral("NumScheda"), QStringLiteral("N. scheda")},
        {QStringLiteral("Ora"), QStringLiteral("Ora")},
        {QStringLiteral("Pagatore"), QStringLiteral("Pagatore")},
        {QStringLiteral("Prezzo"), QStringLiteral("Prezzo")},
        {QStringLiteral("Questioni"), QStringLiteral("Questioni in sospeso")},
        {QStringLiteral("Recapito"), QStringLiteral("Recapito")},
        {QStringLiteral("Riferimenti"), QStringLiteral("Riferimenti")},
        {QStringLiteral("TelCli"), QStringLiteral("Telefono")},
        {QStringLiteral("Titolare"), QStringLiteral("Titolare")},
        {QStringLiteral("TotFattura"), QStringLiteral("Totale")},
        {QStringLiteral("Valore"), QStringLiteral("Valore")},
    };
    // A field with no words of its own shows its name in lower case, never run together.
    return words.value(field, QString(field).replace(u'_', u' '));
}

QString ListLineLayout::header() const
{
    // Codice in 8 places, a one-blank literal and an unpadded Descrizione give "Codice", three
    // blanks, "Descrizione".
    QString line;
    QStringList after; // columns with no fixed place
    for (const Part &p : m_parts) {
        if (p.fields.isEmpty()) {
            // A literal leaves blanks of its own length, so that the columns after it stay in
            // line.
            if (after.isEmpty())
                line += QString(p.text.size(), u' ');
            continue;
        }
        QStringList names;
        for (const int field : p.fields)
            names << headingOf(m_layout->fields().at(field).name);
        const QString name = names.join(QStringLiteral(" / "));
        if (!after.isEmpty())
            after << name;
        else if (p.width < 0)
            after << name;
        else
            line += padded(name, p.width); // a heading never runs into the next column
    }
    line += after.join(QStringLiteral(" / "));
    while (!line.isEmpty() && line.back() == u' ')
        line.chop(1);
    return line;
}

QString ListLineLayout::build(const char *record) const
{
    // Building a line never looks at the record number, so 0 serves here.
    return build(ListRecord(*m_layout, record, 0));
}

void sortLines(QVector<NumberedLine> &lines)
{
    // The fold of each character is the one a case-insensitive comparison applies to it, so
    // comparing the folded lines gives the same order at a fraction of the cost.
    QVector<QString> folded;
    folded.reserve(lines.size());
    for (const NumberedLine &l : lines) {
        QString f(l.line.size(), Qt::Uninitialized);
        QChar *out = f.data();
        for (const QChar c : l.line)
            *out++ = c.toCaseFolded();
        folded.append(std::move(f));
    }
    // Indexes are sorted instead of lines, so each fold stays paired with its line by position.
    QVector<int> order(lines.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        // "rossi" and "Rossi" fold alike, so the exact comparison decides and puts "Rossi" first.
        // The number settles identical lines, as std::sort does not keep their order by itself.
        if (const int c = QStringView(folded.at(a)).compare(folded.at(b)))
            return c < 0;
        if (const int c = lines.at(a).line.compare(lines.at(b).line))
            return c < 0;
        return lines.at(a).number < lines.at(b).number;
    });
    QVector<NumberedLine> sorted;
    sorted.reserve(lines.size());
    for (const int k : order)
        sorted.append(std::move(lines[k]));
    lines = std::move(sorted);
}

void forEachRecordIn(const QByteArray &records, const RecordLayout &layout,
                     const std::function<void(const ListRecord &)> &visit)
{
    const int size = layout.size();
    // The division drops an incomplete record at the end: 250 bytes of 100-byte records give 2.
    const int count = int(records.size() / size);
    for (int k = 0; k < count; ++k)
        visit(ListRecord(layout, records.constData() + qsizetype(k) * size, k + 1));
}

bool readArchive(const QString &path, const RecordLayout &layout, QByteArray &out)
{
    RecordFile file(path, layout);
    if (!file.open() || !file.readAll(out))
        return false;
    file.close();
    return true;
}

bool forEachRecordIn(const RecordFile &file, qint64 first, qint64 last,
                     const std::function<void(const ListRecord &)> &visit)
{
    const RecordLayout &layout = file.layout();
    const qint64 size = layout.size();
    // About 160 KB a block: it stays in the processor's cache while its records are looked at.
    const qint64 perBlock = std::max<qint64>(1, (160 * 1024) / size);
    // Kept between calls to save allocations. `visit` must not call this function again on the
    // same thread, as that would overwrite the block being walked.
    thread_local std::vector<char> buffer;
    buffer.resize(size_t(perBlock * size));
    for (qint64 from = first; from < last; from += perBlock) {
        // The last block may be short: at 163 records a block, [0, 400) is read as 163, 163 and
        // 74.
        const qint64 n = std::min(perBlock, last - from);
        // readRange counts records from 1, `from` counts from 0. On failure the records of earlier
        // blocks have already been visited.
        if (!file.readRange(int(from + 1), int(n), buffer.data()))
            return false;
        for (qint64 k = 0; k < n; ++k)
            visit(ListRecord(layout, buffer.data() + k * size, int(from + k + 1)));
    }
    return true;
}

bool forEachRecord(const QString &path, const RecordLayout &layout,
                   const std::function<void(const ListRecord &)> &visit)
{
    RecordFile file(path, layout);
    if (!file.open())
        return false;
    const int size = layout.size();
    // Counts on across blocks, since `k` starts again at 0 in each.
    int number = 0;
    return file.readBlocks([&](const char *records, int count) {
        for (int k = 0; k < count; ++k)
            visit(ListRecord(layout, records + qsizetype(k) * size, ++number));
    });
}
