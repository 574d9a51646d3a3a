// The output EQ editors' graph on paper, at the design size of the drawing surface.

#include "screens/output_eq/EditorGraph.h"
#include "screens/output_eq/EqEditorInstance.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qz::output_eq;

namespace {

GraphGeometry Design() { return qz::outputs::GraphGeometryFor(kEditorGraphWidth, kEditorGraphHeight); }

} // namespace

TEST(EditorGraph, GridAndLabelsAtTheDesignSize)
{
    const GraphGeometry g = Design();
    const auto lines = EditorGridLines(g);
    ASSERT_EQ(lines.size(), 13u + 24u);
    // The lowest level line at -29.8 dB, 13.4 twips above the bottom; the last at +30 dB.
    EXPECT_NEAR(lines[0].y1, 4020.0 - 13.4, 1e-9);
    EXPECT_NEAR(lines[12].y1, 0.0, 1e-9);
    // 1 kHz near 7883, the last frequency line at 19.9 kHz, 10 twips inside the right edge.
    EXPECT_NEAR(lines[13 + 13].x1, 4640.0 * std::log10(50.0), 1e-9);
    EXPECT_NEAR(lines[13 + 13].x1, 7883.0, 0.5);
    EXPECT_NEAR(lines.back().x1, 13920.0 - 10.0, 0.5);

    const auto lefts = EditorFrequencyLabelLefts(g);
    const double expected[] = {240, 3491, 8065, 12705, 14030};
    for (size_t i = 0; i < lefts.size(); ++i)
        EXPECT_NEAR(lefts[i], expected[i], 0.5) << i;
}

TEST(EditorGraph, CurveRoundsBothSumsOnce)
{
    const GraphGeometry g = Design();
    // Flat: along the 0-dB line from the left edge to the right one.
    EXPECT_EQ(EditorCurvePoint(g, 20, 0.0, 0.0), (GraphPoint{0, 2010}));
    EXPECT_EQ(EditorCurvePoint(g, 20000, 0.0, 0.0), (GraphPoint{13920, 2010}));
    // 2010 - 6.7 - 6.7 = 1996.6: one rounding gives 1997 (two would give 1996).
    EXPECT_EQ(EditorCurvePoint(g, 20, 0.1, 0.1).y, 1997);
    // Halves go to even; nothing is limited.
    EXPECT_EQ(EditorCurvePoint(g, 20, 0.25, 0.25).y, 1976);
    EXPECT_EQ(EditorCurvePoint(g, 20, 31.0, 0.0).y, 2010 - 2077);
}

// Markers stand on the curve's scale, 67 twips per dB: a marker's centre on its band's point.
TEST(EditorGraph, MarkersStandOnTheCurvesScale)
{
    const GraphGeometry g = Design();
    // Position 24 is 0 dB: the centre on the 0-dB line (2010), the marker centred on its band.
    const HandlePlace zero = GeqMarkerPlace(g, 24, 1000);
    EXPECT_FLOAT_EQ(zero.top, 2010.0f - 60.0f);
    EXPECT_NEAR(zero.left, 4640.0 * std::log10(50.0) - 60.0, 1e-3);
    EXPECT_FLOAT_EQ(GeqMarkerPlace(g, 0, 20).top, 2010.0f - 12.0f * 67.0f - 60.0f);
    EXPECT_FLOAT_EQ(GeqMarkerPlace(g, 48, 20).top, 2010.0f + 12.0f * 67.0f - 60.0f);
    EXPECT_FLOAT_EQ(GeqMarkerPlace(g, 16, 20).top, 2010.0f - 4.0f * 67.0f - 60.0f);
    // Read back: the position the placement came from, limited to +-12 dB.
    for (int position = 0; position <= 48; ++position)
        EXPECT_EQ(GeqMarkerDragPosition(g, GeqMarkerPlace(g, position, 100), g.handleHalf), position) << position;
    EXPECT_EQ(GeqMarkerDragPosition(g, zero, -5000), 0);
    EXPECT_EQ(GeqMarkerDragPosition(g, zero, 5000), 48);
}
