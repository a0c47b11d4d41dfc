#include "shell/ProgramInstance.h"

#include "common/core/FileWrite.h"
#include "common/seams/Clock.h"
#include "common/seams/ProgramFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ProgramInstance {

const QString kFolderInUse =
    QStringLiteral("Attenzione: il programma \u00E8 gi\u00E0 in uso su questa cartella.\n\r\n\r"
                   "Un'altra copia del programma sta lavorando sugli stessi archivi: "
                   "chiuderla prima di avviarne una nuova.");

const QString kLockFileName = QStringLiteral("Quorvana.lock");

namespace {

const QString kCannotWrite = QStringLiteral(
    "Attenzione: il programma non pu\u00F2 essere avviato perch\u00E9 il sistema non permette "
    "di scrivere il file \"%1\".\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
    "programma e che il disco non sia pieno.");

const QString kNotAFile = QStringLiteral(
    "Attenzione: il programma non pu\u00F2 essere avviato perch\u00E9 \"%1\" non \u00E8 un "
    "file.\n\r\n\rEliminarlo e avviare di nuovo il programma.");

const QString kForeignCopy = QStringLiteral(
    "Attenzione: il programma risulta in uso su questa cartella dal computer \"%1\" "
    "(ultimo segnale alle %2).\n\r\n\r"
    "Se su quel computer il programma non \u00E8 pi\u00F9 in esecuzione, eliminare il file "
    "\"%3\" e avviare di nuovo il programma.");

constexpr int kRenewalMs = 60 * 1000;

struct LockInfo {
    QString host;
    qint64 pid = 0;
    QDateTime when;
};

// "host=...", "pid=..." and "time=..." lines; nothing for an empty or garbled lock.
std::optional<LockInfo> parse(const QByteArray &content)
{
    LockInfo info;
    for (const QByteArray &line : content.split('\n')) {
        if (line.startsWith("host="))
            info.host = QString::fromUtf8(line.mid(5));
        else if (line.startsWith("pid="))
            info.pid = line.mid(4).toLongLong();
        else if (line.startsWith("time="))
            info.when = QDateTime::fromString(QString::fromLatin1(line.mid(5)), Qt::ISODate);
    }
    if (info.host.isEmpty() || info.pid <= 0 || !info.when.isValid())
        return std::nullopt;
    return info;
}

QString thisHost() { return QSysInfo::machineHostName(); }

#ifdef Q_OS_UNIX
bool processRuns(qint64 pid) { return ::kill(pid_t(pid), 0) == 0 || errno == EPERM; }

QByteArray readAll(int fd)
{
    QByteArray out(4096, '\0');
    const ssize_t n = ::pread(fd, out.data(), size_t(out.size()), 0);
    out.truncate(n > 0 ? qsizetype(n) : 0);
    return out;
}

bool sameFile(int fd, const QByteArray &path)
{
    struct stat a {
    }, b{};
    return ::fstat(fd, &a) == 0 && ::lstat(path.constData(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}
#endif

} // namespace

QByteArray lockText(const QString &host, qint64 pid, const QDateTime &when)
{
    return "host=" + host.toUtf8() + "\npid=" + QByteArray::number(pid) +
           "\ntime=" + when.toUTC().toString(Qt::ISODate).toLatin1() + "\n";
}

void ignoreFileSizeSignal()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

FolderLock::FolderLock() : m_path(ProgramFolder::file(kLockFileName)) {}

FolderLock::~FolderLock() { release(); }

bool FolderLock::refuse(const QString &message)
{
    m_refusal = message;
    return false;
}

bool FolderLock::acquire()
{
    m_refusal.clear();
    if (isLocked())
        return true;
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(m_path);
    // A few rounds: the file may be replaced under us between the checks.
    for (int round = 0; round < 5; ++round) {
        struct stat st {
        };
        if (::lstat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
            // Not a lock of ours (a folder, a FIFO, a link): stale. It is removed, never opened.
            const int rc =
                S_ISDIR(st.st_mode) ? ::rmdir(name.constData()) : ::unlink(name.constData());
            if (rc != 0 && errno != ENOENT)
                return refuse(kNotAFile.arg(m_path));
            continue;
        }
        const int fd =
            ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                   FileWrite::kOwnerOnly);
        if (fd < 0) {
            if (errno == ELOOP || errno == ENXIO || errno == EISDIR)
                continue;
            return refuse(kCannotWrite.arg(m_path));
        }
        struct stat own {
        };
        if (::fstat(fd, &own) != 0 || !S_ISREG(own.st_mode)) {
            ::close(fd);
            continue;
        }
        bool heldElsewhere = false;
        bool lockWorks = true;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                heldElsewhere = true;
            else
                lockWorks = false; // a file system without locks: the content decides
        }
        if (heldElsewhere) {
            ::close(fd);
            return refuse(kFolderInUse);
        }
        // Removed or replaced by the copy that held it while we opened it: start again.
        if (!sameFile(fd, name)) {
            ::close(fd);
            continue;
        }
        // A name of a file elsewhere too (a hard link): never written through. The name is
        // removed and a lock of our own made in its place; the other file stays as it was.
        if (own.st_nlink != 1) {
            ::unlink(name.constData());
            ::close(fd);
            continue;
        }
        const auto info = parse(readAll(fd));
        if (info) {
            if (info->host == thisHost()) {
                // Here the lock tells: a running copy holds it (or, without locks, its
                // process still runs).
                if (!lockWorks && info->pid != ::getpid() && processRuns(info->pid)) {
                    ::close(fd);
                    return refuse(kFolderInUse);
                }
            } else {
                // A copy on another computer is seen only through the time it renews.
                struct stat now {
                };
                ::fstat(fd, &now);
                QDateTime last = QDateTime::fromSecsSinceEpoch(now.st_mtime);
                if (info->when > last)
                    last = info->when;
                if (last.secsTo(Clock::now()) < kForeignLockMinutes * 60) {
                    ::close(fd);
                    return refuse(kForeignCopy.arg(
                        info->host, last.toLocalTime().toString(QStringLiteral("HH:mm:ss")),
                        m_path));
                }
            }
        }
        return takeOver(fd, lockText(thisHost(), ::getpid(), Clock::now()));
    }
    return refuse(kNotAFile.arg(m_path));
#else
    return true;
#endif
}

