#include "common/RecordFile.h"

#include <cerrno>

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/file.h>
#endif

namespace {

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
    // ReadWrite creates a missing file and never truncates an existing one. Unbuffered: a
    // write goes to the system at once, so its failure is known at once and nothing is left
    // pending to be written later at close.
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return fail(QStringLiteral("apertura"));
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
    if (!m_file.seek(at))
        return fail(QStringLiteral("posizionamento"));
    if (m_file.write(rec.bytes()) == m_layout->size() && m_file.flush())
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
