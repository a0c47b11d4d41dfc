#include "contacts/CardPrinting.h"

// The card report is not built yet: the three commands do nothing until it is.
namespace CardPrinting {

void customerCard(QWidget *, CardOutput) {}

void supplierCard(QWidget *, CardOutput) {}

} // namespace CardPrinting
