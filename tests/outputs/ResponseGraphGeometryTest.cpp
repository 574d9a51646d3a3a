// The response graph on paper: mapping, grid, curve points and handle places of both screens'
// surfaces, without a display.
#include "screens/outputs/ResponseGraphGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qz::outputs;

namespace {

const GraphGeometry kMain = GraphGeometryFor(6225, 2445);
const GraphGeometry kAux = GraphGeometryFor(7725, 3045);

} // namespace

TEST(ResponseGraphGeometry, SurfaceSizeSetsScaleZeroLineAndDecade)
{
    EXPECT_DOUBLE_EQ(kMain.levelScale, 40.75);
    EXPECT_DOUBLE_EQ(kMain.zeroDbLine, 1222.5);
    EXPECT_NEAR(kMain.decadeWidth, 2075.0, 1e-9);
    EXPECT_DOUBLE_EQ(kAux.levelScale, 50.75);
    EXPECT_DOUBLE_EQ(kAux.zeroDbLine, 1522.5);
    EXPECT_NEAR(kAux.decadeWidth, 2575.0, 1e-9);
    EXPECT_EQ(kAux.handleHalf, 60.0);
}

TEST(ResponseGraphGeometry, CurvePointsOfBothSurfaces)
{
    struct Case {
        const GraphGeometry* g;
        int hz;
        GraphPoint at6Db;
    };
    const Case cases[] = {
        {&kAux, 20, {0, 1218}},     {&kAux, 100, {1800, 1218}},  {&kAux, 1000, {4375, 1218}},
        {&kAux, 20000, {7725, 1218}}, {&kMain, 20, {0, 978}},    {&kMain, 100, {1450, 978}},
        {&kMain, 1000, {3525, 978}}, {&kMain, 20000, {6225, 978}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hz);
        EXPECT_EQ(CurvePoint(*c.g, c.hz, 6.0, 0.0, false), c.at6Db);
    }
    // Levels beyond +-30 dB leave the surface; the surface cuts them.
    EXPECT_LT(CurvePoint(kMain, 1000, 35.0, 0.0, false).y, 0);
}

// The graphic EQ's level is taken off the whole y already found, not off the exact one.
TEST(ResponseGraphGeometry, ViewedGraphicEqIsSubtractedFromTheRoundedY)
{
    // 0 dB on the main surface lies at 1222.5, taken to the even 1222; one twip more of
    // graphic EQ gives 1221, where the exact sum (1221.5) would give 1222.
    const double oneTwip = 1.0 / 40.75;
    EXPECT_EQ(CurvePoint(kMain, 1000, 0.0, 0.0, false).y, 1222);
    EXPECT_EQ(CurvePoint(kMain, 1000, 0.0, oneTwip, true).y, 1221);
    EXPECT_EQ(CurvePoint(kMain, 1000, 0.0, oneTwip, false).y, 1222);
}

TEST(ResponseGraphGeometry, SegmentsRunBackToThePreviousPointAfterALeadIn)
{
    const std::vector<GraphPoint> points = {{0, 100}, {5, 110}, {5, 110}};
    const GraphLine leadIn = CurveSegment(points, 0);
    EXPECT_EQ(leadIn.x1, 0.0);
    EXPECT_EQ(leadIn.x2, 0.0);
    EXPECT_EQ(leadIn.y1, 100.0);
    const GraphLine second = CurveSegment(points, 1);
    EXPECT_EQ(second.x1, 5.0);
    EXPECT_EQ(second.y1, 110.0);
    EXPECT_EQ(second.x2, 0.0);
    EXPECT_EQ(second.y2, 100.0);
    const GraphLine repeated = CurveSegment(points, 2);
    EXPECT_EQ(repeated.x1, repeated.x2);
}

TEST(ResponseGraphGeometry, GridHasThirteenLevelAndTwentyFourFrequencyLines)
{
    for (const GraphGeometry* g : {&kMain, &kAux}) {
        const std::vector<GraphLine> lines = GridLines(*g);
        ASSERT_EQ(lines.size(), 37u);
        // Level lines first, the lowest at -29.8 dB and the last at +30 dB (the top row).
        EXPECT_DOUBLE_EQ(lines[0].y1, g->zeroDbLine + 29.8 * g->levelScale);
        EXPECT_NEAR(lines[12].y1, 0.0, 1e-9);
        for (size_t k = 0; k < 13; ++k) {
            EXPECT_EQ(lines[k].y1, lines[k].y2);
            EXPECT_EQ(lines[k].x2, g->width);
        }
        // Frequency lines, read back as hertz.
        const double expected[] = {20,   30,   40,   50,   100,  200,  300,  400,  500,  600,  700,   800,
                                   900,  1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 19800};
        for (size_t k = 0; k < 24; ++k) {
            const GraphLine& line = lines[13 + k];
            EXPECT_NEAR(20.0 * std::pow(10.0, line.x1 / g->decadeWidth), expected[k], 1e-6);
            EXPECT_EQ(line.y1, 0.0);
            EXPECT_DOUBLE_EQ(line.y2, g->height);
        }
    }
}

TEST(ResponseGraphGeometry, FrequencyLabelsSpreadWithTheWidth)
{
    const std::array<double, 5> lefts = FrequencyLabelLefts(kAux);
    EXPECT_EQ(lefts[0], 0.0);
    EXPECT_NEAR(lefts[1], 7725.0 / 12600 * 2740, 1e-3);
    EXPECT_NEAR(lefts[4], 7725.0 / 12600 * 12320, 1e-3);
}

