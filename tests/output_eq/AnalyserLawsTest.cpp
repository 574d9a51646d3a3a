// The analyser's value laws, its set-up command and the plot's scale, against the values the
// analyser is specified with.

#include "screens/output_eq/AnalyserSettings.h"
#include "screens/output_eq/RtaPlot.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qz::output_eq;

TEST(AnalyserLaws, TypedValuesTakeTheNearestCodeTiesLower)
{
    const struct {
        double typed;
        int mic;
    } mic[] = {{3.25, 42}, {3.3, 43}, {-18, 0}, {-20, 0}, {25, 72}, {0, 36}, {-17.75, 0}};
    for (const auto& c : mic)
        EXPECT_EQ(CalcMicLevCode(c.typed), c.mic) << c.typed;

    const struct {
        double typed;
        int code;
    } noise[] = {{-10, 20}, {-10.5, 20}, {-11.5, 18}, {0, 30}, {-30, 0}};
    for (const auto& c : noise)
        EXPECT_EQ(PNoiseCode(c.typed), c.code) << c.typed;

    const struct {
        double typed;
        int index;
    } samples[] = {{2048, 0}, {3072, 0}, {3073, 1}, {5000, 1}, {20000, 3}, {24576, 3}, {32768, 4}};
    for (const auto& c : samples)
        EXPECT_EQ(SamplesIndexOf(c.typed), c.index) << c.typed;
}

TEST(AnalyserLaws, SetupCommandCarriesItsEightBytes)
{
    RtaSetup editor{true, true, 5, 3, 42, 20};
    EXPECT_EQ(RtaSetupArgs(editor), (qz::CommandArgs{1, 1, 5, 3, 8, 42, 20, 0}));
    RtaSetup window{false, true, 11, 4, 0, 0};
    EXPECT_EQ(RtaSetupArgs(window), (qz::CommandArgs{0, 1, 11, 4, 8, 0, 0, 0}));
}

TEST(RtaPlot, YLabelsFollowZoomAndShift)
{
    const struct {
        int zoom, shift;
        std::array<std::string, 7> labels;
    } cases[] = {
        {0, 10, {"20", "0", "-20", "-40", "-60", "-80", "-100"}},
        {1, 10, {"10", "0", "-10", "-20", "-30", "-40", "-50"}},
        {2, 10, {"5", "0", "-5", "-10", "-15", "-20", "-25"}},
        {3, 10, {"3.8", "0", "-3.8", "-7.5", "-11.2", "-15", "-18.8"}},
        {4, 10, {"2.5", "0", "-2.5", "-5", "-7.5", "-10", "-12.5"}},
        {1, 8, {"0", "-10", "-20", "-30", "-40", "-50", "-60"}},
        {2, 0, {"-45", "-50", "-55", "-60", "-65", "-70", "-75"}},
    };
    for (const auto& c : cases) {
        RtaScale scale;
        ASSERT_TRUE(scale.SetZoomShift(c.zoom, c.shift));
        EXPECT_EQ(scale.YLabels(), c.labels) << c.zoom << " " << c.shift;
    }
    RtaScale scale;
    EXPECT_FALSE(scale.SetZoomShift(5, 10));
    EXPECT_FALSE(scale.SetZoomShift(1, 11));
    EXPECT_FALSE(scale.SetZoomShift(-1, 10));
    EXPECT_EQ(scale.ZoomLevel(), 1);
    EXPECT_EQ(scale.Shift(), 10);
}

TEST(RtaPlot, LevelsSitOnTheirLines)
{
    RtaScale scale;
    scale.SetPlotSize(6000, 3600);
    std::array<uint8_t, kRtaBands> bytes{};
    bytes.fill(69);
    bytes[0] = 0;
    const RtaLevels levels = DecodeRtaLevels(bytes);
    EXPECT_EQ(levels[1], 0.0);
    EXPECT_EQ(levels[0], -69.0);
    // 0 dB on the second of the seven level lines at zoom 1 and shift 10; -50 dB on the last.
    EXPECT_DOUBLE_EQ(scale.Y(0.0), 600.0);
    EXPECT_DOUBLE_EQ(scale.Y(-50.0), 3600.0);
    // Shift 9 lowers the scale by 5 dB: 0 dB moves down by 5 dB's height.
    scale.SetZoomShift(1, 9);
    EXPECT_DOUBLE_EQ(scale.Y(0.0), 600.0 - 5 * 60.0);

    scale.SetZoomShift(1, 10);
    const auto bars = RtaBarLines(scale, levels);
    ASSERT_EQ(bars.size(), 93u);
    // Band 1 (25 Hz): top at 0 dB, from 20 x 2^(1/6) Hz to 25 x 2^(1/6) Hz, sides down to -150 dB.
    const double sixth = std::pow(2.0, 1.0 / 6.0);
    EXPECT_NEAR(bars[3].y1, 600.0, 1e-3);
    EXPECT_NEAR(bars[3].x1, 2000.0 * std::log10(sixth), 1e-2);
    EXPECT_NEAR(bars[3].x2, 2000.0 * std::log10(1.25 * sixth), 1e-2);
    EXPECT_NEAR(bars[4].y2, scale.Y(-150.0), 1e-3);
    // Band 0 starts at 16 x 2^(1/6) Hz, left of the plot.
    EXPECT_LT(bars[0].x1, 0.0);
}

TEST(RtaPlot, GridHasSevenLevelLinesAndTwentyFourFrequencyLines)
{
    const auto lines = RtaGridLines(3002, 1202);
    ASSERT_EQ(lines.size(), 7u + 24u);
    EXPECT_DOUBLE_EQ(lines[0].y1, 1.0);
    EXPECT_DOUBLE_EQ(lines[6].y1, 1201.0);
    // 20 Hz at the left, 3150 Hz as the 23rd line, then 19980 Hz just inside the right edge.
    EXPECT_DOUBLE_EQ(lines[7].x1, 1.0);
    EXPECT_NEAR(lines[29].x1, 1.0 + 1000.0 * std::log10(3150.0 / 20.0), 1e-9);
    EXPECT_NEAR(lines[30].x1, 1.0 + 1000.0 * std::log10(999.0), 1e-9);
}

TEST(RtaPlot, ReadoutClampsThePointerAndFlipsNearTheEdges)
{
    RtaScale scale;
    scale.SetPlotSize(3000, 1200);
    // 20 twips per dB, 0 dB at y 200; x 1000 is one decade: 200 Hz.
    EXPECT_EQ(scale.Readout(1000, 450), "-12.5dB; 200Hz");
    // Below the plot: read at the last row, y = 1199; right of it: at the right edge.
    EXPECT_EQ(scale.Readout(5000, 5000), "-50dB; 20000Hz");
    EXPECT_EQ(scale.Readout(-10, -10), "10dB; 20Hz");

    const ReadoutPlace start{7, 7};
    const ReadoutPlace low = PlaceReadout(scale, 100, 100, 600, 200, start);
    EXPECT_DOUBLE_EQ(low.left, 101);
    EXPECT_DOUBLE_EQ(low.top, 102);
    const ReadoutPlace edge = PlaceReadout(scale, 2900, 1190, 600, 200, start);
    EXPECT_DOUBLE_EQ(edge.left, 2300);
    EXPECT_DOUBLE_EQ(edge.top, 990);
    // Between 94% and 95% of the height, and just short of the right edge, it stays.
    const ReadoutPlace between = PlaceReadout(scale, 2399.5, 1134, 600, 200, start);
    EXPECT_DOUBLE_EQ(between.left, 7);
    EXPECT_DOUBLE_EQ(between.top, 7);
}
