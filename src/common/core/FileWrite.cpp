#include "common/core/FileWrite.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <optional>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace FileWrite {

namespace {
// The bytes written before they are sent on to the disk.
constexpr qint64 kWriteBehind = 8 << 20;

StepWatcher *g_watcher = nullptr;

// Tells the watcher of the step; true when the watcher has it fail, errno then being EIO.
bool failsNow(Step step, const QString &path)
{
    if (!g_watcher)
        return false;
    g_watcher->before(step, path);
    if (!g_watcher->fails(step, path))
        return false;
    errno = EIO;
    return true;
}

// Whether the name path is a symbolic link (never followed: it is refused).
bool isLink(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat st {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
#else
    return QFileInfo(path).isSymLink();
#endif
}
} // namespace

void setStepWatcher(StepWatcher *watcher) { g_watcher = watcher; }

namespace {
// Makes a system call again for as long as a signal interrupts it; its last answer.
template <typename Call> int retried(const Call &call)
{
    int rc;
    do
        rc = call();
    while (rc != 0 && errno == EINTR);
    return rc;
}
} // namespace

bool writeAt(const QString &path, int fd, qint64 at, const QByteArray &bytes)
{
    const bool failing = failsNow(Step::Write, path);
#ifdef Q_OS_UNIX
    const qint64 size = failing ? bytes.size() / 2 : bytes.size();
    const bool whole =
        transferAll(size, [&](qint64 done, qint64 left) {
            return ::pwrite(fd, bytes.constData() + done, size_t(left), off_t(at + done));
        }) == bytes.size();
    if (failing)
        errno = EIO;
    return whole && !failing;
#else
    Q_UNUSED(fd);
    Q_UNUSED(at);
    return !failing && bytes.isEmpty();
#endif
}

bool syncStep(const QString &path, int fd)
{
    if (failsNow(Step::Sync, path))
        return false;
    return syncData(fd);
}

bool cutStep(const QString &path, int fd, qint64 length)
{
    if (failsNow(Step::Cut, path))
        return false;
#ifdef Q_OS_UNIX
    return retried([&] { return ::ftruncate(fd, off_t(length)); }) == 0;
#else
    Q_UNUSED(fd);
    Q_UNUSED(length);
    return false;
#endif
}

bool removeStep(const QString &path)
{
    if (failsNow(Step::Remove, path))
        return false;
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat st {
    };
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT;
    const int rc = S_ISDIR(st.st_mode) ? ::rmdir(name.constData()) : ::unlink(name.constData());
    return rc == 0 || errno == ENOENT;
#else
    return QFile::remove(path);
#endif
}

bool linkStep(const QString &from, const QString &to)
{
    if (failsNow(Step::Link, to))
        return false;
#ifdef Q_OS_UNIX
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#else
    Q_UNUSED(from);
    errno = ENOSYS;
    return false;
#endif
}

bool renameStep(const QString &from, const QString &to)
{
    if (failsNow(Step::Rename, to))
        return false;
#ifdef Q_OS_UNIX
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#else
    return QFile::remove(to) && QFile::rename(from, to);
#endif
}

bool syncData(int fd)
{
#ifdef Q_OS_UNIX
    return retried([&] { return ::fdatasync(fd); }) == 0;
#else
    Q_UNUSED(fd);
    return true;
#endif
}

bool syncFolderOf(const QString &path) { return Folder(path).sync(); }

// A folder that cannot be opened cannot be synced: its entries may not be on the disk, so the
// sync failed. It is never skipped, which would report done a change that a power cut undoes.
Folder::Folder(const QString &path) : m_path(path)
{
    if (failsNow(Step::OpenFolder, path)) {
        m_openError = errno;
        return;
    }
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    m_fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    m_open = m_fd >= 0;
    m_openError = m_open ? 0 : errno;
#else
    m_open = true;
#endif
}

Folder::~Folder()
{
#ifdef Q_OS_UNIX
    if (m_fd >= 0) {
        const int error = errno;
        ::close(m_fd);
        errno = error;
    }
#endif
}

bool Folder::sync()
{
    if (!m_open) {
        errno = m_openError;
        return false;
    }
    if (failsNow(Step::SyncFolder, m_path))
        return false;
#ifdef Q_OS_UNIX
    const int rc = retried([&] { return ::fsync(m_fd); });
    // Some file systems cannot sync a folder (EINVAL); their entries are written through.
    return rc == 0 || errno == EINVAL;
#else
    return true;
#endif
}

// Asks the system to start writing a range of the file to the disk, without waiting for it.
static void startWriteBack(int fd, qint64 from, qint64 length)
{
#ifdef Q_OS_LINUX
    ::sync_file_range(fd, from, length, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(fd);
    Q_UNUSED(from);
    Q_UNUSED(length);
#endif
}

// Holds on to the file a rename is about to replace, so that the system frees its blocks when
// it is let go (on a thread of its own) rather than inside the rename: the old copy of a large
// export takes as long to free as a good part of writing the new one. A path only, never opened
// for reading (no device or pipe is touched). What it carries: Clienti.xls over 100,000
// customers, written over the one before, takes 214 ms without it and 195 ms with it (bench_lists,
// medians of five alternate runs), where the exports' limit is three times the archive's read.
class OldCopy
{
public:
    explicit OldCopy(const QString &path)
    {
#ifdef Q_OS_LINUX
        m_fd = ::open(QFile::encodeName(path).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
#else
        Q_UNUSED(path);
#endif
    }
    OldCopy(const OldCopy &) = delete;
    OldCopy &operator=(const OldCopy &) = delete;
    ~OldCopy()
    {
#ifdef Q_OS_LINUX
        if (m_fd < 0)
            return;
        struct stat st {
        };
        // Only a large file is worth a thread; a small one is let go at once.
        if (::fstat(m_fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 0 &&
            st.st_size >= kWriteBehind) {
            try {
                std::thread([fd = m_fd] { ::close(fd); }).detach();
                return;
            } catch (...) { // no thread to be had: freed here, as without the hold
            }
        }
        ::close(m_fd);
#endif
    }

private:
    int m_fd = -1;
};

namespace {
// How many times a step that only makes, renames or removes a name (a failure leaves it undone)
// is taken while it fails.
constexpr int kNameTries = 3;

// The file a rename is about to replace, under a second name beside it until the new file's name
// is on the disk, so that the rename can be taken back (see whole() in FileWrite.h).
class KeptFile
{
public:
    enum class Made {
        Kept,    // the old file has its second name
        Nothing, // no file under the name: taking the rename back removes the new name
        NoLinks, // a file system without hard links: the rename cannot be taken back
        Failed,  // the disk failed to make the name (errno tells why): nothing was made
    };
    explicit KeptFile(const QString &path) : m_path(path) {}
    KeptFile(const KeptFile &) = delete;
    KeptFile &operator=(const KeptFile &) = delete;

    Made make()
    {
#ifdef Q_OS_UNIX
        struct stat st {
        };
        if (::lstat(QFile::encodeName(m_path).constData(), &st) != 0)
            return errno == ENOENT ? Made::Nothing : Made::Failed;
        if (S_ISDIR(st.st_mode))
            return Made::Nothing; // no file the rename could replace
        // A name nothing has: a taken one is never replaced, another is tried.
        for (int round = 0; round < 100; ++round) {
            const QString name =
                m_path + QStringLiteral(".%1").arg(QRandomGenerator::global()->bounded(0x1000000),
                                                   6, 16, QLatin1Char('0'));
            if (linkStep(m_path, name)) {
                m_name = name;
                return Made::Kept;
            }
            // A disk that fails stops the write here, the old file in place; any other refusal
            // is a file system that gives no second name (FAT, some network shares).
            if (errno == EIO || errno == ENOSPC || errno == EDQUOT)
                return Made::Failed;
            if (errno != EEXIST)
                return Made::NoLinks;
        }
        return Made::Failed;
#else
        return Made::NoLinks;
#endif
    }
    // The old file back under its name, over the new one (with no old file, the new name
    // removed); true when done.
    bool putBack()
    {
        for (int round = 0; round < kNameTries; ++round)
            if (m_name.isEmpty() ? removeStep(m_path) : renameStep(m_name, m_path)) {
                m_name.clear();
                return true;
            }
        return false;
    }
    // The second name goes (the old file with it, when the new one has the name); true when
    // there is none left.
    bool drop()
    {
        for (int round = 0; round < kNameTries && !m_name.isEmpty(); ++round)
            if (removeStep(m_name))
                m_name.clear();
        return m_name.isEmpty();
    }

private:
    QString m_path;
    QString m_name;
};

// The new file a write made, by what it is rather than by its name (which QSaveFile keeps to
// itself), so that one its failed rename left behind can be found beside the file and removed.
class MadeFile
{
public:
    explicit MadeFile(int fd)
    {
#ifdef Q_OS_UNIX
        m_known = fd >= 0 && ::fstat(fd, &m_st) == 0;
#else
        Q_UNUSED(fd);
#endif
    }
    // Removes every name "<file>.<anything>" beside path that is this file: a temporary name
    // whose removal failed after the rename did. Never another file, whatever its name.
    void removeLeftBehind(const QString &path) const
    {
#ifdef Q_OS_UNIX
        if (!m_known)
            return;
        const QFileInfo info(path);
        const QDir folder = info.absoluteDir();
        const QString prefix = info.fileName() + u'.';
        for (const QString &name :
             folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            if (!name.startsWith(prefix))
                continue;
            const QString left = folder.filePath(name);
            struct stat st {
            };
            if (::lstat(QFile::encodeName(left).constData(), &st) != 0 ||
                st.st_dev != m_st.st_dev || st.st_ino != m_st.st_ino)
                continue;
            for (int round = 0; round < kNameTries && !removeStep(left); ++round) {
            }
        }
#else
        Q_UNUSED(path);
#endif
    }

private:
#ifdef Q_OS_UNIX
    struct stat m_st {
    };
#endif
    bool m_known = false;
};
} // namespace

bool whole(const QString &path, const QByteArray &bytes, QString *error)
{
    return streamed(
        path, [&bytes](const Sink &sink) { return sink(bytes); }, error);
}

bool streamed(const QString &path, const std::function<bool(const Sink &)> &produce, QString *error)
{
    // A link would be followed to its target, wherever that is (a name planted in the program
    // folder pointing at another user's file, or at a place readable by all): refused.
    if (isLink(path)) {
        if (error)
            *error = QStringLiteral("collegamento simbolico");
        return false;
    }
    // The folder is opened first: one that cannot be opened for its sync stops the write before
    // anything is renamed, the old file in place.
    Folder folder(path);
    if (!folder.isOpen()) {
        if (error)
            *error = QStringLiteral("sincronizzazione della cartella");
        return false;
    }
    QSaveFile file(path);
    std::optional<MadeFile> made;
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        file.cancelWriting();
        file.commit(); // removes the temporary file
        if (made)
            made->removeLeftBehind(path);
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    made.emplace(file.handle());
#ifdef Q_OS_UNIX
    // The temporary file becomes the file: owner-only whatever the old file allowed.
    if (::fchmod(file.handle(), kOwnerOnly) != 0)
        return fail(QStringLiteral("permessi"));
#endif
    // The written bytes start on their way to the disk while the next ones are made, a few
    // megabytes at a time: the sync before the rename then waits only for the last of them.
    qint64 written = 0;
    qint64 started = 0;
    const Sink sink = [&file, &written, &started](const QByteArray &piece) {
        if (file.write(piece) != piece.size())
            return false;
        written += piece.size();
        if (written - started >= kWriteBehind && file.flush()) {
            startWriteBack(file.handle(), started, written - started);
            started = written;
        }
        return true;
    };
    // The flush is checked here: a failure of the final flush inside commit() would go
    // unnoticed and a cut file would replace the old one. The bytes are on the disk before
    // the rename makes them the file.
    if (!produce(sink) || !file.flush())
        return fail(file.errorString());
    if (!syncData(file.handle()))
        return fail(QStringLiteral("sincronizzazione"));
    const OldCopy old(path);
    // Until the rename is on the disk the old file keeps a second name, to be put back.
    KeptFile kept(path);
    const KeptFile::Made keptAs = kept.make();
    if (keptAs == KeptFile::Made::Failed)
        return fail(QStringLiteral("copia del file precedente"));
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        kept.drop();
        made->removeLeftBehind(path);
        return false;
    }
    // The rename itself is a folder entry: on the disk before success is told. The old file's
    // second name then goes, and that too is put on the disk, so that no power cut brings it
    // back beside the new file.
    if (folder.sync()) {
        if (keptAs == KeptFile::Made::Kept && kept.drop())
            folder.sync();
        return true;
    }
    if (error)
        *error = QStringLiteral("sincronizzazione della cartella");
    // The new name may not be on the disk: the rename is taken back before the failure is told,
    // so that the file is what the message says, the old one (or none).
    if (keptAs != KeptFile::Made::NoLinks && kept.putBack())
        folder.sync();
    return false;
}

} // namespace FileWrite
