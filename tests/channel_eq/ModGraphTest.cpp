// The response graph without its surface: scale values, grid, rows, sums and the drawn points.

#include "filter/ModFilter.h"
#include "screens/channel_eq/ModGraph.h"
#include "state/ChannelMask.h"
#include "state/LookupTables.h"
#include "state/RecordField.h"
#include "state/StateRecord16.h"
#include "state/StateRecord28.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qz;
using namespace qz::channel_eq;

namespace {

const LookupTables& Tables()
{
    static const LookupTables tables = BuildLookupTables();
    return tables;
}

// The grid point nearest to a frequency.
size_t GridIndexOf(int hz)
{
    const auto& f = Tables().GraphFreq;
    size_t best = 0;
    for (size_t p = 0; p < f.size(); ++p)
        if (std::abs(f[p] - hz) < std::abs(f[best] - hz))
            best = p;
    return best;
}

// A 16-channel record whose bands are flat peaks at 1 kHz, Q 1.
StateRecord16 FlatRecord16()
{
    StateRecord16 r{};
    for (int c = 0; c < 16; ++c) {
        for (int b = 0; b < 4; ++b) {
            r.InEqFreqHi(c, b) = 1000 >> 8;
            r.InEqFreqLo(c, b) = 1000 & 0xFF;
            r.InEqQ(c, b) = 7;
            r.InEqGain(c, b) = 24;
            r.InEqMorphGain(c, b) = 24;
        }
        r.InHPFreqHi[static_cast<size_t>(c)] = 0;
        r.InHPFreqLo[static_cast<size_t>(c)] = 80;
    }
    return r;
}

void SetBit(std::span<uint8_t> record, const MaskRef& ref, int bit, bool on)
{
    WriteMask(record, ref, SetMaskBit(ReadMask(record, ref), bit, on));
}

} // namespace

TEST(ModGraph, ScaleOfTheDesignedSurface)
{
    const GraphScale s = GraphScale::Of(kPictureWidth, kPictureHeight);
    EXPECT_EQ(s.GraphDbStep, 50.75);
    EXPECT_EQ(s.GraphZeroY, 1522.5);
    EXPECT_EQ(s.GraphDecadeWidth, 2075.0);
    EXPECT_EQ(s.HandleOffset, 60.0);
    // Set when the graph is built, before anything is drawn.
    ModGraph graph(0, Tables());
    EXPECT_EQ(graph.Scale().GraphDecadeWidth, 2075.0);
    EXPECT_EQ(graph.Scale().GraphZeroY, 1522.5);
}

TEST(ModGraph, GridLinesOfTheDesignedSurface)
{
    const auto lines = GridLines(GraphScale::Of(kPictureWidth, kPictureHeight));
    ASSERT_EQ(lines.size(), 37u);
    // -29.8 dB first, then every 5 dB up to +30 on the top edge.
    EXPECT_NEAR(lines[0].y1, 1522.5 + 29.8 * 50.75, 1e-9);
    EXPECT_NEAR(lines[1].y1, 1522.5 + 25 * 50.75, 1e-9);
    EXPECT_NEAR(lines[12].y1, 0.0, 1e-9);
    EXPECT_EQ(lines[12].x2, 6225.0);
    // Frequency lines from +30 to -30 dB; the last at 19800 Hz.
    EXPECT_NEAR(lines[13].x1, 0.0, 1e-9);
    EXPECT_NEAR(lines[13 + 13].x1, 2075.0 * std::log10(50.0), 1e-9);
    EXPECT_NEAR(lines[36].x1, 2075.0 * std::log10(990.0), 1e-9);
    EXPECT_EQ(lines[36].y1, 0.0);
    EXPECT_EQ(lines[36].y2, 3045.0);
    EXPECT_NEAR(FreqLabelLeft(1, 6225), 6225.0 / 12600.0 * 2740.0, 1e-9);
}

