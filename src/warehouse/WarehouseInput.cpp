#include "warehouse/WarehouseInput.h"

#include "common/Numbers.h"

namespace WarehouseInput {

QString money2(double value)
{
    const auto general = Numbers::fromText(Numbers::toText(value));
    return Numbers::money(general ? *general : value, 2);
}

} // namespace WarehouseInput
