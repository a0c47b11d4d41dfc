#pragma once
// Number texts the item card and its dialogs share (the input rules are CardInput's).
#include <QString>

namespace WarehouseInput {

// The general number text of a value rounded to two decimals, shown with at least two.
QString money2(double value);

} // namespace WarehouseInput
