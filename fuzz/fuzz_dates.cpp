// Any text as a date: IsDate accepts exactly what converts to a real date, and that date
// written again is the same text.
#include "common/core/Text.h"

#include <QDate>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool ok = IsDate(text);
    const QDate d = textToDate(text);
    if (ok && (!d.isValid() || dateToText(d) != text))
        std::abort();
    Text::trim(text);
    Text::upperAZ(text);
    MidStr(text, quint16(size), quint16(size / 2));
    IsStrANumber(text);
    return 0;
}
