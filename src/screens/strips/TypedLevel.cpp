#include "screens/strips/TypedLevel.h"

#include "screens/strips/StripViewTable.h"
#include "state/ValueLaws.h"

namespace qz::strips {

int TypedLevelCode(double value, int faderRange)
{
    constexpr double kFloorDb = -90.5;
    const double top = faderRange == kMainFaderRange ? 12.0 : 0.0;
    if (value > top)
        value = top;
    if (value <= kFloorDb)
        return 0;
    return static_cast<int>(qz::SearchFaderCode(value, faderRange));
}

} // namespace qz::strips