TEST(ModGraph, FlatCurveRunsAlongTheZeroLine)
{
    StateRecord16 r = FlatRecord16();
    ModGraph graph(0, Tables());
    graph.Grafica_filtro_Inp(0, RecordBytes(r), 3, 0);
    const CurvePoint first = graph.CurvePointAt(0);
    const CurvePoint last = graph.CurvePointAt(graph.Points() - 1);
    EXPECT_EQ(first.x, 0);
    EXPECT_EQ(first.y, 1522);
    EXPECT_EQ(last.x, 6225);
    EXPECT_EQ(last.y, 1522);
    const CurvePoint kilo = graph.CurvePointAt(static_cast<int>(GridIndexOf(1000)));
    EXPECT_EQ(kilo.x, 3525);
    EXPECT_EQ(kilo.y, 1522);
    EXPECT_EQ(graph.DrawnChannel(), 3);
}

TEST(ModGraph, BandRowsSumWithTheHighPassUnlessTheEqIsOff)
{
    StateRecord16 r = FlatRecord16();
    auto bytes = RecordBytes(r);
    const EqRecordMap& map = EqRecordMapFor(0);
    r.InEqGain(5, 2) = 36; // +6 dB peak at 1 kHz, Q 1
    r.InEqType(5, 1) = 1;  // high shelf +12 dB at 1 kHz
    r.InEqGain(5, 1) = 48;
    SetBit(bytes, map.HighPassMask(), 5, true);
    ModGraph graph(0, Tables());
    for (int b = 0; b < 4; ++b)
        graph.Grafica_filtro_Inp(0, bytes, 5, b);
    graph.graf_hp_Inp(0, bytes, 5);
    const size_t k = GridIndexOf(1000);
    EXPECT_NEAR(graph.InEqBandCurve(5, 2)[k], 6.0, 5e-7);
    EXPECT_NEAR(graph.InEqBandCurve(5, 1)[k], 6.0, 5e-7);
    EXPECT_EQ(graph.InEqBandCurve(5, 0)[k], 0.0);
    EXPECT_NEAR(graph.InHpCurve(5)[GridIndexOf(80)], -3.011612, 5e-7);
    for (size_t p = 0; p < Tables().GraphFreq.size(); ++p) {
        const double expected = graph.InHpCurve(5)[p] + graph.InEqBandCurve(5, 1)[p] + graph.InEqBandCurve(5, 2)[p];
        ASSERT_NEAR(graph.InSumCurve(5)[p], expected, 1e-12) << p;
    }

    // EQ off: only the high-pass is drawn, though the band rows are kept.
    SetBit(bytes, map.EqOffMask(), 5, true);
    graph.Grafica_filtro_Inp(0, bytes, 5, 0);
    for (size_t p = 0; p < Tables().GraphFreq.size(); ++p)
        ASSERT_EQ(graph.InSumCurve(5)[p], graph.InHpCurve(5)[p]) << p;
    EXPECT_NEAR(graph.InEqBandCurve(5, 2)[k], 6.0, 5e-7);
    // On again: one band recompute restores all four.
    SetBit(bytes, map.EqOffMask(), 5, false);
    graph.Grafica_filtro_Inp(0, bytes, 5, 0);
    EXPECT_NEAR(graph.InSumCurve(5)[k], 12.0 + graph.InHpCurve(5)[k], 1e-6);
}

TEST(ModGraph, RowsThatAreNotDrawnFlat)
{
    struct Case {
        const char* what;
        uint8_t type;
        uint8_t gain;
    };
    // A bypassed band, a band at 0 dB and a type the graph does not know are flat.
    const Case cases[] = {{"bypassed", 0, 36 | 0x80}, {"0 dB shelf", 1, 24}, {"unknown type", 3, 40},
                          {"unknown type 255", 255, 30}};
    for (const auto& c : cases) {
        StateRecord16 r = FlatRecord16();
        r.InEqType(2, 3) = c.type;
        r.InEqGain(2, 3) = c.gain;
        ModGraph graph(0, Tables());
        graph.Grafica_filtro_Inp(0, RecordBytes(r), 2, 3);
        for (double v : graph.InEqBandCurve(2, 3))
            ASSERT_EQ(v, 0.0) << c.what;
    }
}

