/*
 * Allocates the curve stores, picks out those of one bus and adds their curves up. CurvesOf hands
 * out references into the stores, so the two sum functions write straight back into them, and a
 * BusCurves must not outlive the OutputCurves it came from. The sums read the band and filter
 * curves as they stand, so those have to be written first.
 */
#include "screens/outputs/OutputCurves.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <type_traits>

namespace qz::outputs {

// calloc creates the aggregate in place (an implicit-lifetime type) with every value zero.
static_assert(std::is_aggregate_v<OutputCurves> && std::is_trivially_destructible_v<OutputCurves>);

CurvesStore NewCurvesStore()
{
    void* storage = std::calloc(1, sizeof(OutputCurves));
    if (storage == nullptr)
        throw std::bad_alloc();
    return CurvesStore(static_cast<OutputCurves*>(storage));
}

void FreeCurvesStore::operator()(OutputCurves* curves) const
{
    // Memory from calloc must go back through free, not delete; no destructor needs to run, as the
    // assertion above checks.
    std::free(curves);
}

BusCurves CurvesOf(OutputCurves& c, OutputBus bus, int aux)
{
    if (bus == OutputBus::Main)
        return {c.MainPeqBand, c.MainHpLp, c.MainEqSum, c.MainGeqBand, c.MainGeqSum, c.MainGeqView};
    // An index outside 0..5 falls on the nearest row.
    const auto n = static_cast<size_t>(std::clamp(aux, 0, kAuxRows - 1));
    return {c.AuxPeqBand[n], c.AuxHpLp[n], c.AuxEqSum[n], c.AuxGeqBand[n], c.AuxGeqSum[n], c.AuxGeqView};
}

void SumEqCurve(BusCurves& bus, bool eqOn)
{
    for (size_t h = 0; h < kCurvePoints; ++h) {
        double sum = bus.hpLp[1][h] + bus.hpLp[0][h];
        if (eqOn) {
            for (const Curve& band : bus.peqBand)
                sum += band[h];
        }
        bus.eqSum[h] = sum;
    }
}

void SumGeqCurve(BusCurves& bus, bool bypassed)
{
    for (size_t h = 0; h < kCurvePoints; ++h) {
        double sum = 0.0;
        if (!bypassed) {
            for (const Curve& band : bus.geqBand)
                sum += band[h];
        }
        bus.geqSum[h] = sum;
    }
}

} // namespace qz::outputs
