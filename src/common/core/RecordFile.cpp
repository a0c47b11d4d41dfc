#include "common/core/RecordFile.h"

#include "common/core/FileWrite.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <QFileInfo>
#include <QtEndian>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The journal of an overwrite: "QVJ1", the record size (4 bytes) and the record's offset in
// the archive (8 bytes), both little-endian, the old record, then a 64-bit FNV-1a sum of all
// that. A journal cut short or with a wrong sum was never complete, so the archive was never
// touched: it is dropped.
constexpr char kJournalMagic[4] = {'Q', 'V', 'J', '1'};
constexpr int kJournalHead = 16;
constexpr int kJournalSum = 8;

quint64 fnv1a(const char *data, qsizetype size)
{
    quint64 h = 14695981039346656037ull;
    for (qsizetype i = 0; i < size; ++i) {
        h ^= static_cast<unsigned char>(data[i]);
        h *= 1099511628211ull;
    }
    return h;
}

QByteArray journalOf(qint64 at, const QByteArray &old)
{
    QByteArray j(kJournalHead, '\0');
    std::memcpy(j.data(), kJournalMagic, 4);
    qToLittleEndian<quint32>(quint32(old.size()), j.data() + 4);
    qToLittleEndian<quint64>(quint64(at), j.data() + 8);
    j += old;
    QByteArray sum(kJournalSum, '\0');
    qToLittleEndian<quint64>(fnv1a(j.constData(), j.size()), sum.data());
    return j + sum;
}

// The offset and old record of a whole journal for records of size bytes.
bool parseJournal(const QByteArray &j, int size, qint64 &at, QByteArray &old)
{
    if (j.size() != kJournalHead + size + kJournalSum ||
        std::memcmp(j.constData(), kJournalMagic, 4) != 0 ||
        qFromLittleEndian<quint32>(j.constData() + 4) != quint32(size))
        return false;
    const qsizetype body = kJournalHead + size;
    if (qFromLittleEndian<quint64>(j.constData() + body) != fnv1a(j.constData(), body))
        return false;
    const quint64 offset = qFromLittleEndian<quint64>(j.constData() + 8);
    if (offset % quint64(size) != 0 || offset > quint64(1) << 50)
        return false;
    at = qint64(offset);
    old = j.mid(kJournalHead, size);
    return true;
}

