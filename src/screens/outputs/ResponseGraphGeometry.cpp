/*
 * Converts between frequency and level on one side and positions on the response graph on the
 * other. GraphGeometryFor derives the scales from the surface's size, and the other functions take
 * them from its result. Grid lines, curve points and handles go through the same FrequencyX and
 * LevelY, which keeps them aligned; DragHandle also runs both mappings backwards to read a
 * frequency and gain from a position. A change to either mapping therefore needs the matching
 * change in DragHandle. Nothing is stored between calls.
 */
#include "screens/outputs/ResponseGraphGeometry.h"

#include "link/connect/TypedNumber.h"
#include "platform/ui/GraphHandle.h"
#include "state/ValueLaws.h"

#include <algorithm>
#include <cmath>

namespace qz::outputs {

namespace {

constexpr double kLowestHz = 20.0;

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Whole(double value)
{
    return static_cast<int>(connect::RoundHalfEven(value));
}

} // namespace

GraphGeometry GraphGeometryFor(double width, double height)
{
    GraphGeometry g;
    g.width = width;
    g.height = height;
    g.levelScale = static_cast<float>(height / 60.0);
    // Uses the scale already rounded to single precision, so both agree. A height of 3000 gives 50
    // twips per dB and 0 dB at y 1500, which puts +30 dB at 0 and -30 dB at 3000.
    g.zeroDbLine = 30.0 * g.levelScale;
    // Three decades across the width: 20 kHz falls on the right edge exactly.
    g.decadeWidth = width / 3.0;
    return g;
}

double FrequencyX(const GraphGeometry& g, double hz)
{
    // 200 Hz is one decade above 20 Hz and so lies a third of the way across; a frequency below 20
    // Hz gives a negative x.
    return g.decadeWidth * CalcLog10(hz / kLowestHz);
}

double LevelY(const GraphGeometry& g, double db)
{
    return g.zeroDbLine - db * g.levelScale;
}

std::vector<GraphLine> GridLines(const GraphGeometry& g)
{
    std::vector<GraphLine> lines;
    // The lowest line stays just inside the bottom edge.
    std::vector<double> levels{-29.8};
    // k = 1 gives -25 dB, k = 6 gives 0 dB and k = 12 gives +30 dB.
    for (int k = 1; k <= 12; ++k)
        levels.push_back(k / 12.0 * 60.0 - 30.0);
    for (double level : levels) {
        const double y = LevelY(g, level);
        lines.push_back({0.0, y, g.width, y});
    }
    // No lines at 60 to 90 Hz; the last one stays inside the right edge.
    static constexpr double kFrequencies[] = {20,   30,   40,   50,   100,  200,  300,  400,
                                              500,  600,  700,  800,  900,  1000, 2000, 3000,
                                              4000, 5000, 6000, 7000, 8000, 9000, 10000, 19800};
    const double top = LevelY(g, 30.0);
    const double bottom = LevelY(g, -30.0);
    for (double hz : kFrequencies) {
        const double x = FrequencyX(g, hz);
        lines.push_back({x, top, x, bottom});
    }
    return lines;
}

std::array<double, 5> FrequencyLabelLefts(const GraphGeometry& g)
{
    // The positions are laid out for a surface 12600 twips wide and scale with it: at width 6300,
    // 2740 becomes 1370.
    const auto scaled = [&](double at) { return static_cast<double>(static_cast<float>(g.width / 12600.0 * at)); };
    return {0.0, scaled(2740), scaled(7200), scaled(11200), scaled(12320)};
}

GraphPoint CurvePoint(const GraphGeometry& g, int hz, double sumDb, double geqDb, bool geqViewed)
{
    int y = Whole(LevelY(g, sumDb));
    // Rounds a second time, starting from the whole y. A y of 10.4 that the graphic EQ lowers on
    // screen by 0.3 goes to 10, then from 10.3 to 10, where a single rounding of 10.7 would give
    // 11.
    if (geqViewed)
        y = Whole(y - geqDb * g.levelScale);
    return {Whole(FrequencyX(g, hz)), y};
}

std::vector<GraphPoint> CurvePoints(const GraphGeometry& g, std::span<const int16_t> grid,
                                    std::span<const double> sumDb, std::span<const double> geqDb,
                                    bool geqViewed)
{
    const size_t count = std::min(grid.size(), sumDb.size());
    std::vector<GraphPoint> points(count);
    for (size_t k = 0; k < count; ++k) {
        // Grid points beyond the end of geqDb count as 0 dB.
        const double geq = geqViewed && k < geqDb.size() ? geqDb[k] : 0.0;
        points[k] = CurvePoint(g, grid[k], sumDb[k], geq, geqViewed);
    }
    return points;
}

// The caller must keep h below points.size(). Point 0 has no predecessor, so its segment runs
// level from the left edge at the point's own height.
GraphLine CurveSegment(std::span<const GraphPoint> points, size_t h)
{
    const GraphPoint& p = points[h];
    if (h == 0)
        return {0.0, double(p.y), double(p.x), double(p.y)};
    const GraphPoint& q = points[h - 1];
    return {double(p.x), double(p.y), double(q.x), double(q.y)};
}

HandlePlace BandHandlePlace(const GraphGeometry& g, int gainCode, double hz)
{
    return {static_cast<float>(FrequencyX(g, hz) - g.handleHalf),
            static_cast<float>(LevelY(g, gainCode / 2.0 - 12.0) - g.handleHalf)};
}

HandlePlace FilterHandlePlace(const GraphGeometry& g, double hz)
{
    return {static_cast<float>(FrequencyX(g, hz) - g.handleHalf), static_cast<float>(LevelY(g, 0.0) - g.handleHalf)};
}

HandleDragResult DragHandle(const GraphGeometry& g, HandlePlace from, double x, double y, bool band)
{
    const double half = g.handleHalf;
    // The pointer is measured from the handle's corner, so from.left + x is its place on the
    // surface; taking off half a side puts the centre under it.
    float left = static_cast<float>(from.left + x - half);
    float top = from.top;
    if (band)
        top = static_cast<float>(top + y - half);
    // The centre stays between the graph's edges.
    left = std::max(left, static_cast<float>(-half));
    top = std::max(top, static_cast<float>(-half));
    left = std::min(left, static_cast<float>(g.width - half));
    top = std::min(top, static_cast<float>(g.height - half));

    HandleDragResult result;
    if (band) {
        // Inverts LevelY for the centre, after the edge limits: with 50 twips per dB and 0 dB at
        // 1500, a centre at 1200 reads as 6 dB.
        const ui::DraggedGain gain = ui::ReadDraggedGain((g.zeroDbLine - (top + half)) / g.levelScale);
        top = static_cast<float>(LevelY(g, gain.gain) - half);
        result.shownGainDb = gain.shown;
        result.gainCode = gain.code;
    }
    result.place = {left, top};
    // Inverts FrequencyX from the limited position: the left edge gives exponent 0 and 20 Hz, the
    // right edge exponent 3 and 20 kHz.
    result.wholeHz = ui::WholeHertzAt(kLowestHz * std::pow(10.0, (left + half) / g.decadeWidth));
    return result;
}

} // namespace qz::outputs
