// Filter sections and their magnitudes, against values worked out by hand from the design
// formulas and against the properties every graph relies on.

#include "filter/ModFilter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace qz::filter;

namespace {

// Every grid frequency is a whole number of hertz from 20 to 20000.
std::vector<int> EveryWholeHertz()
{
    // Both ends are included, so a caller's loop covers 19981 frequencies.
    std::vector<int> f;
    for (int hz = 20; hz <= 20000; ++hz)
        f.push_back(hz);
    return f;
}

} // namespace

TEST(ModFilter, IdentityIsExactlyZeroDecibels)
{
    // Zero gain on its own gives the identity: shelf kind 7 is unknown, yet at 0 dB it still comes
    // out as identity. Order 0 of the pass filter means no filter, and band types outside 0 to 2
    // pass the signal unchanged even with 6 dB asked for.
    const FilterCoef sections[] = {CalcPeakFilter(1000, 1, 0), CalcShelfFilter(0, 1000, 1, 0),
                                   CalcShelfFilter(7, 1000, 1, 0), CalcHpLpFilter(0, 0, 1000, 0.7),
                                   DesignEqBand(3, 1000, 1, 6), DesignEqBand(-1, 1000, 1, 6)};
    for (const auto& s : sections) {
        EXPECT_EQ(s, kIdentitySection);
        for (int hz : {20, 1000, 20000})
            EXPECT_EQ(CalcFilterGain(s, hz), 0.0) << hz;
    }
}

TEST(ModFilter, UnknownKindOrOrderGivesTheAllZeroSectionWithNoMagnitude)
{
    // The gain must not be 0 here, since a 0 dB shelf of unknown kind is the identity instead.
    EXPECT_EQ(CalcShelfFilter(2, 1000, 1, 6), FilterCoef{});
    EXPECT_EQ(CalcHpLpFilter(3, 0, 1000, 0.7), FilterCoef{});
    EXPECT_EQ(CalcHpLpFilter(-1, 1, 1000, 0.7), FilterCoef{});
    // An all-zero section has magnitude 0, whose logarithm is not finite; the gain function
    // answers with this constant instead.
    EXPECT_EQ(CalcFilterGain(FilterCoef{}, 1000), kNoMagnitudeDb);
    // A high-pass has a zero at 0 Hz.
    EXPECT_EQ(CalcFilterGain(DesignInputHighPass(80), 0), kNoMagnitudeDb);
}

TEST(ModFilter, PropQFactorByGain)
{
    struct Case {
        double gain;
        double factor;
    };
    // The factor holds at 1.9799 up to 3 dB, then falls towards 1 as the gain grows.
    const Case cases[] = {{0, 1.9799}, {1.5, 1.9799}, {3, 1.9799}, {4, 1.751792},
                          {6, 1.400071}, {9, 1.110156}, {12, 1.025303}};
    for (const auto& c : cases) {
        EXPECT_NEAR(CalcPropQ(1.0, c.gain), c.factor, 5e-7) << c.gain;
        // The result scales with Q: at 6 dB, 2.5 becomes 2.5 * 1.400071 = 3.500178. The tolerance
        // is wider because the rounding of the tabled factor is multiplied too.
        EXPECT_NEAR(CalcPropQ(2.5, c.gain), 2.5 * c.factor, 2e-6) << c.gain;
    }
}

TEST(ModFilter, PeakDesignRateBelowSixtyHertz)
{
    struct Case {
        double hz;
        double rate;
    };
    // The rate steps at the limit: 60 Hz itself still gets 95000, while 60.5 Hz already gets the
    // full 96000.
    const Case cases[] = {{10, 83750}, {20, 88000}, {30, 91000}, {40, 93000},
                          {50, 94250}, {60, 95000}, {60.5, 96000}, {1000, 96000}};
    for (const auto& c : cases)
        EXPECT_NEAR(CalcPeakFs(c.hz), c.rate, 1e-6) << c.hz;
}

TEST(ModFilter, PeakReadsItsGainAtItsFrequencyAndCutUndoesBoost)
{
    const FilterCoef boost = CalcPeakFilter(1000, 1, 6);
    const FilterCoef cut = CalcPeakFilter(1000, 1, -6);
    EXPECT_NEAR(CalcFilterGain(boost, 1000), 6.0, 5e-7);
    EXPECT_NEAR(CalcFilterGain(cut, 1000), -6.0, 5e-7);
    // Gains that cancel in decibels mean reciprocal magnitudes, so a cut must undo the boost over
    // the whole range and not just at the centre. ASSERT stops at the first bad frequency instead
    // of reporting thousands.
    for (int hz : EveryWholeHertz())
        ASSERT_NEAR(CalcFilterGain(boost, hz) + CalcFilterGain(cut, hz), 0.0, 1e-9) << hz;
}

TEST(ModFilter, LowPeakIsDesignedAtTheLowerRateAndPeaksAbove)
{
    // At 30 Hz the design rate is 91000 but the gain is read at 96000, which moves the peak up to
    // 30 * 96000 / 91000 = 31.65 Hz. The nearest whole hertz is 32, and 30 Hz itself reads
    // slightly under 12 dB.
    const FilterCoef s = CalcPeakFilter(30, 1, 12);
    EXPECT_NEAR(CalcFilterGain(s, 30), 11.9513, 5e-5);
    int peakHz = 0;
    double peak = -1e9;
    for (int hz = 20; hz < 500; ++hz) {
        const double g = CalcFilterGain(s, hz);
        if (g > peak) {
            peak = g;
            peakHz = hz;
        }
    }
    EXPECT_EQ(peakHz, 32);
    EXPECT_NEAR(peak, 11.9979, 5e-5);
}

