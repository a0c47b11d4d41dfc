/*
 * Holds an INI file as a list of text lines and finds sections and keys by scanning it, with no
 * parsed map beside it. load() refills the list, setValue() changes or adds lines in memory, and
 * only save() brings them to disk. Lookups ignore case and take the first match, so a repeated
 * section or key further down is not seen.
 */
#include "common/core/IniFile.h"

#include "common/core/Cp1252.h"
#include "common/core/FileWrite.h"
#include "common/core/Text.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

bool isSectionLine(const QString &line, QString *name = nullptr)
{
    const QString t = Text::trim(line);
    if (t.size() < 2 || !t.startsWith(u'[') || !t.endsWith(u']'))
        return false;
    if (name)
        *name = Text::trim(t.mid(1, t.size() - 2));
    return true;
}

bool keyOfLine(const QString &line, QString *key)
{
    // "[x" without its closing bracket is neither a section nor a key, even with a "=" after it.
    const QString t = Text::trim(line);
    if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'#') || t.startsWith(u'['))
        return false;
    const qsizetype eq = t.indexOf(u'=');
    // "=x" gives 0 and a line without the sign gives -1: neither has a key name.
    if (eq <= 0)
        return false;
    *key = Text::trim(t.left(eq));
    return true;
}

bool hasMultibyte(const QByteArray &bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

} // namespace

QString decodeSettingsText(const QByteArray &bytes)
{
    // Pure ASCII reads the same either way, so UTF-8 is tried only when a byte of 0x80 or more is
    // present. A lone 0xE8 before a plain letter is malformed UTF-8 and falls through to
    // Windows-1252, where it is "è".
    if (hasMultibyte(bytes)) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError())
            return text;
    }
    return Cp1252::decode(bytes);
}

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

bool IniFile::load()
{
    m_lines.clear();
    m_error.clear();
    const QFileInfo info(m_path);
    // A dangling symbolic link fails exists() but is still a link, so it ends in the error below
    // instead of passing for an empty file.
    if (!info.exists() && !info.isSymLink())
        return true;
    // Only a regular file is read: opening a FIFO or a device would block or never end.
    if (!info.isFile()) {
        m_error = QStringLiteral("non è un file");
        return false;
    }
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        m_error = f.errorString();
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        m_error = f.errorString();
        return false;
    }
    QString text = decodeSettingsText(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // CR LF goes first: the other way round it would become two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    m_lines = text.split(u'\n');
    // "a\nb\n" splits into "a", "b" and "". Only that last piece goes, so further blank lines at
    // the end survive.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
    return true;
}

QString IniFile::text() const
{
    QString out;
    for (const QString &l : m_lines)
        out += l + QStringLiteral("\r\n");
    return out;
}

bool IniFile::save()
{
    // Written beside the old file and renamed over it only when every byte is on disk: a
    // failure (a full disk, a size limit) leaves the old file whole.
    return FileWrite::whole(m_path, Cp1252::encode(text()), &m_error);
}

int IniFile::findSection(const QString &section) const
{
    QString name;
    for (int i = 0; i < m_lines.size(); ++i)
        if (isSectionLine(m_lines.at(i), &name) && name.compare(section, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int IniFile::findKey(int sectionLine, const QString &key) const
{
    QString k;
    for (int i = sectionLine + 1; i < m_lines.size(); ++i) {
        if (isSectionLine(m_lines.at(i)))
            break;
        if (keyOfLine(m_lines.at(i), &k) && k.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString IniFile::value(const QString &section, const QString &key,
                       const QString &defaultValue) const
{
    const int s = findSection(section);
    if (s < 0)
        return defaultValue;
    const int k = findKey(s, key);
    if (k < 0)
        return defaultValue;
    const QString &line = m_lines.at(k);
    // Cut at the first "=": "a=b=c" yields "b=c". A key with nothing after the sign yields an
    // empty text, not the default.
    return Text::trim(line.mid(line.indexOf(u'=') + 1));
}

QString IniFile::oneLine(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            continue; // CR LF is one line break: one blank, given by the LF
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
        out += control ? QChar(u' ') : text.at(i);
    }
    return out;
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    const QString line = key + u'=' + oneLine(value);
    int s = findSection(section);
    if (s < 0) {
        if (!m_lines.isEmpty() && !Text::trim(m_lines.last()).isEmpty())
            m_lines.append(QString());
        m_lines.append(u'[' + section + u']');
        m_lines.append(line);
        return;
    }
    const int k = findKey(s, key);
    if (k >= 0) {
        // The whole line is replaced, so the key takes the caller's spelling.
        m_lines[k] = line;
        return;
    }
    // After the section's last non-blank line.
    int insertAt = s + 1;
    // For "[A]", "x=1", "", "[B]" the new line lands at index 2, which keeps the blank line in
    // front of "[B]".
    for (int i = s + 1; i < m_lines.size() && !isSectionLine(m_lines.at(i)); ++i)
        if (!Text::trim(m_lines.at(i)).isEmpty())
            insertAt = i + 1;
    m_lines.insert(insertAt, line);
}
