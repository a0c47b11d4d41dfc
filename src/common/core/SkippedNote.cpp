/*
 * Builds the Italian sentence for records left out of a count, agreeing in number and gender with
 * the noun given.
 */
#include "common/core/SkippedNote.h"

namespace SkippedNote {

const QString kDateOrAmount = QStringLiteral("data o importo non validi");
const QString kValue = QStringLiteral("valore non valido");

QString text(int count, const Noun &noun, const QString &reason)
{
    if (count <= 0)
        return {};
    const bool one = count == 1;
    // One feminine noun gives "conteggiata", several masculine ones "conteggiati".
    const char *ending = noun.feminine ? (one ? "a" : "e") : (one ? "o" : "i");
    return QString::number(count) + u' ' + QString::fromLatin1(one ? noun.one : noun.many) +
           QStringLiteral(" non conteggiat") + QLatin1String(ending) + QStringLiteral(": ") +
           reason + u'.';
}

} // namespace SkippedNote
