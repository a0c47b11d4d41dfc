#pragma once
// The journal of one write to a record file ("<archive>.jnl"): what the write is about to
// change, on the disk before the archive is touched, so that the next open can take back a
// write that a crash left unfinished (see RecordFile.h for when it is written, applied and
// dropped).
//
// A journal names its archive by the archive's file name ("2026.fat"), not by the folder it is
// in nor by device and inode: a power cut means a restart, after which a removable disk may be
// another device, and a folder may have been copied or moved to be rescued; the name is what
// all of that keeps. A journal beside another archive (a quotes journal copied beside the
// invoices) names another file and is never applied. It also names the write it covers, whole,
// so that it is applied only over the bytes that write leaves: an archive restored from a
// backup, or written since by an older copy of the program, holds other bytes and keeps them.
#include <QByteArray>
#include <optional>

struct RecordJournal {
    enum class Kind : char { Overwrite = 'O', Append = 'A' };
    Kind kind = Kind::Overwrite;
    QByteArray archiveName; // the archive's file name, as on the disk
    qint64 at = 0;          // overwrite: the record's offset; append: the archive's old length
    QByteArray oldRecord;   // the record overwritten (an overwrite only)
    QByteArray newRecord;   // the record written

    // "QVJ2", the kind ('O' or 'A'), a zero byte, the name's length (2 bytes), the record size
    // (4 bytes), `at` (8 bytes), all little-endian; the name, the old record (an overwrite
    // only), the new record, then a 64-bit FNV-1a sum of all that.
    QByteArray bytes() const;
    // The journal these bytes are for the archive `name` with records of `size` bytes; nothing
    // for a journal cut short or zeroed (never complete, so the archive was never touched), one
    // of another archive or record size, or one of an older format (which names neither its
    // archive nor its write: the bytes in place cannot tell it applies).
    static std::optional<RecordJournal> parse(const QByteArray &bytes, const QByteArray &name,
                                              int size);
    // More than the bytes of any journal for records of `size` bytes: what is read of one.
    static qsizetype readLimit(int size);

    // Whether the write was begun and must be taken back, given the bytes in place: for an
    // overwrite the record at `at` (empty when the archive no longer reaches it), for an append
    // everything past `at`. An overwrite is taken back when every byte is the old record's or
    // the new record's and not all are the old one's (then there is nothing to put back); an
    // append when something lies past the old length and every byte of it is the new record's
    // or zero (pages the system had not yet written read as zeros).
    bool begun(const QByteArray &inPlace) const;
};
