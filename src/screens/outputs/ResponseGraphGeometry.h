#pragma once
// The response graph of an output bus on paper: the mapping of frequency to x and of level to y
// on a drawing surface of a given size (twips, origin top left, y downward), the grid, the end
// points of the curve's segments, and where the band and filter handles sit. Pure functions;
// the screen paints what they give.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qz::outputs {

struct GraphGeometry {
    double width = 0.0;
    double height = 0.0;
    // Twips per dB (height / 60, a single-precision value).
    double levelScale = 0.0;
    // The y of 0 dB: half the height.
    double zeroDbLine = 0.0;
    // Twips per decade: 20 Hz lies at the left edge, 20 kHz at the right one.
    double decadeWidth = 0.0;
    // Half of a handle's 120-twip side.
    double handleHalf = 60.0;
};

// What drawing the grid sets, from the surface's size.
GraphGeometry GraphGeometryFor(double width, double height);

// x of a frequency: decadeWidth * log10(hz / 20); y of a level: zeroDbLine - dB * levelScale.
double FrequencyX(const GraphGeometry& g, double hz);
double LevelY(const GraphGeometry& g, double db);

struct GraphLine {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
};

// Thirteen level lines (-29.8 dB, then -25 .. +30 dB by 5), then twenty-four frequency lines
// (20, 30, 40, 50, 100 .. 900 Hz, 1 .. 10 kHz, 19.8 kHz), in drawing order.
std::vector<GraphLine> GridLines(const GraphGeometry& g);

// Left edges of the frequency labels "20Hz", "100Hz", "1k", "10k", "20k".
std::array<double, 5> FrequencyLabelLefts(const GraphGeometry& g);

struct GraphPoint {
    int x = 0;
    int y = 0;
    bool operator==(const GraphPoint&) const = default;
};

// Where the curve passes at one grid frequency: the bus sum in dB at that frequency and, while
// the graphic EQ is viewed, its level taken off the whole y already found. Halves go to the
// even whole number; levels are not clamped.
GraphPoint CurvePoint(const GraphGeometry& g, int hz, double sumDb, double geqDb, bool geqViewed);

// Every point of the curve, one per grid frequency; geqDb is read only while viewed.
std::vector<GraphPoint> CurvePoints(const GraphGeometry& g, std::span<const int16_t> grid,
                                    std::span<const double> sumDb, std::span<const double> geqDb,
                                    bool geqViewed);

// The segment drawn for point h: from point h to point h - 1, and for point 0 the lead-in from
// the left edge.
GraphLine CurveSegment(std::span<const GraphPoint> points, size_t h);

// Top left corner of a handle, single-precision twips like the handles themselves.
struct HandlePlace {
    float left = 0.0f;
    float top = 0.0f;
    bool operator==(const HandlePlace&) const = default;
};

// A handle's centre stands on the curve's scale: a band's on the point of its frequency and
// gain (code / 2 - 12 dB), a filter's on its frequency at 0 dB. Shared by the bus screens'
// bands and filters and the output EQ editors' bands, filters and graphic-EQ markers.
HandlePlace BandHandlePlace(const GraphGeometry& g, int gainCode, double hz);
HandlePlace FilterHandlePlace(const GraphGeometry& g, double hz);

// One move of a dragged handle. The pointer (x, y) is relative to the handle's top left
// corner; the handle's centre follows it, a filter handle only sideways, and stays on the
// graph. A band's gain is read on the curve's scale, the inverse of its placement, limited
// to +-12 dB, and the handle brought back to the height of that limit.
struct HandleDragResult {
    HandlePlace place;
    // The whole hertz the centre points at.
    int wholeHz = 0;
    // Band handles only: the gain shown while dragging (tenths, rounded down) and its code.
    double shownGainDb = 0.0;
    int gainCode = 0;
};
HandleDragResult DragHandle(const GraphGeometry& g, HandlePlace from, double x, double y, bool band);

} // namespace qz::outputs