#ifdef Q_OS_UNIX
// Moves `total` bytes with a read or write that may move fewer at a time: `step(done, left)`
// moves some of the `left` bytes after the first `done` and answers how many (or -1). An
// interrupted call is made again; an error or the end of the file stops. The bytes moved.
template <typename Step> qint64 transferAll(qint64 total, const Step &step)
{
    qint64 done = 0;
    while (done < total) {
        const ssize_t n = step(done, total - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    return transferAll(bytes.size(), [&](qint64 done, qint64 left) {
               return ::write(fd, bytes.constData() + done, size_t(left));
           }) == bytes.size();
}

// Empties the journal on the disk before removing it: a journal whose removal a power cut
// undid must not put an old record back over a write that was reported done.
void dropJournal(int fd, const QByteArray &path)
{
    if (fd >= 0) {
        if (::ftruncate(fd, 0) == 0)
            FileWrite::syncData(fd);
        ::close(fd);
    }
    ::unlink(path.constData());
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

// A new archive is made owner-only, and its folder entry is put on the disk with it.
bool RecordFile::create()
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(m_path);
    const int fd =
        ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, FileWrite::kOwnerOnly);
    if (fd < 0) {
        if (errno == EEXIST)
            return true; // made meanwhile by another copy: opened as it is
        m_error = QStringLiteral("creazione: ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    ::close(fd);
    if (!FileWrite::syncFolderOf(m_path)) {
        m_error = QStringLiteral("sincronizzazione della cartella");
        return false;
    }
#endif
    return true;
}

bool RecordFile::open()
{
    if (m_file.isOpen())
        return true;
    if (m_path.isEmpty()) {
        m_error = QStringLiteral("percorso vuoto");
        return false;
    }
    const QFileInfo info(m_path);
    if (info.exists() && !info.isFile()) {
        m_error = QStringLiteral("non è un file");
        return false;
    }
    if (!info.exists() && !info.isSymLink() && !create())
        return false;
    // ReadWrite never truncates an existing file. Unbuffered: a write goes to the system at
    // once, so its failure is known at once and nothing is left pending to be written later
    // at close.
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return fail(QStringLiteral("apertura"));
    WriteLock lock(m_file);
    if (!recoverLocked()) {
        m_file.close();
        return false;
    }
    return true;
}

// An overwrite that a crash left unfinished: its journal holds the old record whole, which
// goes back in place, so the archive shows the record as it was before that save.
bool RecordFile::recoverLocked()
{
#ifdef Q_OS_UNIX
    const QByteArray jname = QFile::encodeName(journalPath(m_path));
    struct stat st {
    };
    if (::lstat(jname.constData(), &st) != 0)
        return true;
    // Only a regular file is read; anything else under that name is none of ours.
    if (!S_ISREG(st.st_mode))
        return true;
    const int fd = ::open(jname.constData(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        m_error = QStringLiteral("giornale: ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const int size = m_layout->size();
    QByteArray journal(kJournalHead + size + kJournalSum + 1, '\0');
    journal.truncate(transferAll(journal.size(), [&](qint64 done, qint64 left) {
        return ::read(fd, journal.data() + done, size_t(left));
    }));
    qint64 at = 0;
    QByteArray old;
    if (parseJournal(journal, size, at, old) && at + size <= m_file.size()) {
        if (!m_file.seek(at) || m_file.write(old) != size ||
            !FileWrite::syncData(m_file.handle())) {
            ::close(fd);
            return fail(QStringLiteral("ripristino"));
        }
    }
    dropJournal(fd, jname);
#endif
    return true;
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

bool RecordFile::writeLocked(int number, const Record &rec)
{
    const bool atEnd = number == count() + 1;
    if (number < 1 || number > count() + 1) {
        m_error = QStringLiteral("record %1 fuori archivio").arg(number);
        return false;
    }
    const qint64 at = qint64(number - 1) * m_layout->size();
    if (!atEnd)
        return overwriteLocked(at, rec.bytes());
    if (!m_file.seek(at))
        return fail(QStringLiteral("posizionamento"));
    if (m_file.write(rec.bytes()) == m_layout->size() && m_file.flush() &&
        FileWrite::syncData(m_file.handle()))
        return true;
    fail(QStringLiteral("scrittura"));
    // A record cut short at the end (a full disk, a size limit) is taken away again, so the
    // archive keeps whole records only; the earlier records were never touched. (What lay
    // beyond the last whole record was a fragment of none.)
    if (atEnd) {
        m_file.unsetError();
        m_file.resize(at);
    }
    return false;
}

// The old record goes into the journal, on the disk, before the new one is written over it;
// once the new one is on the disk the journal goes.
bool RecordFile::overwriteLocked(qint64 at, const QByteArray &bytes)
{
    const int size = m_layout->size();
    if (!m_file.seek(at))
        return fail(QStringLiteral("posizionamento"));
    const QByteArray old = m_file.read(size);
    if (old.size() != size)
        return fail(QStringLiteral("lettura"));
#ifdef Q_OS_UNIX
    const QByteArray jname = QFile::encodeName(journalPath(m_path));
    const int fd = ::open(jname.constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                          FileWrite::kOwnerOnly);
    struct stat st {
    };
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !writeAll(fd, journalOf(at, old)) || !FileWrite::syncData(fd) ||
        !FileWrite::syncFolderOf(m_path)) {
        m_error = QStringLiteral("giornale: ") + QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0) {
            // Only a journal of ours is removed; the archive was not touched.
            if (S_ISREG(st.st_mode))
                dropJournal(fd, jname);
            else
                ::close(fd);
        }
        return false;
    }
#endif
    const bool written = m_file.seek(at) && m_file.write(bytes) == size && m_file.flush() &&
                         FileWrite::syncData(m_file.handle());
    if (!written) {
        fail(QStringLiteral("scrittura"));
        // Put the old record back now; should that fail too, the journal stays for the next
        // open.
        m_file.unsetError();
        if (!m_file.seek(at) || m_file.write(old) != size ||
            !FileWrite::syncData(m_file.handle())) {
#ifdef Q_OS_UNIX
            ::close(fd);
#endif
            return false;
        }
    }
#ifdef Q_OS_UNIX
    dropJournal(fd, jname);
#endif
    return written;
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
