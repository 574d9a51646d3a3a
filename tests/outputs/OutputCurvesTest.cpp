// The output equalisers' curve laws and the stores the bus consoles keep from the record,
// without a display.
#include "FakeOutputHost.h"
#include "screens/outputs/OutputConsole.h"
#include "screens/outputs/OutputCurveLaws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace qz::outputs;

namespace {

const qz::LookupTables& Tables()
{
    static const qz::LookupTables tables = qz::BuildLookupTables();
    return tables;
}

std::span<const int16_t> Grid() { return Tables().GraphFreq; }

// The first grid point at f.
size_t PointOf(int hz)
{
    const auto grid = Grid();
    const auto at = std::find(grid.begin(), grid.end(), hz);
    EXPECT_NE(at, grid.end()) << hz << " Hz is not on the grid";
    return at == grid.end() ? 0 : static_cast<size_t>(at - grid.begin());
}

Curve Filter(int slope, FilterKind kind, double hz)
{
    Curve c{};
    FilterSlopeResponse(slope, kind, hz, Grid(), c);
    return c;
}

Curve Band(const EqBandBytes& band)
{
    Curve c{};
    EqBandRecordResponse(band, Grid(), c);
    return c;
}

Curve Geq(int band, int code)
{
    Curve c{};
    GeqBandResponse(band, code, Grid(), c);
    return c;
}

bool AllZero(std::span<const double> c)
{
    return std::all_of(c.begin(), c.end(), [](double v) { return v == 0.0; });
}

} // namespace

TEST(OutputCurveLaws, BypassedAndFlatBandsAreZeroEverywhere)
{
    EXPECT_TRUE(AllZero(Band({0, 30 | 0x80, 1000, 7})));
    EXPECT_TRUE(AllZero(Band({2, 48 | 0x80, 50, 197})));
    for (uint8_t type : {0, 1, 2})
        EXPECT_TRUE(AllZero(Band({type, 24, 1000, 7})));
    // A type beyond the list is drawn as the last one, a code beyond its range at its end.
    EXPECT_EQ(Band({9, 30, 1000, 7}), Band({2, 30, 1000, 7}));
    EXPECT_EQ(Band({0, 100, 1000, 250}), Band({0, 48, 1000, 197}));
    // A peak band reaches its gain at its frequency: +3 dB for code 30.
    EXPECT_NEAR(Band({0, 30, 1000, 7})[PointOf(1000)], 3.0, 1e-6);
}

TEST(OutputCurveLaws, LinkwitzRileySlopesAreTwiceTheirButterworthSections)
{
    for (FilterKind kind : {FilterKind::HighPass, FilterKind::LowPass}) {
        const Curve s1 = Filter(1, kind, 800);
        const Curve s2 = Filter(2, kind, 800);
        const Curve s3 = Filter(3, kind, 800);
        const Curve s6 = Filter(6, kind, 800);
        for (size_t p = 0; p < s1.size(); ++p) {
            ASSERT_EQ(s3[p], 2.0 * s1[p]);
            ASSERT_EQ(s6[p], 2.0 * s2[p]);
        }
    }
}

// Butterworth corners: -10 log10(2) for the first order, 20 log10(0.707) for the second.
TEST(OutputCurveLaws, ButterworthSlopesAtTheirCorner)
{
    for (FilterKind kind : {FilterKind::HighPass, FilterKind::LowPass}) {
        EXPECT_NEAR(Filter(1, kind, 1000)[PointOf(1000)], -3.0103, 5e-5);
        EXPECT_NEAR(Filter(2, kind, 1000)[PointOf(1000)], -3.0116, 5e-5);
    }
}

// The two-section slopes at and an octave beyond their corner, where the sections' Qs show:
// "-18dB/Oct BW" is a first-order section and a second-order one of Q 1, "-24dB/Oct BW" two
// second-order ones of Q 0.54 and 1.3. Reference values computed from the textbook formulas
// (bilinear-transform first-order section, second-order high/low-pass biquad, 96 kHz), with
// |H(e^jw)| evaluated in complex arithmetic apart from the program.
TEST(OutputCurveLaws, TwoSectionSlopesAtAndAnOctaveBeyondTheirCorner)
{
    const struct {
        int slope;
        FilterKind kind;
        int corner;
        int beyond;
        double atCorner;
        double atBeyond;
    } cases[] = {
        {4, FilterKind::HighPass, 100, 50, -3.010300, -18.129202},
        {5, FilterKind::HighPass, 100, 50, -3.073258, -24.120089},
        {4, FilterKind::LowPass, 1000, 2000, -3.010300, -18.156646},
        {5, FilterKind::LowPass, 1000, 2000, -3.073258, -24.157065},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "slope " << c.slope << " corner " << c.corner);
        const Curve curve = Filter(c.slope, c.kind, c.corner);
        EXPECT_NEAR(curve[PointOf(c.corner)], c.atCorner, 5e-6);
        EXPECT_NEAR(curve[PointOf(c.beyond)], c.atBeyond, 5e-6);
    }
}

