#pragma once
// Number texts the item card and its dialogs share (the input rules are CardInput's).
#include <QString>

namespace WarehouseInput {

// The general number text of a value rounded to two decimals, shown with at least two.
QString money2(double value);
// The stock value of an item: cost x stock rounded to two decimals ("17,50"). An empty cost
// counts as "0,00" and an empty stock as "0"; when either is not a number, cost and stock
// become "0,00" and "0" and the value "0,00".
QString stockValue(QString &cost, QString &stock);
// A quantity to take from stock as its edit keeps it: empty stays empty, a number is rounded
// to four decimals, anything else stays as typed (the import refuses it).
QString quantityText(const QString &text);

} // namespace WarehouseInput