// A low shelf ("Lo-Shv", type 2) with a gain is drawn as the low-shelf section, in the normal
// set and as band 0 of the morph set (150 Hz, Q 1). Reference values computed from the textbook
// shelf formulas (cookbook low shelf with sqrt(A) S / Q sin w for 2 sqrt(A) alpha, S = 0.06 Q + 1.5
// for Q of 1 and more, 96 kHz), |H(e^jw)| evaluated in complex arithmetic apart from the program.
TEST(ModGraph, LowShelfBandsAreDrawn)
{
    StateRecord16 r = FlatRecord16();
    auto bytes = RecordBytes(r);
    r.InEqType(6, 1) = 2;
    r.InEqGain(6, 1) = 36; // +6 dB at 200 Hz, Q 1
    r.InEqFreqHi(6, 1) = 0;
    r.InEqFreqLo(6, 1) = 200;
    SetBit(bytes, EqRecordMapFor(0).MorphMask(), 7, true);
    r.InEqMorphGain(7, 0) = 48; // +12 dB
    ModGraph graph(0, Tables());
    graph.Grafica_filtro_Inp(0, bytes, 6, 1);
    graph.Grafica_filtro_Inp(0, bytes, 7, 0);
    const struct {
        int channel;
        int band;
        int hz;
        double db;
    } points[] = {{6, 1, 20, 5.986149},  {6, 1, 100, 5.380965}, {6, 1, 200, 3.0},        {6, 1, 400, 0.618982},
                  {6, 1, 20000, 0.000097}, {7, 0, 50, 11.527655}, {7, 0, 300, 1.364646}};
    for (const auto& p : points)
        EXPECT_NEAR(graph.InEqBandCurve(p.channel, p.band)[GridIndexOf(p.hz)], p.db, 5e-6)
            << "channel " << p.channel << " at " << p.hz << " Hz";

    // Point for point the low-shelf section's magnitude.
    std::vector<double> design(Tables().GraphFreq.size());
    filter::EvaluateOnGrid(filter::CalcShelfFilter(1, 200, 1.0, 6.0), Tables().GraphFreq, design);
    const auto row = graph.InEqBandCurve(6, 1);
    ASSERT_EQ(row.size(), design.size());
    for (size_t p = 0; p < design.size(); ++p)
        ASSERT_EQ(row[p], design[p]) << p;
}

TEST(ModGraph, OutOfRangeRecordBytesAreDrawnClamped)
{
    StateRecord16 r = FlatRecord16();
    r.InEqGain(1, 0) = 0x7F;      // code 127: drawn as 48 (+12 dB)
    r.InEqFreqHi(1, 0) = 0xFF;    // 65535 Hz: drawn at 20000 Hz
    r.InEqFreqLo(1, 0) = 0xFF;
    r.InEqQ(1, 0) = 250;          // drawn as 197 (Q 20)
    StateRecord16 clamped = FlatRecord16();
    clamped.InEqGain(1, 0) = 48;
    clamped.InEqFreqHi(1, 0) = 20000 >> 8;
    clamped.InEqFreqLo(1, 0) = 20000 & 0xFF;
    clamped.InEqQ(1, 0) = 197;
    ModGraph a(0, Tables());
    ModGraph b(0, Tables());
    a.Grafica_filtro_Inp(0, RecordBytes(r), 1, 0);
    b.Grafica_filtro_Inp(0, RecordBytes(clamped), 1, 0);
    const auto ra = a.InEqBandCurve(1, 0);
    const auto rb = b.InEqBandCurve(1, 0);
    EXPECT_TRUE(std::equal(ra.begin(), ra.end(), rb.begin()));
    EXPECT_GT(ra.back(), 11.0);
}

