#include "common/ProgramInstance.h"

#include "common/Services.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ProgramInstance {

const QString kFolderInUse =
    QStringLiteral("Attenzione: il programma \u00E8 gi\u00E0 in uso su questa cartella.\n\r\n\r"
                   "Un'altra copia del programma sta lavorando sugli stessi archivi: "
                   "chiuderla prima di avviarne una nuova.");

const QString kLockFileName = QStringLiteral("Quorvana.lock");

void ignoreFileSizeSignal()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

FolderLock::FolderLock() : m_path(ProgramFolder::file(kLockFileName)) {}

FolderLock::~FolderLock() { release(); }

// Nothing is synced to the disk: the lock lives in the running system, not in the file, whose
// text (the process number) is only there for whoever looks into the folder.
bool FolderLock::acquire()
{
    if (m_fd >= 0)
        return true;
    const QByteArray path = QFile::encodeName(m_path);
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return true;
        // A record lock on the whole file, which a network share passes on to its server so
        // that copies on other computers see it too; held by this open file, so a second lock in
        // the same process is refused as well.
        struct flock whole {
        };
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        if (::fcntl(fd, F_OFD_SETLK, &whole) != 0) {
            const bool held = errno == EACCES || errno == EAGAIN;
            ::close(fd);
            return !held;
        }
        // The copy that held the lock may have removed the file between our open and our lock:
        // then the lock is on a file nobody else sees, and a fresh file is tried.
        struct stat opened {
        }, named{};
        if (::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0 &&
            opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
            const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
            if (::ftruncate(fd, 0) == 0)
                (void)!::write(fd, pid.constData(), size_t(pid.size()));
            m_fd = fd;
            return true;
        }
        ::close(fd);
    }
    return true; // a file that keeps vanishing under us is no lock held by another copy
}

void FolderLock::release()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so that no other copy can lock the file being removed.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
}

} // namespace ProgramInstance