// Far below a high-pass corner each slope falls by its number of dB per octave.
TEST(OutputCurveLaws, SlopesFallByTheirListedDecibelsPerOctave)
{
    const double perOctave[] = {6, 12, 12, 18, 24, 24};
    for (int slope = 1; slope <= 6; ++slope) {
        SCOPED_TRACE(slope);
        const Curve c = Filter(slope, FilterKind::HighPass, 4000);
        EXPECT_NEAR(c[PointOf(100)] - c[PointOf(50)], perOctave[slope - 1], 0.3);
        const Curve lp = Filter(slope, FilterKind::LowPass, 100);
        EXPECT_NEAR(lp[PointOf(1000)] - lp[PointOf(2000)], perOctave[slope - 1], 0.3);
    }
    for (int slope : {0, 7, 255})
        EXPECT_TRUE(AllZero(Filter(slope, FilterKind::LowPass, 1000)));
}

TEST(OutputCurveLaws, GraphicEqBands)
{
    EXPECT_TRUE(AllZero(Geq(17, 24)));
    EXPECT_NEAR(Geq(17, 48)[PointOf(1000)], 12.0, 1e-6);
    EXPECT_NEAR(Geq(27, 0)[PointOf(10000)], -12.0, 1e-6);
    EXPECT_EQ(Geq(5, 200), Geq(5, 48));
}

class OutputStoresTest : public testing::Test {
protected:
    qz::StateRecord16& Record() { return host.image->DeviceState16[0]; }

    FakeOutputHost host;
    const OutputCurves& curves = *host.eqShared.Curves;
};

// While the EQ is off the bands are still computed and stored; the sum is the filters alone.
TEST_F(OutputStoresTest, EqOffLeavesTheBandsOutOfTheSum)
{
    Record().MainEqByp = 3;
    Record().MainEqGain.fill(24);
    Record().MainEqGain[0] = 40;
    Record().MainEqFreqHi[0] = 1000 >> 8;
    Record().MainEqFreqLo[0] = 1000 & 0xFF;
    Record().MainHPType = 2;
    Record().MainHPFreqLo = 200;
    OutputConsole main(host, MainBusDescriptor());
    main.Init();
    EXPECT_NEAR(curves.MainPeqBand[0][PointOf(1000)], 8.0, 1e-6);
    for (size_t p = 0; p < kCurvePoints; ++p)
        ASSERT_EQ(curves.MainEqSum[p], curves.MainHpLp[0][p] + curves.MainHpLp[1][p]);

    main.LabelCheckEqByp_Click();
    EXPECT_NEAR(curves.MainEqSum[PointOf(1000)], 8.0 + curves.MainHpLp[0][PointOf(1000)], 1e-9);
    EXPECT_TRUE(host.sent.size() == 1 && host.sent[0].first == 8);
}

TEST_F(OutputStoresTest, GraphicEqSumFollowsItsSwitchAndKeepsTheBandCurves)
{
    Record().MainGeq.fill(24);
    Record().MainGeq[10] = 36;
    Record().MainGeqByp = 3;
    OutputConsole main(host, MainBusDescriptor());
    main.Init();
    EXPECT_TRUE(AllZero(curves.MainGeqSum));
    EXPECT_NEAR(curves.MainGeqBand[10][PointOf(200)], 6.0, 1e-6);

    // View off: the switch draws nothing.
    const int drawings = main.Look().graphDrawings;
    main.LabelCheckGeqByp_Click();
    EXPECT_EQ(main.Look().graphDrawings, drawings);
    EXPECT_NEAR(curves.MainGeqSum[PointOf(200)], 6.0, 0.05);
    main.LabelViewGraph_Click();
    EXPECT_EQ(curves.MainGeqView, 1);
    EXPECT_GT(main.Look().graphDrawings, drawings);

    // A received band; a band the graphic EQ does not have changes nothing.
    Record().MainGeq[10] = 24;
    main.CalcFDT_filtro_Geq_External(10);
    EXPECT_TRUE(AllZero(curves.MainGeqSum));
    const OutputCurves before = curves;
    main.CalcFDT_filtro_Geq_External(31);
    main.CalcFDT_filtro_Geq_External(-1);
    EXPECT_EQ(curves.MainGeqSum, before.MainGeqSum);
    EXPECT_EQ(curves.MainGeqBand, before.MainGeqBand);
}

// The viewed graphic EQ lifts the drawn curve by its level.
TEST_F(OutputStoresTest, ViewAddsTheGraphicEqToTheDrawnCurve)
{
    Record().MainGeq.fill(24);
    Record().MainGeq[17] = 36; // +6 dB at 1 kHz
    OutputConsole main(host, MainBusDescriptor());
    main.Init();
    const size_t p = PointOf(1000);
    const int flat = main.GraphPoints()[p].y;
    main.LabelViewGraph_Click();
    EXPECT_EQ(main.GraphPoints()[p].y, flat - 245); // 6 dB x 40.75 twips, rounded
}

TEST_F(OutputStoresTest, EachAuxBusKeepsItsOwnRow)
{
    host.selectedAux[0] = 1;
    Record().AuxEqBypMask = 0;
    Record().AuxEqGain.bytes.fill(24);
    Record().AuxEqGain(1, 0) = 40;
    Record().AuxEqFreqHi(1, 0) = 1000 >> 8;
    Record().AuxEqFreqLo(1, 0) = 1000 & 0xFF;
    OutputConsole aux(host, AuxBusDescriptor());
    aux.Init();
    const Curve aux1 = curves.AuxEqSum[1];
    EXPECT_NEAR(aux1[PointOf(1000)], 8.0, 1e-6);
    host.selectedAux[0] = 2;
    aux.Init();
    EXPECT_EQ(curves.AuxEqSum[1], aux1);
    EXPECT_NE(curves.AuxEqSum[2], aux1);
}