TEST(ModFilter, ShelvesReadHalfTheirGainAtTheirFrequencyAndMirrorEachOther)
{
    EXPECT_NEAR(CalcFilterGain(CalcShelfFilter(0, 1000, 1, 12), 1000), 6.0, 5e-7);
    EXPECT_NEAR(CalcFilterGain(CalcShelfFilter(1, 1000, 1, 12), 1000), 6.0, 5e-7);

    // Kind 0 lifts the top of the range and kind 1 the bottom.
    const FilterCoef high = CalcShelfFilter(0, 1000, 0.7, 6);
    const FilterCoef low = CalcShelfFilter(1, 1000, 0.7, 6);
    EXPECT_NEAR(CalcFilterGain(high, 20), 0.0011, 5e-5);
    EXPECT_NEAR(CalcFilterGain(high, 20000), 5.9948, 5e-5);
    EXPECT_NEAR(CalcFilterGain(low, 20), 5.9948, 5e-3);
    EXPECT_NEAR(CalcFilterGain(low, 20000), 0.0011, 5e-3);

    for (int kind : {0, 1}) {
        const FilterCoef up = CalcShelfFilter(static_cast<int16_t>(kind), 2500, 1.3, 9);
        const FilterCoef down = CalcShelfFilter(static_cast<int16_t>(kind), 2500, 1.3, -9);
        for (int hz : EveryWholeHertz())
            ASSERT_NEAR(CalcFilterGain(up, hz) + CalcFilterGain(down, hz), 0.0, 1e-9) << kind << " " << hz;
    }
}

// Shelves with Q of 1 and more away from their own frequency, where the slope factor shows
// (S = 0.06 Q + 1.5 in this branch). Reference values computed from the textbook shelf formulas
// (cookbook shelves with sqrt(A) S / Q sin w in place of 2 sqrt(A) alpha, 96 kHz), with |H(e^jw)|
// evaluated in complex arithmetic apart from the program.
TEST(ModFilter, ShelvesOfHighQAwayFromTheirFrequency)
{
    // Gains beyond the shelf's own are expected: at Q 4 a 6 dB shelf dips to -1.65 dB on one side
    // and overshoots to 7.62 dB on the other.
    const struct {
        int16_t kind;
        double hz;
        double q;
        double gain;
        double at;
        double expected;
    } cases[] = {
        {0, 1000, 1.0, 12, 500, 1.363785},  {0, 1000, 1.0, 12, 2000, 10.639056}, {0, 1000, 1.0, 12, 250, 0.229327},
        {1, 200, 2.0, -9, 100, -10.280644}, {1, 200, 2.0, -9, 400, 1.280601},    {1, 200, 2.0, -9, 50, -9.388218},
        {0, 3000, 4.0, 6, 1500, -1.648780}, {0, 3000, 4.0, 6, 6000, 7.621100},   {1, 150, 1.0, 12, 75, 10.635290},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CalcFilterGain(CalcShelfFilter(c.kind, c.hz, c.q, c.gain), c.at), c.expected, 5e-6)
            << c.kind << " " << c.hz << " Hz, Q " << c.q << ", " << c.gain << " dB, at " << c.at << " Hz";
}

TEST(ModFilter, PassesAtTheirOwnFrequency)
{
    struct Case {
        int16_t order;
        int16_t kind;
        double hz;
        double expected;
    };
    // First order reads half power, 10 log10(1/2) = -3.010300. Second order reads its Q, 20
    // log10(0.707) = -3.011612. The tolerance is tight enough to tell them apart.
    const Case cases[] = {
        {1, 0, 1000, -3.010300}, {1, 1, 1000, -3.010300}, {1, 0, 80, -3.010300},
        {2, 0, 1000, -3.011612}, {2, 1, 1000, -3.011612}, {2, 0, 80, -3.011612},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CalcFilterGain(CalcHpLpFilter(c.order, c.kind, c.hz, 0.707), c.hz), c.expected, 5e-7)
            << c.order << " " << c.kind << " " << c.hz;
    // The input high-pass is the second-order section with Q 0.707, 12 dB per octave below.
    const FilterCoef hp = DesignInputHighPass(1000);
    EXPECT_EQ(hp, CalcHpLpFilter(2, 0, 1000, 0.707));
    // Both frequencies lie well below the 1000 Hz corner, where the slope has nearly settled; an
    // octave there is about 12.03 dB.
    EXPECT_NEAR(CalcFilterGain(hp, 250) - CalcFilterGain(hp, 125), 12.0, 0.1);
}

TEST(ModFilter, BandTypesMapOntoTheDesigners)
{
    // Shelf kinds are the band type less one. The gain is not 0, as at 0 dB every designer returns
    // the identity and a mix-up would go unseen.
    EXPECT_EQ(DesignEqBand(0, 800, 2, -4), CalcPeakFilter(800, 2, -4));
    EXPECT_EQ(DesignEqBand(1, 800, 2, -4), CalcShelfFilter(0, 800, 2, -4));
    EXPECT_EQ(DesignEqBand(2, 800, 2, -4), CalcShelfFilter(1, 800, 2, -4));
}

TEST(ModFilter, GridEvaluationFillsEveryPoint)
{
    const int16_t grid[] = {20, 30, 1000, 20000};
    // 99 dB is out of reach for a 6 dB peak, so a point left unwritten fails the comparison below.
    std::vector<double> out(4, 99.0);
    const FilterCoef s = CalcPeakFilter(1000, 1, 6);
    EvaluateOnGrid(s, grid, out);
    for (size_t p = 0; p < 4; ++p)
        EXPECT_EQ(out[p], CalcFilterGain(s, grid[p]));
}
