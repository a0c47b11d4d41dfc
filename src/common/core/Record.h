#pragma once
// One record buffer of a layout; reads and writes its short-string fields.
#include "common/core/RecordLayout.h"

#include <QByteArray>
#include <optional>

class Record
{
public:
    explicit Record(const RecordLayout &layout);
    Record(const RecordLayout &layout, QByteArray bytes);

    const RecordLayout &layout() const { return *m_layout; }
    const QByteArray &bytes() const { return m_bytes; }
    QByteArray &bytes() { return m_bytes; }

    // The field's text from Windows-1252, trimmed; a length byte above the capacity reads
    // as the capacity.
    QString text(int field, int element = 1) const;
    QString text(const QString &name, int element = 1) const;
    // Trims, converts to Windows-1252 and cuts to the capacity; bytes after the text stay.
    void setText(int field, const QString &text, int element = 1);
    void setText(const QString &name, const QString &text, int element = 1);

    // "Sì" -> true, "No" -> false, anything else -> nothing.
    std::optional<bool> flag(int field, int element = 1) const;
    std::optional<bool> flag(const QString &name, int element = 1) const;
    void setFlag(int field, bool on, int element = 1);
    void setFlag(const QString &name, bool on, int element = 1);

private:
    int fieldOf(const QString &name) const;
    const RecordLayout *m_layout;
    QByteArray m_bytes;
};

// Decodes one short string at a byte position of a buffer: the hot path of list windows.
QString decodeShortString(const char *at, int capacity);
// The Windows-1252 bytes of that short string, trimmed as decodeShortString trims its text,
// without decoding them: what an export writes straight into a Windows-1252 file.
QByteArrayView shortStringBytes(const char *at, int capacity);

extern const QString kFlagYes; // "Sì"
extern const QString kFlagNo;  // "No"
