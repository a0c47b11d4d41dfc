#pragma once
// A file of fixed-size records with no header: record k (from 1) starts at (k-1) x size.
// Opened for one command and closed at its end; an existing file is never emptied. The name is
// never followed as a link, and a file that has another name too is not written (see open()).
//
// Every write is on the disk before it is reported done, and a write that a power cut leaves
// unfinished is taken back at the next open, so the archive always holds whole records and
// only those of saves reported done (or of the save cut short, whole). Each write, an
// overwrite or an append, first puts a journal beside the archive ("<archive>.jnl", see
// RecordJournal.h): the archive's name, the write's offset (an append: the old length), the
// old record (an overwrite) and the new one. The steps of a save, and what a crash at each
// leaves for the next open:
//
//   crash point                    | on the disk                  | the next open
//   -------------------------------+------------------------------+-----------------------------
//   before the journal is written  | archive as before, no journal| nothing to do: old state
//   journal written, not synced    | archive as before; journal   | journal cut short, zeroed or
//                                  | missing, partial or zeros    | absent: dropped; old state
//   journal synced                 | archive as before, journal   | bytes in place are the old
//                                  | whole                        | record / old length: journal
//                                  |                              | dropped, nothing written
//   record written, not synced     | record any mix of old and new| old record put back / cut
//                                  | pages; an append's pages may | to the old length (synced),
//                                  | read as zeros or be missing  | journal removed: old state
//   record synced                  | new record whole, journal    | the same (the save was never
//                                  | whole                        | reported): old state
//   journal removed, folder not    | new record; the journal may  | as above when it is back:
//   yet synced                     | be back whole                | old state
//   journal removed, folder synced | new record, no journal       | nothing to do: new state;
//                                  |                              | the save is reported done
//
// A step that fails with an error (a full disk, a size limit, a disk error) instead of a crash
// fails the save, and the archive is left as the failure tells: as before the save.
//
//   failing step                   | before the failure is told   | after a restart
//   -------------------------------+------------------------------+-----------------------------
//   an append's cut of a fragment  | nothing more: the archive's  | old state (the fragment
//   or its sync                    | whole records are untouched  | is no record)
//   the journal's write or sync,   | journal removed; the archive | old state
//   its folder's open or sync      | was not touched              |
//   the record's write or sync     | old record put back / cut to | old state; if taking back
//                                  | the old length, synced;      | failed, the journal (whole,
//                                  | journal removed              | synced) takes it back
//   the folder's open before the   | the journal, still there     | the same: old state
//   journal's removal, or the      | whole and synced, as in the  |
//   removal (the name still there) | row above: removed only after|
//   the folder's sync after the    | journal written again, then  | the same: old state
//   removal (the name gone)        | as the row above             |
//
// So a second Salva after a failure stores the record once: the journal of a write that could
// not be taken back at once is applied at that Salva's open. No step of a failed save removes
// a journal that could still take its write back. A folder that cannot be opened for its sync
// (a disk error, no descriptor left) is a failed sync, never one skipped; it is opened before
// the journal is made or removed, so that it stops the change rather than leave it unsynced.
// A journal is written again only once its name is gone, up to three times while that fails;
// the part of one that failed is cleared by the next try, not with a folder sync that would
// make the first one's going sure. One written again whole that the disk will not sync stays,
// for the next open to apply (an overwrite is not written over again before that, an append
// is cut back at once). Should the journal not be written again at all, an append is cut back
// all the same (a cut leaves no part of a record), while an overwrite is left whole rather
// than written without a journal: its save is reported done once the journal is gone for
// sure, failed otherwise.
//
// A journal found at the open is applied only when it names this archive and the bytes in
// place are its write, whole or in part; otherwise it is dropped and the archive left as it is.
// One that the system fails to read (a disk error, no descriptor left), or whose bytes in
// place it fails to read, is never dropped unread: the open fails, and the journal stays for
// an open that can read it; a file the program has no right to read is none it wrote, and is
// dropped. Anything else under the journal's name is never opened nor followed: a link (its target
// untouched), a FIFO, an empty folder are removed; a folder with something in it is moved
// aside, whole, to the first free name among "<archive>.jnl.1" to "<archive>.jnl.99"
// ("2031.fat.jnl.1"), and the save goes on. A name that cannot be freed fails the open, its
// path in errorString().
#include "common/core/Record.h"

#include <QFile>
#include <QString>
#include <functional>

struct RecordJournal;

class RecordFile
{
public:
    RecordFile(QString path, const RecordLayout &layout);
    ~RecordFile();

    // Opens for reading and writing, creating an empty owner-only file only when none exists;
    // takes back a write that a crash left unfinished. A name that is a link, or a file with
    // another name as well, fails (nothing is created, nothing written).
    bool open();
    void close();
    bool isOpen() const { return m_file.isOpen(); }
    // Whole records only; a trailing fragment is ignored.
    int count() const;
    // Reads record number (1-based) into rec.
    bool read(int number, Record &rec);
    // Writes rec at number (1-based); number == count() + 1 appends. A write that fails is
    // taken back at once (or, failing that, at the next open).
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
    int openName();
    bool writeLocked(int number, const Record &rec);
    bool recoverLocked();
    // How far a journal written got: no file made; a file made but not all of it written; all
    // of it written, not sure to be on the disk; on the disk with its folder entry.
    enum class Journal { None, Part, Whole, OnDisk };
    Journal putJournal(const RecordJournal &journal);
    bool writeJournal(const RecordJournal &journal);
    bool dropJournal();
    bool clearJournalName();
    bool takeBackCommitted(const RecordJournal &journal);
    void takeBack(const RecordJournal &journal);
    bool undo(const RecordJournal &journal);
    // How many times a journal is written again, while that fails, to take a write back.
    static constexpr int kJournalRewrites = 3;
    // The names a folder under the journal's name may be moved aside to: "<journal>.1" on.
    static constexpr int kAsideNames = 99;
    // The archive's name as its journal gives it.
    QByteArray journalName() const;
    QString m_path;
    const RecordLayout *m_layout;
    QFile m_file;
    QString m_error;
};

// The warning a card, editor, search or import window shows when its archive fails.
extern const QString kArchiveMessage;
