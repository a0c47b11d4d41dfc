#pragma once
// The spreadsheet export file: an HTML table behind the spreadsheet program's XML header,
// written as one line in Windows-1252 (the character set the header declares). Cell texts are
// escaped, so a field holding "<", ">" or "&" comes out as typed. Every text cell is marked as
// text for the spreadsheet programs that read "sdnum", so VAT numbers, postal codes and phone
// numbers keep their leading zeros; number cells (amounts) stay numbers.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <algorithm>
#include <cstring>
#include <functional>

struct ExportHeader {
    QString text;
    int width;               // the header cell's width attribute
    bool alignRight = false; // data cells of this column align right (amounts)
    bool number = false;     // data cells hold numbers to calculate with: not marked as text

    ExportHeader(QString text, int width, bool alignRight = false)
        : text(std::move(text)), width(width), alignRight(alignRight), number(alignRight)
    {
    }
    ExportHeader(QString text, int width, bool alignRight, bool number)
        : text(std::move(text)), width(width), alignRight(alignRight), number(number)
    {
    }
};

namespace SpreadsheetExport {
// "&", "<" and ">" as entities.
QString escape(const QString &text);

// The rows of the file in Windows-1252, gathered in memory: every row holds one cell per
// header (missing cells are empty) and each cell is trimmed and escaped. The file's Writer is
// one; a writer of rows alone makes a run of rows whose bytes go into the file whole, in their
// place (Writer::rowBytes), so that runs of rows can be made side by side.
// A RowWriter belongs to one thread: each of the export's worker threads makes its rows with a
// writer of its own (writeChunks), reading only the headers and its own records; no writer is
// shared between threads.
class RowWriter
{
public:
    explicit RowWriter(const QVector<ExportHeader> &headers);
    virtual ~RowWriter() = default;
    RowWriter(const RowWriter &) = delete;
    RowWriter &operator=(const RowWriter &) = delete;

    bool row(const QStringList &cells);
    // The same row built cell by cell from Windows-1252 bytes, as the record files hold them:
    // each cell is trimmed and escaped as row() does with a text, without decoding it.
    // Cells not given are empty.
    void beginRow();
    void cellBytes(QByteArrayView bytes);
    // One cell of several pieces, each already trimmed, joined by one blank: the cell of the
    // joined text, trimmed (empty pieces at either end leave no blank behind).
    void joinedCellBytes(const QByteArrayView *pieces, int count);
    // False once the writing has stopped (the file's writer could not hand its bytes on).
    bool endRow();

    // The bytes of the rows written so far; the writer starts again with none.
    QByteArray takeBytes();
    // Bytes taken earlier and no longer needed: their memory holds the next rows.
    void reuse(QByteArray &&spent);

protected:
    // The bytes gathered before they are handed on: an append is a copy and nothing more.
    // There is always some room to spare past the bytes gathered, so that the fast copy of a
    // cell can look at whole blocks of bytes.
    class Buffer
    {
    public:
        static constexpr qsizetype kSlack = 64;
        // Room for n more bytes (and the slack), and where they go.
        char *room(qsizetype n)
        {
            if (m_used + n + kSlack > m_bytes.size())
                m_bytes.resize(std::max(m_bytes.size() * 2, m_used + n + kSlack + 4096));
            return m_bytes.data() + m_used;
        }
        // n bytes written at room() are gathered.
        void advance(qsizetype n) { m_used += n; }
        void append(const char *s, qsizetype n)
        {
            std::memcpy(room(n), s, size_t(n));
            m_used += n;
        }
        Buffer &operator+=(const char *s)
        {
            append(s, qsizetype(std::strlen(s)));
            return *this;
        }
        Buffer &operator+=(char c)
        {
            append(&c, 1);
            return *this;
        }
        Buffer &operator+=(const QByteArray &b)
        {
            append(b.constData(), b.size());
            return *this;
        }
        qsizetype size() const { return m_used; }
        void clear() { m_used = 0; }
        void reserve(qsizetype n) { m_bytes.resize(n + kSlack); }
        // The bytes gathered, without a copy: valid until the next append.
        QByteArray bytes() const { return QByteArray::fromRawData(m_bytes.constData(), m_used); }
        // The bytes gathered, handed over with their memory; the buffer is then empty.
        QByteArray take()
        {
            QByteArray out = std::move(m_bytes);
            out.resize(m_used);
            m_bytes = QByteArray();
            m_used = 0;
            return out;
        }
        // Memory to gather into, from bytes taken earlier.
        void adopt(QByteArray &&spent)
        {
            if (spent.capacity() <= m_bytes.size())
                return;
            spent.resize(spent.capacity());
            m_bytes = std::move(spent);
            m_used = 0;
        }

    private:
        QByteArray m_bytes;
        qsizetype m_used = 0;
    };

    // The buffer holds a piece's worth of bytes: the file's writer hands them on. False stops
    // the writing.
    virtual bool full() { return true; }
    // The text in Windows-1252, escaped where asked.
    void text(QStringView s, bool escaped);

    Buffer m_buffer;
    bool m_ok = true;

private:
    void openCell();
    void closeCell();
    void escapedBytes(const char *b, const char *e);

    QVector<QByteArray> m_cellOpen; // the opening tag of each column's data cells
    int m_cell = 0;                 // the next cell of the row
};

// Writes the file piece by piece in Windows-1252: the head, then each row as it comes, then the
// end, handing the bytes to `sink` in large pieces.
class Writer : public RowWriter
{
public:
    // Takes the next piece of the file; false stops the writing.
    using Sink = std::function<bool(const QByteArray &piece)>;
    Writer(const QString &sheetName, const QVector<ExportHeader> &headers, Sink sink);

    // Rows made by a RowWriter of the same headers, whole, as the next rows of the file.
    bool rowBytes(QByteArrayView rows);
    // The end of the file, and the last piece handed on.
    bool finish();

private:
    bool full() override;

    Sink m_sink;
};

// The whole file's bytes.
QByteArray bytes(const QString &sheetName, const QVector<ExportHeader> &headers,
                 const QVector<QStringList> &rows);
// The whole file text (bytes() decoded).
QString document(const QString &sheetName, const QVector<ExportHeader> &headers,
                 const QVector<QStringList> &rows);
// Writes (replacing) the file; false when it cannot be created or written completely.
bool write(const QString &path, const QByteArray &bytes);
// Writes (replacing) the file with the rows `rows` hands to its writer, one at a time; false,
// with an earlier file left as it was, when it cannot be created or written completely.
bool write(const QString &path, const QString &sheetName, const QVector<ExportHeader> &headers,
           const std::function<bool(Writer &)> &rows);

extern const QString kFirstQuestion;  // asked before writing
extern const QString kDoneQuestion;   // asked after writing: open the file?
extern const QString kFailureMessage; // the file could not be written
} // namespace SpreadsheetExport
