#pragma once
// Windows-1252, the single-byte code page of every record field and settings file.
#include <QByteArray>
#include <QString>

namespace Cp1252 {
// The Unicode character of a byte; every byte has one, so bytes round-trip.
QChar toUnicode(unsigned char byte);
// The byte of a character, or -1 when Windows-1252 cannot hold it.
int fromUnicode(QChar ch);
QString decode(const char *data, int length);
// Decodes `length` bytes into `out`, which has room for as many characters.
void decodeInto(char16_t *out, const char *data, qsizetype length);
inline QString decode(const QByteArray &bytes)
{
    return decode(bytes.constData(), int(bytes.size()));
}
// Each character (code point) outside the code page becomes one '?'.
QByteArray encode(const QString &text);
bool canEncode(const QString &text);
} // namespace Cp1252
