/*
 * Each character's byte is XORed with the high byte of a 16-bit key, and the result both becomes
 * two hex digits and feeds nextKey. Decoding feeds the same enciphered byte, so both directions
 * step through identical keys from StartKey.
 */
#include "shell/TCrypt.h"

#include "common/core/Cp1252.h"

namespace {

// The sum wraps to 16 bits. For "A" (0x41) under StartKey 0xB3A7, 0x41 ^ 0xB3 gives 0xF2, written
// "F2", and nextKey(0xF2, 0xB3A7) returns 0x6FD2 for the next character.
quint16 nextKey(quint8 b, quint16 key)
{
    return quint16((quint32(b) + key) * TCrypt::MultKey + TCrypt::AddKey);
}

quint8 byteOf(QChar ch)
{
    const int b = Cp1252::fromUnicode(ch);
    return b >= 0 ? quint8(b) : quint8(ch.unicode() & 0xFF);
}

int hexDigit(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

} // namespace

QString TCrypt::Encripta(const QString &text)
{
    static const char digits[] = "0123456789ABCDEF";
    QString out;
    out.reserve(text.size() * 2);
    quint16 key = StartKey;
    for (const QChar ch : text) {
        const quint8 b = byteOf(ch) ^ quint8(key >> 8);
        out += QLatin1Char(digits[b >> 4]);
        out += QLatin1Char(digits[b & 0x0F]);
        key = nextKey(b, key);
    }
    return out;
}

std::optional<QString> TCrypt::Desencripta(const QString &hex)
{
    const qsizetype n = hex.size() / 2;
    QString out;
    out.reserve(n);
    quint16 key = StartKey;
    for (qsizetype i = 0; i < n; ++i) {
        const int hi = hexDigit(hex.at(2 * i));
        const int lo = hexDigit(hex.at(2 * i + 1));
        if (hi < 0 || lo < 0)
            return std::nullopt;
        const quint8 v = quint8(hi * 16 + lo);
        out += Cp1252::toUnicode(v ^ quint8(key >> 8));
        key = nextKey(v, key);
    }
    return out;
}
