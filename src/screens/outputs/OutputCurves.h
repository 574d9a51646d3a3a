#pragma once
// The curve stores of the main and aux output equalisers: one set for the whole program (not
// per device slot), levels in dB on the response frequency grid, all zero at start. The bus
// screens and the output EQ editors write them by the same laws and the graphs read them. Of
// the aux stores each screen writes only the row of the aux bus it shows.

#include "screens/outputs/OutputBusDescriptor.h"
#include "state/LookupTables.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace qz::outputs {

inline constexpr int kCurvePoints = GraphFreqPoints;
inline constexpr int kMainEqBands = 8;
inline constexpr int kAuxEqBands = 3;
inline constexpr int kAuxRows = 6;
inline constexpr int kGeqBands = 31;

using Curve = std::array<double, kCurvePoints>;

struct OutputCurves {
    std::array<Curve, kMainEqBands> MainPeqBand{};
    std::array<Curve, 2> MainHpLp{}; // 0 high-pass, 1 low-pass
    Curve MainEqSum{};
    std::array<std::array<Curve, kAuxEqBands>, kAuxRows> AuxPeqBand{};
    std::array<std::array<Curve, 2>, kAuxRows> AuxHpLp{};
    std::array<Curve, kAuxRows> AuxEqSum{};

    std::array<Curve, kGeqBands> MainGeqBand{};
    Curve MainGeqSum{};
    std::array<std::array<Curve, kGeqBands>, kAuxRows> AuxGeqBand{};
    std::array<Curve, kAuxRows> AuxGeqSum{};

    // "View" of each screen (not per device or aux bus): 1 adds the graphic EQ to the graph.
    int16_t MainGeqView = 0;
    int16_t AuxGeqView = 0;
};

// The stores take 3.4 MB, most of it aux rows no screen shows yet. Taken zeroed from the
// allocator, their pages are touched only as curves are written: filling them with zeros at
// start-up cost a page fault per 4 KB. All-zero bytes are the stores' initial values.
struct FreeCurvesStore {
    void operator()(OutputCurves* curves) const;
};
using CurvesStore = std::unique_ptr<OutputCurves, FreeCurvesStore>;
CurvesStore NewCurvesStore();

// The stores of one bus: the main bus, or aux row n (0..5).
struct BusCurves {
    std::span<Curve> peqBand;
    std::array<Curve, 2>& hpLp;
    Curve& eqSum;
    std::array<Curve, kGeqBands>& geqBand;
    Curve& geqSum;
    int16_t& geqView;
};

BusCurves CurvesOf(OutputCurves& curves, OutputBus bus, int aux);

// The bus sum: both filters, and the bands only while the bus's EQ is on.
void SumEqCurve(BusCurves& bus, bool eqOn);
// The graphic EQ's sum: its 31 bands while it is on, 0 everywhere while it is bypassed.
void SumGeqCurve(BusCurves& bus, bool bypassed);

} // namespace qz::outputs
