// Any text as a stored password: deciphering never fails other than by refusing it, and what
// deciphers enciphers back to the same hexadecimal text (upper case).
#include "shell/TCrypt.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString hex = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto plain = TCrypt::Desencripta(hex);
    if (!plain)
        return 0;
    if (plain->size() != hex.size() / 2)
        std::abort();
    if (TCrypt::Encripta(*plain) != hex.left(plain->size() * 2).toUpper())
        std::abort();
    return 0;
}
