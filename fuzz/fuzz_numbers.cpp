// Any text as a number: what reads is finite and below 10^15, its text has no exponent and
// reads back to the same value; the amount form of it is digits with a decimal comma.
#include "common/core/Numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto v = Numbers::fromText(text);
    Numbers::tooLarge(text);
    MoneyText(text);
    if (!v)
        return 0;
    if (!std::isfinite(*v) || !Numbers::fits(*v))
        std::abort();
    const QString back = Numbers::toText(*v);
    if (back.isEmpty() || back.contains(u'E') || back.contains(u'e'))
        std::abort();
    const auto again = Numbers::fromText(back);
    if (!again)
        std::abort();
    // Fifteen significant digits: the same value to that precision.
    if (std::fabs(*again - *v) > std::fabs(*v) * 1e-14)
        std::abort();
    const QString money = Numbers::money(*v);
    if (money.contains(u'E') || (!money.isEmpty() && !money.contains(u',')))
        std::abort();
    Rounder(*v, 2);
    return 0;
}
