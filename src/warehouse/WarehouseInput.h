#pragma once
// Number texts and input helpers the item card and its dialogs share.
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

namespace WarehouseInput {

// An amount as the card keeps it: empty -> "0,00", else rounded to four decimals and shown
// with at least two; a text that is not a number -> "0,00".
QString amountText(const QString &text);
// A whole number: empty -> "0", else rounded to units; a text that is not a number, or one
// that is or begins or ends with a comma, -> "0".
QString wholeText(const QString &text);
// The general number text of a value rounded to two decimals, shown with at least two.
QString money2(double value);
// The stock value of an item: cost x stock rounded to two decimals ("17,50"). An empty cost
// counts as "0,00" and an empty stock as "0"; when either is not a number, cost and stock
// become "0,00" and "0" and the value "0,00".
QString stockValue(QString &cost, QString &stock);
// A quantity to take from stock as its edit keeps it: empty stays empty, a number is rounded
// to four decimals, anything else becomes "0".
QString quantityText(const QString &text);
// The edit's text is passed through `normalise` whenever the edit loses the focus.
void normaliseOnLeave(QLineEdit *edit, std::function<QString(const QString &)> normalise);

} // namespace WarehouseInput
