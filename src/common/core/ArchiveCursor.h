#pragma once
// The position of a card or a document in its record file and the commands that move it: the
// four browse commands and Save (a new record is appended, a stored one overwrites itself).
// The position is the text the window shows in lblPosizione: empty for a record not yet in
// the archive, otherwise its number from 1. The cursor opens the file for one command and
// closes it; the window shows what the outcome asks (its own box kind for a failure, the
// shared texts below for the rest) and the failing file's text stays in error() for the log.
#include "common/core/Record.h"

#include <QString>

class ArchiveCursor
{
public:
    enum class Move { First, Previous, Next, Last };
    enum class Outcome {
        Loaded,   // record() holds record number()
        Stayed,   // nothing to do: already on the first or the last record
        Empty,    // the archive holds no record
        Inserted, // Save appended the record as number()
        Saved,    // Save overwrote record number()
        Failed,   // the file failed: show kArchiveMessage; error() says why
    };

    ArchiveCursor(QString path, const RecordLayout &layout);

    Outcome browse(Move how, const QString &position);
    Outcome save(const Record &rec, const QString &position);
    // Reads record `number` alone (a record chosen elsewhere).
    Outcome read(int number);

    int number() const { return m_number; }
    const Record &record() const { return m_record; }
    QString error() const { return m_error; }

    // The texts every card and document shows after Save and on an empty archive.
    static const QString kSaved;
    static const QString kInserted;
    static const QString kEmptyArchive;
    // The text of an outcome that has one (Inserted, Saved, Empty); empty otherwise.
    static QString message(Outcome outcome);

private:
    Outcome fail(const QString &why);
    QString m_path;
    Record m_record;
    int m_number = 0;
    QString m_error;
};
