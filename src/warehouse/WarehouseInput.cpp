#include "warehouse/WarehouseInput.h"

#include "common/Numbers.h"

namespace WarehouseInput {

QString money2(double value)
{
    const auto general = Numbers::fromText(Numbers::toText(value));
    if (!general)
        return QString();
    return Numbers::money(*general, 2);
}

} // namespace WarehouseInput
