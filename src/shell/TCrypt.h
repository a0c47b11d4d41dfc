#pragma once
// The password cipher: a running 16-bit key turns each character into two upper-case
// hexadecimal digits and back. The key advances from the enciphered byte in both directions.
#include <QString>

#include <optional>

class TCrypt
{
public:
    static constexpr quint16 StartKey = 0xB3A7;
    static constexpr quint16 MultKey = 0x6F29;
    static constexpr quint16 AddKey = 0x2C51;

    // Two upper-case hexadecimal digits for every character (its Windows-1252 byte; a character
    // the code page lacks keeps the low byte of its code).
    static QString Encripta(const QString &text);
    // The characters of hexadecimal text, either letter case; a trailing odd digit is ignored.
    // Empty optional when a pair is not a hexadecimal number.
    static std::optional<QString> Desencripta(const QString &hex);
};