// The lock now names this copy; a lock that cannot be written (a read-only folder, a full
// disk) does not hold, so the program does not start.
bool FolderLock::takeOver(int fd, const QByteArray &content)
{
#ifdef Q_OS_UNIX
    ::fchmod(fd, FileWrite::kOwnerOnly);
    // The blocks are reserved before the write, so a full disk fails here at once without
    // waiting for a sync (which would hold up every start). The text is written over the old
    // one and the file then cut to its length: emptying it first would free its block only to
    // take one again (a journal commit on every start after a copy that did not remove it).
    if (::posix_fallocate(fd, 0, off_t(content.size())) != 0 ||
        ::pwrite(fd, content.constData(), size_t(content.size()), 0) != content.size() ||
        ::ftruncate(fd, off_t(content.size())) != 0) {
        ::close(fd);
        return refuse(kCannotWrite.arg(m_path));
    }
    m_fd = fd;
    if (QCoreApplication::instance()) {
        m_renewal = std::make_unique<QTimer>();
        QObject::connect(m_renewal.get(), &QTimer::timeout, [this] { renew(); });
        m_renewal->start(kRenewalMs);
    }
#endif
    return true;
}

bool FolderLock::renew()
{
#ifdef Q_OS_UNIX
    if (m_fd < 0)
        return false;
    const QByteArray content = lockText(thisHost(), ::getpid(), Clock::now());
    return ::ftruncate(m_fd, 0) == 0 &&
           ::pwrite(m_fd, content.constData(), size_t(content.size()), 0) == content.size() &&
           FileWrite::syncData(m_fd);
#else
    return true;
#endif
}

void FolderLock::release()
{
    m_renewal.reset();
#ifdef Q_OS_UNIX
    if (m_fd < 0)
        return;
    // Removed while still held, and only when it is still our file.
    const QByteArray name = QFile::encodeName(m_path);
    if (sameFile(m_fd, name))
        ::unlink(name.constData());
    ::close(m_fd);
    m_fd = -1;
#endif
}

} // namespace ProgramInstance
