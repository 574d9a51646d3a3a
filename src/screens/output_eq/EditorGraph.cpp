/*
 * Computes where the output EQ editors draw their grid, labels, response curve and graphic-EQ
 * markers. Everything is derived from one GraphGeometry, so the curve, the lines and the markers
 * agree as long as callers pass the same one.
 */
#include "screens/output_eq/EditorGraph.h"

#include <cmath>

namespace qz::output_eq {

namespace {

constexpr int kPositions = 48;
constexpr std::array<double, 24> kGridHz = {20,   30,   40,   50,   100,  200,  300,  400,   500,  600,  700,  800,
                                            900,  1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 19900};
constexpr std::array<double, 4> kLabelAt = {3160, 7300, 11500, 12700};
constexpr double kLabelBaseWidth = 12600;
constexpr double kFirstLabelLeft = 240;

} // namespace

std::vector<GraphLine> EditorGridLines(const GraphGeometry& g)
{
    std::vector<GraphLine> lines;
    const auto level = [&](double db) {
        const double y = outputs::LevelY(g, db);
        lines.push_back({g.width, y, 0.0, y});
    };
    level(-29.8);
    // Steps of 5 dB: i = 1 gives -25, i = 6 gives 0 and i = 12 gives +30.
    for (int i = 1; i <= 12; ++i)
        level(i / 12.0 * 60.0 - 30.0);
    for (double hz : kGridHz) {
        const double x = outputs::FrequencyX(g, hz);
        lines.push_back({x, g.height, x, 0.0});
    }
    return lines;
}

std::array<double, 5> EditorFrequencyLabelLefts(const GraphGeometry& g)
{
    // The label places are given for a width of 12600 and scaled in single precision, except the
    // first, which stays at 240. At a width of 6300 they are 240, 1580, 3650, 5750 and 6350.
    const auto r = static_cast<float>(g.width / kLabelBaseWidth);
    std::array<double, 5> lefts{kFirstLabelLeft};
    for (size_t i = 0; i < kLabelAt.size(); ++i)
        lefts[i + 1] = static_cast<float>(r * static_cast<float>(kLabelAt[i]));
    return lefts;
}

GraphPoint EditorCurvePoint(const GraphGeometry& g, int hz, double geqDb, double eqDb)
{
    // Y grows downwards, so gain is subtracted. The two sums add up in dB: +6 and -6 bring the
    // point back to the 0-dB line.
    const double y = g.zeroDbLine - g.levelScale * geqDb - g.levelScale * eqDb;
    return {static_cast<int>(std::nearbyint(outputs::FrequencyX(g, hz))), static_cast<int>(std::nearbyint(y))};
}

std::vector<GraphPoint> EditorCurvePoints(const GraphGeometry& g, std::span<const int16_t> grid,
                                          std::span<const double> geqDb, std::span<const double> eqDb)
{
    // Both sums are indexed by the grid's positions without a check, so each must hold at least as
    // many values as the grid.
    std::vector<GraphPoint> points(grid.size());
    for (size_t k = 0; k < grid.size(); ++k)
        points[k] = EditorCurvePoint(g, grid[k], geqDb[k], eqDb[k]);
    return points;
}

HandlePlace GeqMarkerPlace(const GraphGeometry& g, int position, double hz)
{
    // Slider positions run against gain codes: position 18 is code 30, and position 0 is the
    // highest code, 48. GeqMarkerDragPosition applies the same reversal on the way back.
    return outputs::BandHandlePlace(g, kPositions - position, hz);
}

int GeqMarkerDragPosition(const GraphGeometry& g, HandlePlace from, double y)
{
    // The pointer's x at the marker's centre: it does not move sideways.
    return kPositions - outputs::DragHandle(g, from, g.handleHalf, y, true).gainCode;
}

} // namespace qz::output_eq
