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
// The edit's text is passed through `normalise` whenever the edit loses the focus.
void normaliseOnLeave(QLineEdit *edit, std::function<QString(const QString &)> normalise);

} // namespace WarehouseInput
