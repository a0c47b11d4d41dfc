/*
 * Turns typed amounts into the texts that the item card and its dialogs show, parsing and writing
 * numbers through Numbers.
 */
#include "warehouse/WarehouseInput.h"

#include "common/core/Numbers.h"
#include "common/core/Text.h"

namespace WarehouseInput {

QString money2(double value)
{
    // The value goes through its number text and back, so the rounding starts from the figure as
    // written; if that text cannot be read, the result is empty.
    const auto general = Numbers::fromText(Numbers::toText(value));
    if (!general)
        return QString();
    return Numbers::money(*general, 2);
}

QString stockValue(QString &cost, QString &stock)
{
    // Both parameters are references: the defaults filled in here also reach the caller's texts.
    if (Text::trim(cost).isEmpty())
        cost = QStringLiteral("0,00");
    if (Text::trim(stock).isEmpty())
        stock = QStringLiteral("0");
    const auto c = Numbers::fromText(Text::trim(cost));
    const auto s = Numbers::fromText(Text::trim(stock));
    if (!c || !s) {
        cost = QStringLiteral("0,00");
        stock = QStringLiteral("0");
        return QStringLiteral("0,00");
    }
    // Cost "2,50" and stock "3" give 7,5, written "7,50".
    return money2(*c * *s);
}

QString quantityText(const QString &text)
{
    if (text.isEmpty())
        return text;
    const auto value = Numbers::fromText(Text::trim(text));
    // With four decimals "1,23456" becomes 1,2346.
    return value ? Numbers::toText(Rounder(*value, 4)) : text;
}

} // namespace WarehouseInput
