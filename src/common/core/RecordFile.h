#pragma once
// A file of fixed-size records with no header: record k (from 1) starts at (k-1) x size.
// Opened for one command and closed at its end; an existing file is never emptied.
// Every write is on the disk before it is reported done. An overwrite first keeps the old
// record in a journal beside the archive ("<archive>.jnl"), so a write cut short by a power
// cut is undone at the next open and the archive always holds whole records.
#include "common/core/Record.h"

#include <QFile>
#include <QString>
#include <functional>

class RecordFile
{
public:
    RecordFile(QString path, const RecordLayout &layout);
    ~RecordFile();

    // Opens for reading and writing, creating an empty owner-only file only when none exists;
    // puts back the record of an overwrite that a crash left unfinished.
    bool open();
    void close();
    bool isOpen() const { return m_file.isOpen(); }
    // Whole records only; a trailing fragment is ignored.
    int count() const;
    // Reads record number (1-based) into rec.
    bool read(int number, Record &rec);
    // Writes rec at number (1-based); number == count() + 1 appends. A write cut short at
    // the end of the file is taken back.
    bool write(int number, const Record &rec);
    // Appends rec and returns its number, or 0 on failure. The count and the write hold a
    // lock on the file, so appends from several processes all land.
    int append(const Record &rec);
    // Every whole record in one sequential read.
    bool readAll(QByteArray &out);
    // Every whole record mapped into memory, read only, valid until the file closes; null
    // (bytes 0) for a file with no record or one the system cannot map.
    const char *mapAll(qint64 &bytes);
    // Every whole record, in file order, read sequentially through one small buffer and handed
    // on a block at a time (`count` records at `records`): the archive is never held whole,
    // and the buffer stays in the processor's cache. Cheaper than mapping a large file.
    bool readBlocks(const std::function<void(const char *records, int count)> &visit);
    // Records first to first + count - 1 (1-based) into `out` (count x size bytes) of a file
    // already open. The file's position is neither used nor moved: several threads may read
    // ranges of one open file at once, each into an `out` of its own, as long as no thread opens,
    // closes or writes the file meanwhile. False, with nothing else changed, for a range past the
    // end or a failed read.
    bool readRange(int first, int count, char *out) const;
    // Whether readRange works on this system (one that reads a part of a file without using
    // its position: UNIX); elsewhere it reads nothing.
    static constexpr bool readsInParts()
    {
#ifdef Q_OS_UNIX
        return true;
#else
        return false;
#endif
    }

    const QString &path() const { return m_path; }
    QString errorString() const { return m_error; }
    const RecordLayout &layout() const { return *m_layout; }
    // The journal of the archive at path.
    static QString journalPath(const QString &path);

private:
    bool fail(const QString &what);
    bool create();
    bool writeLocked(int number, const Record &rec);
    bool overwriteLocked(qint64 at, const QByteArray &bytes);
    bool recoverLocked();
    QString m_path;
    const RecordLayout *m_layout;
    QFile m_file;
    QString m_error;
};

// The warning a card, editor, search or import window shows when its archive fails.
extern const QString kArchiveMessage;
