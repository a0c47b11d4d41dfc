#include "common/core/RecordFile.h"

#include "common/core/FileWrite.h"
#include "common/core/RecordJournal.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
using FileWrite::transferAll;

// Up to `size` bytes from offset `at` of fd: fewer at the end of the file, or where a read
// failed (then *error, when given, is set to the system's error).
QByteArray readAt(int fd, qint64 at, qint64 size, int *error = nullptr)
{
    QByteArray out(size, '\0');
    out.truncate(transferAll(size, [&](qint64 done, qint64 left) {
        const ssize_t n = ::pread(fd, out.data() + done, size_t(left), off_t(at + done));
        if (n < 0 && errno != EINTR && error)
            *error = errno;
        return n;
    }));
    return out;
}

QString systemError(const QString &what)
{
    return what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

// Gives the name `from` the name `to` only while nothing has the name `to`: nothing is ever
// replaced (a rename would replace an empty folder). False, errno telling why, otherwise.
bool renameToFree(const QByteArray &from, const QByteArray &to)
{
#ifdef Q_OS_LINUX
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system without the flag: the name is checked first, as close to the rename as can
    // be.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    struct stat st {
    };
    if (::lstat(to.constData(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return errno == ENOENT && ::rename(from.constData(), to.constData()) == 0;
}
#endif

// Holds an exclusive lock on an open file for one read-count-write, so that another process
// appending to the same archive waits instead of writing over the same record.
class WriteLock
{
public:
    explicit WriteLock(QFile &file) : m_fd(file.handle())
    {
#ifdef Q_OS_UNIX
        while (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
        }
#endif
    }
    ~WriteLock()
    {
#ifdef Q_OS_UNIX
        if (m_fd >= 0)
            ::flock(m_fd, LOCK_UN);
#endif
    }
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;

private:
    int m_fd;
};

} // namespace

const QString kArchiveMessage =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                   "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                   "installazione del programma.");

RecordFile::RecordFile(QString path, const RecordLayout &layout)
    : m_path(std::move(path)), m_layout(&layout), m_file(m_path)
{
}

RecordFile::~RecordFile() { close(); }

bool RecordFile::fail(const QString &what)
{
    m_error = what + QStringLiteral(": ") + m_file.errorString();
    return false;
}

QString RecordFile::journalPath(const QString &path) { return path + QStringLiteral(".jnl"); }

// The archive's name is opened without following a link. A link is refused, wherever it
// points (even nowhere: nothing is created at its target); so is a file that has another name
// as well (a hard link), whose other name would be written through: the command fails with
// its archive message and both names are left as they are. A missing archive is created
// owner-only, and its folder entry is put on the disk with it. The open descriptor, or -1.
int RecordFile::openName()
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(m_path);
    // A few rounds: the name may be made or removed by another copy between the checks.
    for (int round = 0; round < 5; ++round) {
        struct stat st {
        };
        if (::lstat(name.constData(), &st) != 0) {
            if (errno != ENOENT) {
                m_error = systemError(QStringLiteral("apertura"));
                return -1;
            }
            // A folder that cannot be synced gets no archive that a power cut may take away.
            FileWrite::Folder folder(m_path);
            if (!folder.isOpen()) {
                m_error = systemError(QStringLiteral("creazione"));
                return -1;
            }
            const int fd =
                ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                       FileWrite::kOwnerOnly);
            if (fd < 0 && errno == EEXIST)
                continue;
            if (fd < 0) {
                m_error = systemError(QStringLiteral("creazione"));
                return -1;
            }
            // The umask may only have taken rights away: the owner's rights are made exact.
            if (::fchmod(fd, FileWrite::kOwnerOnly) != 0 || !folder.sync()) {
                m_error = systemError(QStringLiteral("creazione"));
                ::close(fd);
                return -1;
            }
            return fd;
        }
        if (S_ISLNK(st.st_mode)) {
            m_error = QStringLiteral("collegamento simbolico");
            return -1;
        }
        const int fd = ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 && (errno == ENOENT || errno == ELOOP))
            continue;
        if (fd < 0) {
            m_error = systemError(QStringLiteral("apertura"));
            return -1;
        }
        struct stat own {
        };
        if (::fstat(fd, &own) != 0 || !S_ISREG(own.st_mode) || own.st_nlink != 1) {
            m_error = S_ISREG(own.st_mode) ? QStringLiteral("archivio con più nomi")
                                           : QStringLiteral("non è un file");
            ::close(fd);
            return -1;
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return fd;
    }
    m_error = QStringLiteral("apertura");
#endif
    return -1;
}

