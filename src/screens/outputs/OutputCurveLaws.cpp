/*
 * Turns the settings of one equaliser band or filter into its level in dB at each frequency of a
 * grid. A parametric or graphic band is designed as one filter section and evaluated by the filter
 * module, while a high- or low-pass slope is put together here from one or two sections whose
 * levels add up. The record, slope and graphic functions limit their inputs first; EqBandResponse
 * passes its values on as they come. No changeable state is shared, so the calls need no order.
 */
#include "screens/outputs/OutputCurveLaws.h"

#include "filter/ModFilter.h"
#include "state/ValueLaws.h"

#include <algorithm>

namespace qz::outputs {

namespace {

constexpr double kGeqQ = 5.0;
constexpr int kHighestGainCode = 48;
constexpr int kHighestQCode = 197;
constexpr int kHighestBandType = 2;
constexpr uint8_t kBypassBit = 0x80;

// Code 0 gives -12 dB, 24 gives 0 dB and 48 gives +12 dB.
double GainDb(int code) { return code / 2.0 - 12.0; }
double Hz(double hz) { return std::clamp(hz, 20.0, 20000.0); }

// One section of a slope recipe: its order and Q, counted once or twice.
struct SlopeSection {
    int16_t order = 0;
    double q = 1.0;
};
struct SlopeRecipe {
    SlopeSection first;
    SlopeSection second; // order 0: none
    // Counts the first section twice: two equal sections in series double the level in dB, so -3
    // dB at the corner becomes -6 dB.
    bool doubled = false;
};

// By slope 1..6: -6 BW, -12 BW, -12 LR, -18 BW, -24 BW, -24 LR.
constexpr SlopeRecipe kSlopes[] = {
    {{1, 1.0}, {}, false},       {{2, 0.707}, {}, false},    {{1, 1.0}, {}, true},
    {{1, 1.0}, {2, 1.0}, false}, {{2, 0.54}, {2, 1.3}, false}, {{2, 0.707}, {}, true},
};

} // namespace

void EqBandResponse(const EqBandSetting& band, std::span<const int16_t> grid, std::span<double> out)
{
    filter::EvaluateOnGrid(filter::DesignEqBand(band.type, band.hz, band.q, band.gainDb), grid, out);
}

void EqBandRecordResponse(const EqBandBytes& band, std::span<const int16_t> grid, std::span<double> out)
{
    if ((band.gain & kBypassBit) != 0) {
        std::fill_n(out.begin(), std::min(grid.size(), out.size()), 0.0);
        return;
    }
    // The Q exactly as its text reads ("1.2"), not 0.3 + 0.1 * code in binary.
    const int q = std::min<int>(band.q, kHighestQCode);
    // Code 9 gives 12 / 10.0 = 1.2, the highest code 197 gives 20.0. The bypass bit is masked off
    // before the gain code is capped.
    EqBandResponse({std::min<int>(band.type, kHighestBandType), Hz(band.hz), (3 + q) / 10.0,
                    GainDb(std::min(band.gain & ~kBypassBit, kHighestGainCode))},
                   grid, out);
}

void FilterSlopeResponse(int slope, FilterKind kind, double hz, std::span<const int16_t> grid,
                         std::span<double> out)
{
    const size_t n = std::min(grid.size(), out.size());
    if (slope < 1 || slope > static_cast<int>(std::size(kSlopes))) {
        std::fill_n(out.begin(), n, 0.0);
        return;
    }
    // Slope 0 has left the function already, so slope 1 takes entry 0.
    const SlopeRecipe& recipe = kSlopes[slope - 1];
    const auto kindCode = static_cast<int16_t>(kind);
    hz = Hz(hz);
    const filter::FilterCoef first = filter::CalcHpLpFilter(recipe.first.order, kindCode, hz, recipe.first.q);
    const double factor = recipe.doubled ? 2.0 : 1.0;
    for (size_t p = 0; p < n; ++p)
        out[p] = factor * filter::CalcFilterGain(first, grid[p]);
    if (recipe.second.order == 0)
        return;
    const filter::FilterCoef second = filter::CalcHpLpFilter(recipe.second.order, kindCode, hz, recipe.second.q);
    // Adds to what the loop above assigned; dB levels of sections in series add.
    for (size_t p = 0; p < n; ++p)
        out[p] += filter::CalcFilterGain(second, grid[p]);
}

void GeqBandResponse(int band, int code, std::span<const int16_t> grid, std::span<double> out)
{
    const auto b = static_cast<size_t>(std::clamp(band, 0, static_cast<int>(kGeqFreq.size()) - 1));
    filter::EvaluateOnGrid(filter::CalcPeakFilter(kGeqFreq[b], kGeqQ, GainDb(std::min(code, kHighestGainCode))),
                           grid, out);
}

} // namespace qz::outputs
