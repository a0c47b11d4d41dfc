/*
 * Holds the Italian month names in calendar order and turns a name back into its number by its
 * place in that list.
 */
#include "common/core/Months.h"

#include "common/core/Text.h"

namespace Months {

const QStringList &names()
{
    static const QStringList list{
        QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
        QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
        QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
        QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
    return list;
}

int number(const QString &name)
{
    const QString key = Text::lowerAZ(Text::trim(name));
    // Gennaio sits at index 0, so " MARZO " matches at 2 and gives 3.
    for (int i = 0; i < names().size(); ++i)
        if (Text::lowerAZ(names().at(i)) == key)
            return i + 1;
    return 0;
}

} // namespace Months
