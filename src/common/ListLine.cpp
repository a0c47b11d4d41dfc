/*
 * Turns the fixed-size records of an archive into lines for a list. The archive is read whole into
 * memory, walked as views numbered from 1, and each view is built into a line by a layout whose
 * parts also give the matching header. Views point into the loaded bytes, so they last no longer
 * than that buffer.
 */
#include "common/ListLine.h"

#include "common/Record.h"
#include "common/RecordFile.h"
#include "common/Text.h"

#include <algorithm>

QString ListRecord::text(int field, int element) const
{
    return decodeShortString(m_data + m_layout->offset(field, element), m_layout->capacity(field));
}

QString ListRecord::text(const QString &field, int element) const
{
    return text(m_layout->fieldIndex(field), element);
}

ListLineLayout::ListLineLayout(const RecordLayout &layout, const QVector<LinePiece> &pieces)
    : m_layout(&layout)
{
    // Names are turned into field indexes once here, so building a line looks up no name.
    for (const LinePiece &p : pieces) {
        Part part{{}, p.text, p.width};
        for (const QString &name : p.fields) {
            part.fields.append(layout.fieldIndex(name));
        }
        m_parts.append(part);
    }
}

QString ListLineLayout::padded(const QString &text, int width)
{
    // Blanks are added before the cut, so a short text has enough characters to take: at width 5,
    // "AB" becomes "AB" and three blanks, "ABCDEFG" becomes "ABCDE".
    return LeftStr(text + QString(width, u' '), quint16(width));
}

QString ListLineLayout::build(const ListRecord &rec) const
{
    QString line;
    for (const Part &p : m_parts) {
        // Without fields the part's text is printed as it stands; with fields it is the separator
        // between their values.
        if (p.fields.isEmpty()) {
            line += p.text;
            continue;
        }
        QString value;
        for (int k = 0; k < p.fields.size(); ++k) {
            if (k > 0)
                value += p.text;
            value += rec.text(p.fields.at(k));
        }
        line += p.width < 0 ? value : padded(value, p.width);
    }
    return m_trimmed ? Text::trim(line) : line;
}

QString ListLineLayout::header() const
{
    QString line;
    for (const Part &p : m_parts) {
        if (p.fields.isEmpty()) {
            // Fixed text becomes as many blanks, which keeps the later headings over their
            // columns.
            line += QString(p.text.size(), u' ');
            continue;
        }
        QStringList names;
        for (const int field : p.fields)
            names << m_layout->fields().at(field).name;
        const QString name = names.join(QStringLiteral(", ")).replace(u'_', u' ');
        // a heading never runs into the next column
        line += p.width < 0 ? name : padded(name, p.width);
    }
    return line;
}

QString ListLineLayout::build(const char *record) const
{
    return build(ListRecord(*m_layout, record, 0));
}

void sortLines(QVector<NumberedLine> &lines)
{
    std::sort(lines.begin(), lines.end(), [](const NumberedLine &a, const NumberedLine &b) {
        // Case is ignored first, so "Rossi" and "rossi" stay together; exact text and then the
        // number break ties, because std::sort keeps no order among equals.
        if (const int c = a.line.compare(b.line, Qt::CaseInsensitive))
            return c < 0;
        if (const int c = a.line.compare(b.line))
            return c < 0;
        return a.number < b.number;
    });
}

void forEachRecordIn(const QByteArray &records, const RecordLayout &layout,
                     const std::function<void(const ListRecord &)> &visit)
{
    const int size = layout.size();
    // A trailing fragment is dropped: 250 bytes at size 100 give 2 records.
    const int count = int(records.size() / size);
    for (int k = 0; k < count; ++k)
        visit(ListRecord(layout, records.constData() + qsizetype(k) * size, k + 1));
}

bool readArchive(const QString &path, const RecordLayout &layout, QByteArray &out)
{
    // Opening creates a missing archive, which then reads as empty and counts as success.
    RecordFile file(path, layout);
    if (!file.open() || !file.readAll(out))
        return false;
    file.close();
    return true;
}

bool forEachRecord(const QString &path, const RecordLayout &layout,
                   const std::function<void(const ListRecord &)> &visit)
{
    QByteArray all;
    if (!readArchive(path, layout, all))
        return false;
    // The file is closed by now, so visit may open the same archive.
    forEachRecordIn(all, layout, visit);
    return true;
}