bool RecordFile::open()
{
    if (m_file.isOpen())
        return true;
    if (m_path.isEmpty()) {
        m_error = QStringLiteral("percorso vuoto");
        return false;
    }
    // ReadWrite never truncates an existing file. Unbuffered: a write goes to the system at
    // once, so its failure is known at once and nothing is left pending to be written later
    // at close.
#ifdef Q_OS_UNIX
    const int fd = openName();
    if (fd < 0)
        return false;
    if (!m_file.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered,
                     QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(QStringLiteral("apertura"));
    }
#else
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return fail(QStringLiteral("apertura"));
#endif
    WriteLock lock(m_file);
    if (!recoverLocked()) {
        m_file.close();
        return false;
    }
    return true;
}

QByteArray RecordFile::journalName() const
{
    return QFile::encodeName(QFileInfo(m_path).fileName());
}

// A write that a crash left unfinished is taken back: the old record goes back in place, or
// the archive is cut back to its old length, so the archive shows what it held before that
// save. Only a journal of this archive and a write whose bytes are in place is applied; any
// other is dropped with the archive untouched. Anything but a regular file under the
// journal's name (a folder, a FIFO, a link) is none of ours: cleared without being opened or
// followed (see clearJournalName()), so that it stops no later save; a name that cannot be
// cleared fails the open. So does a journal, or the bytes it covers, that the system fails
// to read (a disk error, no descriptor to be had): the journal stays for a later open, since
// dropping it unread could leave a write that was never reported done (see writeLocked()). A
// file the program has no right to read is none it wrote, and is dropped.
bool RecordFile::recoverLocked()
{
#ifdef Q_OS_UNIX
    const QString jpath = journalPath(m_path);
    const QByteArray jname = QFile::encodeName(jpath);
    struct stat st {
    };
    if (::lstat(jname.constData(), &st) != 0)
        return true;
    if (!S_ISREG(st.st_mode))
        return clearJournalName();
    // Only read, never written: a journal that is another name of a file elsewhere leaves
    // that file as it was.
    const int size = m_layout->size();
    const int fd = ::open(jname.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    int unread = 0; // the error that kept the journal from being read
    if (fd < 0 && errno != ENOENT && errno != ELOOP && errno != EACCES && errno != EPERM)
        unread = errno;
    std::optional<RecordJournal> journal;
    if (fd >= 0) {
        struct stat own {
        };
        if (::fstat(fd, &own) != 0)
            unread = errno;
        else if (S_ISREG(own.st_mode))
            journal = RecordJournal::parse(readAt(fd, 0, RecordJournal::readLimit(size), &unread),
                                           journalName(), size);
        ::close(fd);
    }
    const bool overwrite = journal && journal->kind == RecordJournal::Kind::Overwrite;
    QByteArray inPlace;
    if (journal && unread == 0)
        inPlace = readAt(m_file.handle(), journal->at, overwrite ? size : size + 1, &unread);
    if (unread != 0) {
        errno = unread;
        m_error = systemError(QStringLiteral("giornale: lettura di ") + jpath);
        return false;
    }
    if (journal && journal->begun(inPlace) && !undo(*journal)) {
        m_error = systemError(QStringLiteral("ripristino"));
        return false;
    }
    dropJournal();
#endif
    return true;
}

// The journal goes, and its going is on the disk: a journal that a power cut brought back
// would take back a write reported done. The folder is opened first: one that cannot be opened
// for its sync leaves the journal where it is, whole.
bool RecordFile::dropJournal()
{
    const QString jpath = journalPath(m_path);
    FileWrite::Folder folder(jpath);
    return folder.isOpen() && FileWrite::removeStep(jpath) && folder.sync();
}

// Frees the journal's name of whatever holds it (a file left there, a link, a FIFO, a folder)
// without opening it or following it: a link goes, its target stays as it is. A folder with
// something in it is never deleted: it is moved aside, whole, to the first free name among
// "<journal>.1" to "<journal>.99" (see RecordFile.h), and the move is logged with both names.
// False when the name stays taken (no free name, no right to move it); the error then says
// which path.
bool RecordFile::clearJournalName()
{
#ifdef Q_OS_UNIX
    const QString jpath = journalPath(m_path);
    const QByteArray jname = QFile::encodeName(jpath);
    if (FileWrite::removeStep(jpath))
        return true;
    struct stat st {
    };
    if (::lstat(jname.constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
        for (int n = 1; n <= kAsideNames; ++n) {
            const QString aside = jpath + u'.' + QString::number(n);
            if (renameToFree(jname, QFile::encodeName(aside))) {
                qWarning("Archivio %s: il nome del giornale era occupato da una cartella, "
                         "spostata in %s",
                         qPrintable(m_path), qPrintable(aside));
                return true;
            }
            if (errno != EEXIST && errno != ENOTEMPTY)
                break;
        }
    }
    m_error = systemError(QStringLiteral("giornale: impossibile liberare il nome ") + jpath);
    return false;
#else
    return true;
#endif
}

// Writes the journal under its name, a file made anew, and puts its bytes and its folder entry
// on the disk. A name left under the journal's (a file with another name elsewhere, anything
// made there since the open) is cleared first and a new file made, never written through.
// Nothing is removed when a step fails: the answer says how far the journal got, m_error why
// it got no further.
RecordFile::Journal RecordFile::putJournal(const RecordJournal &journal)
{
#ifdef Q_OS_UNIX
    const QString jpath = journalPath(m_path);
    const QByteArray jname = QFile::encodeName(jpath);
    FileWrite::Folder folder(jpath);
    if (!folder.isOpen()) {
        m_error = systemError(QStringLiteral("giornale"));
        return Journal::None;
    }
    int fd = -1;
    for (int round = 0; round < 3 && fd < 0; ++round) {
        fd = ::open(jname.constData(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                    FileWrite::kOwnerOnly);
        if (fd >= 0 || errno != EEXIST)
            break;
        if (!clearJournalName())
            return Journal::None;
    }
    if (fd < 0) {
        m_error = systemError(QStringLiteral("giornale"));
        return Journal::None;
    }
    const bool written = ::fchmod(fd, FileWrite::kOwnerOnly) == 0 &&
                         FileWrite::writeAt(jpath, fd, 0, journal.bytes());
    bool ok = written && FileWrite::syncStep(jpath, fd);
    int error = errno;
    ::close(fd);
    if (ok) {
        ok = folder.sync();
        error = errno;
    }
    if (ok)
        return Journal::OnDisk;
    errno = error;
    m_error = systemError(QStringLiteral("giornale"));
    return written ? Journal::Whole : Journal::Part;
#else
    Q_UNUSED(journal);
    return Journal::OnDisk;
#endif
}

// The journal of the write about to be made, on the disk before the archive is touched. One
// that fails is removed: the archive was not touched, so it has nothing to take back.
bool RecordFile::writeJournal(const RecordJournal &journal)
{
    const Journal made = putJournal(journal);
    if (made == Journal::OnDisk)
        return true;
    if (made != Journal::None) {
        const QString error = m_error;
        dropJournal();
        m_error = error;
    }
    return false;
}

void RecordFile::close()
{
    if (m_file.isOpen())
        m_file.close();
}

int RecordFile::count() const
{
    if (!m_file.isOpen())
        return 0;
    return int(m_file.size() / m_layout->size());
}

bool RecordFile::read(int number, Record &rec)
{
    if (!m_file.isOpen() && !open())
        return false;
    if (number < 1 || number > count()) {
        m_error = QStringLiteral("record %1 inesistente").arg(number);
        return false;
    }
    if (!m_file.seek(qint64(number - 1) * m_layout->size()))
        return fail(QStringLiteral("posizionamento"));
    const QByteArray data = m_file.read(m_layout->size());
    if (data.size() != m_layout->size())
        return fail(QStringLiteral("lettura"));
    rec = Record(*m_layout, data);
    return true;
}

bool RecordFile::write(int number, const Record &rec)
{
    if (!m_file.isOpen() && !open())
        return false;
    WriteLock lock(m_file);
    return writeLocked(number, rec);
}

// Every write, an overwrite or an append, is journalled first (see the table in RecordFile.h);
// it is reported done only once the record is on the disk and its journal is gone.
bool RecordFile::writeLocked(int number, const Record &rec)
{
    const int size = m_layout->size();
    if (number < 1 || number > count() + 1) {
        m_error = QStringLiteral("record %1 fuori archivio").arg(number);
        return false;
    }
#ifdef Q_OS_UNIX
    const int fd = m_file.handle();
    RecordJournal journal;
    journal.archiveName = journalName();
    journal.at = qint64(number - 1) * size;
    journal.newRecord = rec.bytes();
    if (number <= count()) {
        journal.oldRecord = readAt(fd, journal.at, size);
        if (journal.oldRecord.size() != size)
            return fail(QStringLiteral("lettura"));
    } else {
        journal.kind = RecordJournal::Kind::Append;
        // A fragment past the last whole record (what a failed write of an older copy may
        // have left) goes first: the old length in the journal is then the file's.
        if (m_file.size() != journal.at &&
            !(FileWrite::cutStep(m_path, fd, journal.at) && FileWrite::syncStep(m_path, fd))) {
            m_error = systemError(QStringLiteral("scrittura"));
            return false;
        }
    }
    if (!writeJournal(journal))
        return false;
    if (!FileWrite::writeAt(m_path, fd, journal.at, journal.newRecord) ||
        !FileWrite::syncStep(m_path, fd)) {
        // A full disk, a size limit, a disk error: the record may be there in part or whole.
        m_error = systemError(QStringLiteral("scrittura"));
        takeBack(journal);
        return false;
    }
    if (dropJournal())
        return true;
    // The journal is still there, or its going is not on the disk: see takeBackCommitted().
    const QString error = systemError(QStringLiteral("giornale"));
    const bool done = takeBackCommitted(journal);
    m_error = error;
    return done;
#else
    if (!m_file.seek(qint64(number - 1) * size) || m_file.write(rec.bytes()) != size)
        return fail(QStringLiteral("scrittura"));
    return true;
#endif
}

// The record is whole on the disk, but its journal's removal failed, or may not be on the disk
// (the folder could not be opened or synced). The save is not reported done, so the write must
// not stay: the next Salva would store the document a second time. It is taken back under a
// journal on the disk: the one still under its name (whole and synced before the record was
// written: it is never removed before the write is taken back, and stays when that fails, for
// the next open), or, once its name is gone, one written again (a few times, while the writing
// fails). A journal written again whole that the disk will not sync stays for the next open,
// which takes the write back; an overwrite is not written over again before that (a power cut
// in the middle would leave it torn with no journal on the disk), an append is cut back at once
// (a cut never leaves part of a record). With no journal to be had at all, an append is cut
// back all the same, while an overwrite stays, whole and on the disk: the save is then done
// once no journal is left that could come back and take it back, failed otherwise. True when
// the save is done.
bool RecordFile::takeBackCommitted(const RecordJournal &journal)
{
#ifdef Q_OS_UNIX
    struct stat st {
    };
    if (::lstat(QFile::encodeName(journalPath(m_path)).constData(), &st) == 0 || errno != ENOENT) {
        takeBack(journal);
        return false;
    }
    const bool append = journal.kind == RecordJournal::Kind::Append;
    for (int round = 0; round < kJournalRewrites; ++round) {
        switch (putJournal(journal)) {
        case Journal::OnDisk:
            takeBack(journal);
            return false;
        case Journal::Whole:
            if (append)
                takeBack(journal);
            return false;
        case Journal::Part: // cleared by the next round: until a journal is whole and
        case Journal::None: // on the disk, no folder sync makes the old one's going sure
            break;
        }
    }
    const int fd = m_file.handle();
    if (append && FileWrite::cutStep(m_path, fd, journal.at)) {
        // As before the save for this run's every later open, whether or not the cut is synced.
        FileWrite::syncStep(m_path, fd);
        dropJournal();
        return false;
    }
    return dropJournal();
#else
    Q_UNUSED(journal);
    return false;
#endif
}

// Takes back, before its failure is told, a write that is not reported done: the old record
// goes back in place, or the archive is cut to its old length, and that is synced; then the
// journal goes. Should that fail, the journal stays and the next open takes the write back:
// after a restart, as at the next Salva, the archive holds what the user was told.
void RecordFile::takeBack(const RecordJournal &journal)
{
    if (undo(journal))
        dropJournal();
}

// The old record back in place, or the archive cut to its old length, and synced; true when
// all of it is on the disk. The journal is left as it is.
bool RecordFile::undo(const RecordJournal &journal)
{
#ifdef Q_OS_UNIX
    const int fd = m_file.handle();
    return (journal.kind == RecordJournal::Kind::Overwrite
                ? FileWrite::writeAt(m_path, fd, journal.at, journal.oldRecord)
                : FileWrite::cutStep(m_path, fd, journal.at)) &&
           FileWrite::syncStep(m_path, fd);
#else
    Q_UNUSED(journal);
    return false;
#endif
}

int RecordFile::append(const Record &rec)
{
    if (!m_file.isOpen() && !open())
        return 0;
    // Count and write under one lock: two processes appending lose nothing.
    WriteLock lock(m_file);
    const int n = count() + 1;
    return writeLocked(n, rec) ? n : 0;
}

bool RecordFile::readAll(QByteArray &out)
{
    if (!m_file.isOpen() && !open())
        return false;
    const qint64 bytes = qint64(count()) * m_layout->size();
    if (!m_file.seek(0))
        return fail(QStringLiteral("posizionamento"));
    out = m_file.read(bytes);
    if (out.size() != bytes)
        return fail(QStringLiteral("lettura"));
    return true;
}

bool RecordFile::readBlocks(const std::function<void(const char *, int)> &visit)
{
    if (!m_file.isOpen() && !open())
        return false;
    const int size = m_layout->size();
    qint64 left = count();
    if (!m_file.seek(0))
        return fail(QStringLiteral("posizionamento"));
    // About 200 KB: large enough that the reads cost no more than one whole read, small
    // enough to stay in the cache while its records are looked at.
    const qint64 perBlock = std::max<qint64>(1, (200 * 1024) / size);
    QByteArray block(perBlock * size, Qt::Uninitialized);
    while (left > 0) {
        const qint64 n = std::min(left, perBlock);
        if (m_file.read(block.data(), n * size) != n * size)
            return fail(QStringLiteral("lettura"));
        visit(block.constData(), int(n));
        left -= n;
    }
    return true;
}

bool RecordFile::readRange(int first, int count, char *out) const
{
#ifdef Q_OS_UNIX
    // No size is asked of the file (QFile keeps what it learns, which threads would share): a
    // range past the end is a read that comes short.
    const int fd = m_file.isOpen() ? m_file.handle() : -1;
    if (fd < 0 || first < 1 || count < 0)
        return false;
    const qint64 size = m_layout->size();
    const qint64 from = (first - 1) * size;
    const qint64 whole = count * size;
    return transferAll(whole, [&](qint64 done, qint64 left) {
               return ::pread(fd, out + done, size_t(left), off_t(from + done));
           }) == whole;
#else
    Q_UNUSED(first);
    Q_UNUSED(count);
    Q_UNUSED(out);
    return false;
#endif
}

const char *RecordFile::mapAll(qint64 &bytes)
{
    bytes = 0;
    if (!m_file.isOpen() && !open())
        return nullptr;
    const qint64 whole = qint64(count()) * m_layout->size();
    if (whole == 0)
        return nullptr;
    const uchar *data = m_file.map(0, whole);
    if (!data)
        return nullptr;
    bytes = whole;
    return reinterpret_cast<const char *>(data);
}
