/*
 * Reads whole files into memory after making sure they are regular ones. On Unix, read() opens
 * first and examines the descriptor, then loops until the end or the limit; elsewhere it checks
 * the path and uses QFile. Pictures are decoded from those bytes, so they obey the same rules.
 */
#include "common/seams/RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace RegularFile {

bool is(const QString &path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

bool isSpecial(const QString &path)
{
    const QFileInfo info(path);
    // Both tests follow links, so a link to nothing is neither special nor regular.
    return info.exists() && !info.isFile();
}

std::optional<QByteArray> read(const QString &path, qint64 limit)
{
    if (path.isEmpty())
        return std::nullopt;
#ifdef Q_OS_UNIX
    // Non-blocking: opening a FIFO with no writer returns at once instead of waiting.
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {
    };
    // The size is checked before the buffer is allocated, so an oversized file costs no memory.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > limit) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray out;
    out.resize(qsizetype(st.st_size));
    qsizetype got = 0;
    for (;;) {
        // The size from fstat is only a first guess: a full buffer grows by up to 64 KiB, so a
        // file that grew meanwhile is followed, up to limit.
        if (got == out.size()) {
            if (out.size() >= limit)
                break;
            out.resize(qMin<qint64>(limit, out.size() + 65536));
        }
        const ssize_t n = ::read(fd, out.data() + got, size_t(out.size() - got));
        // A signal interrupted the call before any data came; the same read is repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    // Drops the unused tail of the last growth.
    out.truncate(got);
    return out;
#else
    if (!is(path))
        return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > limit)
        return std::nullopt;
    return f.readAll();
#endif
}

QImage image(const QString &path)
{
    const auto bytes = read(path);
    if (!bytes)
        return QImage();
    return QImage::fromData(*bytes);
}

} // namespace RegularFile
