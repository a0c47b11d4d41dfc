/*
 * Reads and writes the fields of one fixed-size record kept as raw bytes. Each field element is a
 * length byte followed by its Windows-1252 characters, at the offset the layout gives. The
 * overloads taking a name find its index and pass on to those taking an index, and flags are plain
 * text fields holding one of two words.
 */
#include "common/core/Record.h"

#include "common/core/Cp1252.h"
#include "common/core/Text.h"

#include <cstring>

const QString kFlagYes = QStringLiteral("S\u00EC");
const QString kFlagNo = QStringLiteral("No");

QByteArrayView shortStringBytes(const char *at, int capacity)
{
    int len = static_cast<unsigned char>(at[0]);
    // A length byte of 200 in a field of 30 counts as 30, which keeps the reading inside the
    // field.
    if (len > capacity)
        len = capacity;
    // Blanks and control characters at both ends are no part of the text.
    const char *b = at + 1;
    const char *e = b + len;
    while (b < e && static_cast<unsigned char>(*b) <= 0x20)
        ++b;
    while (e > b && static_cast<unsigned char>(e[-1]) <= 0x20)
        --e;
    return QByteArrayView(b, e - b);
}

QString decodeShortString(const char *at, int capacity)
{
    const QByteArrayView bytes = shortStringBytes(at, capacity);
    return Cp1252::decode(bytes.data(), int(bytes.size()));
}

Record::Record(const RecordLayout &layout) : m_layout(&layout), m_bytes(layout.size(), '\0') {}

Record::Record(const RecordLayout &layout, QByteArray bytes)
    : m_layout(&layout), m_bytes(std::move(bytes))
{
    // Missing bytes become zeros, which read as empty fields, and surplus bytes are cut, so the
    // layout's offsets fit the buffer.
    if (m_bytes.size() != layout.size())
        m_bytes.resize(layout.size(), '\0');
}

int Record::fieldOf(const QString &name) const { return m_layout->fieldIndex(name); }

QString Record::text(int field, int element) const
{
    return decodeShortString(m_bytes.constData() + m_layout->offset(field, element),
                             m_layout->capacity(field));
}

QString Record::text(const QString &name, int element) const
{
    return text(fieldOf(name), element);
}

void Record::setText(int field, const QString &text, int element)
{
    const int cap = m_layout->capacity(field);
    // The cut comes after encoding because capacity counts bytes. Bytes beyond a shorter new text
    // keep their old content; the length byte hides them.
    QByteArray enc = Cp1252::encode(Text::trim(text));
    if (enc.size() > cap)
        enc.truncate(cap);
    char *at = m_bytes.data() + m_layout->offset(field, element);
    at[0] = char(enc.size());
    std::memcpy(at + 1, enc.constData(), size_t(enc.size()));
}

void Record::setText(const QString &name, const QString &text, int element)
{
    setText(fieldOf(name), text, element);
}

std::optional<bool> Record::flag(int field, int element) const
{
    const QString t = text(field, element);
    if (t == kFlagYes)
        return true;
    if (t == kFlagNo)
        return false;
    // An empty field or any other word is neither yes nor no.
    return std::nullopt;
}

std::optional<bool> Record::flag(const QString &name, int element) const
{
    return flag(fieldOf(name), element);
}

void Record::setFlag(int field, bool on, int element)
{
    setText(field, on ? kFlagYes : kFlagNo, element);
}

void Record::setFlag(const QString &name, bool on, int element)
{
    setFlag(fieldOf(name), on, element);
}
