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
    // Band 1 (25 Hz): top at 0 dB, from 20 x 2^(1/6) Hz to 25 x 2^(1/6) Hz, sides down to the
    // plot's bottom edge. The axis runs from 16 x 2^(1/6) Hz one pixel (15 twips) inside the left
    // edge to 20000 x 2^(1/6) Hz one pixel inside the right: 5970 twips over log10(1250) decades.
    EXPECT_NEAR(bars[3].y1, 600.0, 1e-3);
    EXPECT_NEAR(bars[3].x1, 201.816, 1e-2);
    EXPECT_NEAR(bars[3].x2, 388.632, 1e-2);
    EXPECT_NEAR(bars[4].y2, 3600.0, 1e-3);
    // Every bar whole inside the plot: band 0's left side and band 30's right side on the axis's ends.
    EXPECT_NEAR(bars[2].x1, 15.0, 1e-6);
    EXPECT_NEAR(bars[3 * 30 + 1].x1, 5985.0, 1e-6);
    EXPECT_NEAR(scale.X(1000.0), 3380.251, 1e-2);
}

TEST(RtaPlot, GridHasSevenLevelLinesAndTwentyFourFrequencyLines)
{
    RtaScale scale;
    scale.SetPlotSize(3002, 1202);
    const auto lines = RtaGridLines(scale);
    ASSERT_EQ(lines.size(), 7u + 24u);
    EXPECT_DOUBLE_EQ(lines[0].y1, 1.0);
    EXPECT_DOUBLE_EQ(lines[6].y1, 1201.0);
    // On the bars' axis: 20 Hz just inside the left edge, 3150 Hz as the 23rd line, then 19980 Hz
    // inside the right edge.
    EXPECT_NEAR(lines[7].x1, 59.853, 1e-2);
    EXPECT_NEAR(lines[29].x1, 2168.509, 1e-2);
    EXPECT_NEAR(lines[30].x1, 2938.435, 1e-2);
}

TEST(RtaPlot, ReadoutClampsThePointerAndFlipsNearTheEdges)
{
    RtaScale scale;
    scale.SetPlotSize(3000, 1200);
    // 20 twips per dB, 0 dB at y 200; 1 kHz at x 1689.17 of the bars' axis.
    EXPECT_EQ(scale.Readout(1689.17, 450), "-12.5dB; 1000Hz");
    // Below the plot: read at the last row, y = 1199; right of it: at the right edge, beyond the
    // last band's upper edge; left of it: at the left edge, below the first band's lower edge.
    EXPECT_EQ(scale.Readout(5000, 5000), "-50dB; 23272.5Hz");
    EXPECT_EQ(scale.Readout(-10, -10), "10dB; 17.3Hz");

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
