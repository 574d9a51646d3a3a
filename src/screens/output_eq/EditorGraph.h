#pragma once
// The output EQ editors' response graph and graphic-EQ markers on paper: the editors' grid
// and label places, the curve's points from the two sums, and where a graphic-EQ band's marker
// sits. The scale itself (twips per dB, 0-dB line, twips per decade) is the one
// every output graph derives from its surface's size.

#include "screens/outputs/ResponseGraphGeometry.h"

#include <array>
#include <span>
#include <vector>

namespace qz::output_eq {

using outputs::GraphGeometry;
using outputs::GraphLine;
using outputs::GraphPoint;
using outputs::HandlePlace;

// Thirteen level lines (-29.8 dB, then -25 .. +30 dB by 5), then twenty-four frequency lines
// (20, 30, 40, 50, 100 .. 900 Hz, 1 .. 10 kHz and 19.9 kHz), in drawing order.
std::vector<GraphLine> EditorGridLines(const GraphGeometry& g);
// Left edges of "20Hz", "100Hz", "1 kHz", "10 kHz", "20 kHz".
std::array<double, 5> EditorFrequencyLabelLefts(const GraphGeometry& g);
// Tops of the dB labels "+30" .. "-30" (both columns), fixed in the graph's frame.
inline constexpr std::array<double, 7> kEditorDbLabelTops = {160, 820, 1480, 2120, 2800, 3480, 4100};

// The curve at one grid frequency: both sums taken off the 0-dB line, rounded once (halves to
// even); nothing is limited.
GraphPoint EditorCurvePoint(const GraphGeometry& g, int hz, double geqDb, double eqDb);
std::vector<GraphPoint> EditorCurvePoints(const GraphGeometry& g, std::span<const int16_t> grid,
                                          std::span<const double> geqDb, std::span<const double> eqDb);

// Graphic-EQ band markers (Label5G) are band handles by the slider's position (48 - code):
// centred on the band's frequency and gain on the curve's scale.
HandlePlace GeqMarkerPlace(const GraphGeometry& g, int position, double hz);
// One move of a dragged marker (vertical only): the pointer's y within the marker. Gives the
// slider position of the gain read back, limited to +-12 dB and cut to tenths.
int GeqMarkerDragPosition(const GraphGeometry& g, HandlePlace from, double y);

} // namespace qz::output_eq
