#pragma once
// The fixed-width text line that stands for one record in a list window. A line layout is a
// sequence of padded columns, literal separators and, last, one unpadded column; the same
// layout builds the lines shown, printed and searched.
#include "common/core/RecordLayout.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class RecordFile;

// A read-only view of one record inside a buffer read by RecordFile::readAll: decodes only the
// fields asked for.
class ListRecord
{
public:
    ListRecord(const RecordLayout &layout, const char *data, int number)
        : m_layout(&layout), m_data(data), m_number(number)
    {
    }
    // The field's trimmed text.
    QString text(int field, int element = 1) const;
    QString text(const QString &field, int element = 1) const;
    // 1-based position of the record in its file.
    int number() const { return m_number; }
    const char *data() const { return m_data; }
    const RecordLayout &layout() const { return *m_layout; }

private:
    const RecordLayout *m_layout;
    const char *m_data;
    int m_number;
};

// One piece of a line: a column of one or more fields (joined by a separator) padded and cut
// to a width, a literal, or the unpadded last column (width < 0).
struct LinePiece {
    QStringList fields;
    QString text; // the literal, or the separator of joined fields
    int width = -1;

    static LinePiece column(const QString &field, int width) { return {{field}, {}, width}; }
    // Several fields, each trimmed, joined by `separator`, then padded and cut as one column.
    static LinePiece joined(const QStringList &fields, const QString &separator, int width)
    {
        return {fields, separator, width};
    }
    static LinePiece literal(const QString &text) { return {{}, text, 0}; }
    static LinePiece tail(const QString &field) { return {{field}, {}, -1}; }
};

class ListLineLayout
{
public:
    ListLineLayout() = default;
    // Field names are resolved once against the layout; an unknown name is a programming error.
    ListLineLayout(const RecordLayout &layout, const QVector<LinePiece> &pieces);

    QString build(const ListRecord &rec) const;
    // Appends the record's line at the end of `out`, as build() would return it. Runs on
    // several threads at once, each with an `out` of its own (a list or a search made in
    // parts): it reads the layout and the record only.
    void appendTo(QString &out, const ListRecord &rec) const;
    // Lines of a trimmed layout lose their blanks at both ends (a line whose last column is
    // empty ends with its separator's last visible character).
    ListLineLayout &trimmed()
    {
        m_trimmed = true;
        return *this;
    }
    QString build(const char *record) const;
    // The heading over the lines: each column's name in words, starting where the column
    // starts, so that it lines up with the lines in a fixed-width font. Columns after the
    // first unpadded one have no fixed place; their names follow it.
    QString header() const;
    // The words that name a field's column ("TelCli": "Telefono").
    static QString headingOf(const QString &field);
    const RecordLayout *recordLayout() const { return m_layout; }
    // The usual length of a line of this layout, what a block of lines is reserved by.
    int usual() const { return m_reserve; }

    // The text followed by `width` blanks, cut to its first `width` characters.
    static QString padded(const QString &text, int width);

private:
    struct Part {
        QVector<int> fields; // field indexes; empty for a literal
        QString text;
        int width;
    };
    const RecordLayout *m_layout = nullptr;
    QVector<Part> m_parts;
    int m_reserve = 0; // the usual length of a line
    int m_longest = 0; // the most characters a line can have before it is trimmed
    bool m_trimmed = false;
};

// A list line with the number of the record it was built from.
struct NumberedLine {
    QString line;
    int number;
};
// The order of a sorted list: case-insensitive, equal texts by case, then by record number.
// Each line is case-folded once, not at every comparison.
void sortLines(QVector<NumberedLine> &lines);

// Hands each whole record of a buffer of `layout` records to `visit`, in order, numbered
// from 1.
void forEachRecordIn(const QByteArray &records, const RecordLayout &layout,
                     const std::function<void(const ListRecord &)> &visit);

// Every whole record of the archive in one sequential read (a missing file is created empty);
// false when it can be neither opened nor read.
bool readArchive(const QString &path, const RecordLayout &layout, QByteArray &out);

// Hands records [first, last) of an open archive (counted from 0), in file order, to `visit`,
// read a block at a time into a buffer of the calling thread's own: several threads may each
// read a part of one file so at once (the file open before and closed after, by one thread).
// `visit` runs on the calling thread and may touch only what that thread's part owns. False
// when a block cannot be read, or where the system cannot read a part of a file apart (see
// RecordFile::readsInParts).
bool forEachRecordIn(const RecordFile &file, qint64 first, qint64 last,
                     const std::function<void(const ListRecord &)> &visit);

// Reads the archive block by block (RecordFile::readBlocks) and hands each record, in file
// order, to `visit`. False when the file can be neither opened (a missing one is created) nor read.
bool forEachRecord(const QString &path, const RecordLayout &layout,
                   const std::function<void(const ListRecord &)> &visit);