// On the curve's scale (40.75 and 50.75 twips per dB): a handle's centre on its point.
TEST(ResponseGraphGeometry, HandlePlaces)
{
    for (const GraphGeometry* g : {&kMain, &kAux}) {
        const float y0 = static_cast<float>(g->zeroDbLine);
        const float s = static_cast<float>(g->levelScale);
        EXPECT_FLOAT_EQ(BandHandlePlace(*g, 0, 1000).top, y0 + 12 * s - 60);
        EXPECT_FLOAT_EQ(BandHandlePlace(*g, 24, 1000).top, y0 - 60);
        EXPECT_FLOAT_EQ(BandHandlePlace(*g, 34, 1000).top, y0 - 5 * s - 60);
        EXPECT_FLOAT_EQ(BandHandlePlace(*g, 48, 1000).top, y0 - 12 * s - 60);
        const float d = static_cast<float>(g->decadeWidth);
        EXPECT_NEAR(BandHandlePlace(*g, 24, 20).left, -60.0f, 1e-3);
        EXPECT_NEAR(BandHandlePlace(*g, 24, 200).left, d - 60, 1e-3);
        EXPECT_NEAR(BandHandlePlace(*g, 24, 20000).left, 3 * d - 60, 1e-3);
        EXPECT_FLOAT_EQ(FilterHandlePlace(*g, 5000).top, y0 - 60);
        EXPECT_NEAR(FilterHandlePlace(*g, 200).left, d - 60, 1e-3);
    }
}

TEST(ResponseGraphGeometry, DraggedHandlesFollowThePointerWithinTheGraph)
{
    const GraphGeometry& g = kMain;
    const float y0 = static_cast<float>(g.zeroDbLine);
    const float s = static_cast<float>(g.levelScale);
    const HandlePlace at3Db = BandHandlePlace(g, 30, 1000);

    // From the centre, purely sideways: the gain code stays; purely up or down: the frequency.
    HandleDragResult step = DragHandle(g, at3Db, 160, 60, true);
    EXPECT_FLOAT_EQ(step.place.left, at3Db.left + 100);
    EXPECT_EQ(step.gainCode, 30);
    EXPECT_EQ(step.wholeHz, static_cast<int>(20.0 * std::pow(10.0, (at3Db.left + 160) / g.decadeWidth)));
    for (int hz : {20, 999, 1000, 1001, 4321, 19999, 20000}) {
        step = DragHandle(g, BandHandlePlace(g, 30, hz), 60, 60 - s, true);
        EXPECT_EQ(step.wholeHz, hz);
        EXPECT_EQ(step.gainCode, 32);
    }

    // Far up or down: +-12 dB and the handle at that height.
    step = DragHandle(g, at3Db, 60, -5000, true);
    EXPECT_EQ(step.gainCode, 48);
    EXPECT_EQ(step.shownGainDb, 12.0);
    EXPECT_FLOAT_EQ(step.place.top, y0 - 12 * s - 60);
    step = DragHandle(g, at3Db, 60, 5000, true);
    EXPECT_EQ(step.gainCode, 0);
    EXPECT_FLOAT_EQ(step.place.top, y0 + 12 * s - 60);

    // Past the edges: the centre at x = 0 (20 Hz) or x = W (20 kHz).
    step = DragHandle(g, at3Db, -9000, 60, true);
    EXPECT_FLOAT_EQ(step.place.left, -60);
    EXPECT_EQ(step.wholeHz, 20);
    step = DragHandle(g, at3Db, 9000, 60, true);
    EXPECT_FLOAT_EQ(step.place.left, 6225 - 60);
    EXPECT_EQ(step.wholeHz, 20000);

    // A filter handle moves only sideways.
    const HandlePlace filter = FilterHandlePlace(g, 1000);
    step = DragHandle(g, filter, 100, -3000, false);
    EXPECT_FLOAT_EQ(step.place.top, filter.top);
    EXPECT_FLOAT_EQ(step.place.left, filter.left + 40);
}

// The shown gain is cut to tenths downwards (3.47 shows 3.4, -3.45 shows -3.5); the code is
// the nearest to it. Every code placed reads back as itself.
TEST(ResponseGraphGeometry, DraggedGainShowsTenthsRoundedDown)
{
    for (const GraphGeometry* g : {&kMain, &kAux}) {
        const auto at = [&](double db) {
            return HandlePlace{0.0f, static_cast<float>(g->zeroDbLine - db * g->levelScale - 60)};
        };
        HandleDragResult step = DragHandle(*g, at(3.47), 60, 60, true);
        EXPECT_DOUBLE_EQ(step.shownGainDb, 3.4);
        EXPECT_EQ(step.gainCode, 31);
        step = DragHandle(*g, at(-3.45), 60, 60, true);
        EXPECT_DOUBLE_EQ(step.shownGainDb, -3.5);
        EXPECT_EQ(step.gainCode, 17);
        for (int code = 0; code <= 48; ++code) {
            step = DragHandle(*g, BandHandlePlace(*g, code, 1000), 60, 60, true);
            EXPECT_EQ(step.gainCode, code);
            EXPECT_DOUBLE_EQ(step.shownGainDb, code / 2.0 - 12.0);
        }
    }
}
