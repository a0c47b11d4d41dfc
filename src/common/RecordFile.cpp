#include "common/RecordFile.h"

#include <QFileInfo>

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
    // ReadWrite creates a missing file and never truncates an existing one.
    if (!m_file.open(QIODevice::ReadWrite))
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
    if (number < 1 || number > count() + 1) {
        m_error = QStringLiteral("record %1 fuori archivio").arg(number);
        return false;
    }
    if (!m_file.seek(qint64(number - 1) * m_layout->size()))
        return fail(QStringLiteral("posizionamento"));
    if (m_file.write(rec.bytes()) != m_layout->size())
        return fail(QStringLiteral("scrittura"));
    if (!m_file.flush())
        return fail(QStringLiteral("scrittura"));
    return true;
}

int RecordFile::append(const Record &rec)
{
    if (!m_file.isOpen() && !open())
        return 0;
    const int n = count() + 1;
    return write(n, rec) ? n : 0;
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