TEST(ModGraph, MorphSetDrawsTheFixedBandsWithTheMorphGains)
{
    StateRecord28 r{};
    auto bytes = RecordBytes(r);
    const EqRecordMap& map = EqRecordMapFor(1);
    SetBit(bytes, map.MorphMask(), 29, true);
    // Normal bands that must not be drawn.
    for (int b = 0; b < 4; ++b) {
        r.InEqType(29, b) = 0;
        r.InEqGain(29, b) = 48;
        r.InEqFreqLo(29, b) = 100;
        r.InEqMorphGain(29, b) = 24;
    }
    r.InEqMorphGain(29, 1) = 12;  // -6 dB peak at 250 Hz, Q 1.2
    r.InEqMorphGain(29, 2) = 36;  // +6 dB peak at 4 kHz, Q 1.2
    r.InEqMorphGain(29, 3) = 48 | 0x80; // bypassed
    ModGraph graph(1, Tables());
    for (int b = 0; b < 4; ++b)
        graph.Grafica_filtro_Inp(0, bytes, 29, b);
    EXPECT_NEAR(graph.InEqBandCurve(29, 1)[GridIndexOf(250)], -6.0, 5e-7);
    // 4 kHz is not a grid point; the nearest is 4003 Hz, on the flat top of the peak.
    EXPECT_NEAR(graph.InEqBandCurve(29, 2)[GridIndexOf(4000)], 6.0, 1e-3);
    for (int b : {0, 3})
        for (double v : graph.InEqBandCurve(29, b))
            ASSERT_EQ(v, 0.0) << b;
}

TEST(ModGraph, AnotherSlotRebuildsTheChannelsRows)
{
    StateRecord16 slot0 = FlatRecord16();
    slot0.InEqGain(4, 3) = 48;
    StateRecord16 slot1 = FlatRecord16();
    ModGraph graph(0, Tables());
    for (int b = 0; b < 4; ++b)
        graph.Grafica_filtro_Inp(0, RecordBytes(slot0), 4, b);
    EXPECT_GT(graph.InSumCurve(4)[GridIndexOf(1000)], 11.0);
    // Slot 1's channel 4 is flat: recomputing one band there leaves no trace of slot 0's band 3.
    graph.Grafica_filtro_Inp(1, RecordBytes(slot1), 4, 0);
    for (double v : graph.InSumCurve(4))
        ASSERT_EQ(v, 0.0);
}

// A handle's centre stands on the curve's point: 50.75 twips per dB around the 0-dB line.
TEST(ModGraph, HandleLawsPlaceAndReadOnTheCurvesScale)
{
    const GraphScale s = GraphScale::Of(kPictureWidth, kPictureHeight);
    EXPECT_NEAR(s.HandleLeftOf(80), 2075.0 * std::log10(4.0) - 60.0, 1e-9);
    EXPECT_NEAR(s.HandleLeftOf(80), 1189.27, 5e-3);
    EXPECT_EQ(s.HighPassHandleTop(), 1522.5 - 60.0);
    EXPECT_EQ(s.HandleLeftOf(20), -60.0);
    EXPECT_EQ(s.FrequencyOfHandleLeft(-60.0), 20.0);
    EXPECT_EQ(std::trunc(s.FrequencyOfHandleLeft(6225.0 - 60.0)), 20000.0);
    for (int code = 0; code <= 48; ++code) {
        const double g = code / 2.0 - 12.0;
        EXPECT_NEAR(s.GainOfHandleTop(s.HandleTopOf(g)), g, 1e-9) << code;
    }
    EXPECT_NEAR(s.HandleTopOf(0.0), 1522.5 - 60.0, 1e-9);
    EXPECT_NEAR(s.HandleTopOf(6.0), 1522.5 - 6 * 50.75 - 60.0, 1e-9);
    EXPECT_NEAR(s.HandleTopOf(-12.0), 1522.5 + 12 * 50.75 - 60.0, 1e-9);
}
