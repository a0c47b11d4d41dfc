#pragma once
// A file of fixed-size records with no header: record k (from 1) starts at (k-1) x size.
// Opened for one command and closed at its end; an existing file is never emptied.
#include "common/Record.h"

#include <QFile>
#include <QString>

class RecordFile
{
public:
    RecordFile(QString path, const RecordLayout &layout);
    ~RecordFile();

    // Opens for reading and writing, creating an empty file only when none exists.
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

    const QString &path() const { return m_path; }
    QString errorString() const { return m_error; }
    const RecordLayout &layout() const { return *m_layout; }

private:
    bool fail(const QString &what);
    bool writeLocked(int number, const Record &rec);
    QString m_path;
    const RecordLayout *m_layout;
    QFile m_file;
    QString m_error;
};

// The warning a card, editor, search or import window shows when its archive fails.
extern const QString kArchiveMessage;
