// The effect parameters' searches, value texts and the tempo conversions.
#include "screens/effects/EfxValueSteps.h"
#include "screens/effects/TempoNotes.h"
#include "state/LookupTables.h"

#include <gtest/gtest.h>

using namespace qz::effects;

// Percent steps are 1 wide, delay and pre-delay steps 0.05, and rate steps 0.01 starting at 0.01.
// So 333.33 / 0.05 = 6666.6 gives 6667, while 0.025 lies midway between steps 0 and 1 and gives 0.
// Values past the end take the last step: 700 gives 13600, the step of 680.
TEST(EfxValueSteps, SearchesSnapToTheNearestStepTiesGoingDown)
{
    const qz::LookupTables tables = qz::BuildLookupTables();
    // The searches run while this array is being initialised, so the tables must be built first.
    // The decay searches return an index into the table they are handed. With an empty table a
    // positive value still gives 11, the last index the room search reaches, and zero gives 0.
    struct Case {
        const char* what;
        int found;
        int expected;
    } cases[] = {
        {"percent 50.5 (halfway)", SearchPercent(50.5), 50},
        {"percent 50.6", SearchPercent(50.6), 51},
        {"percent above the range", SearchPercent(250), 100},
        {"pre-delay 0.025 (halfway)", SearchPreDelay(0.025), 0},
        {"pre-delay 0.03", SearchPreDelay(0.03), 1},
        {"pre-delay 125", SearchPreDelay(125), 2500},
        {"delay 680", SearchDelay(680), 13600},
        {"delay above 680", SearchDelay(700), 13600},
        {"delay 333.33", SearchDelay(333.33), 6667},
        {"rate 0.01", SearchRate(0.01), 0},
        {"rate 8", SearchRate(8), 799},
        {"rate 0.015 (halfway)", SearchRate(0.015), 0},
        {"reverb decay 0.52", SearchRevDecay(0.52, tables.RevDecay), 0},
        {"reverb decay 0.525 (halfway)", SearchRevDecay(0.525, tables.RevDecay), 0},
        {"reverb decay 8", SearchRevDecay(8, tables.RevDecay), 31},
        {"small room 1.5", SearchRoomDecay(1.5, tables.SmallRoomDecay), 11},
        // The large room's thirteenth entry is out of the search's reach.
        {"large room 3.5", SearchRoomDecay(3.5, tables.LargeRoomDecay), 11},
        {"large room 2.55", SearchRoomDecay(2.55, tables.LargeRoomDecay), 7},
        {"no room table, a positive value", SearchRoomDecay(0.9, {}), 11},
        {"no room table, zero", SearchRoomDecay(0, {}), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.found, c.expected) << c.what;
}

TEST(EfxValueSteps, TextsUseAPointAndNoTrailingZeros)
{
    // Twentieths are the step divided by 20: 247 gives 12.35 and 13600 gives 680 with no point at
    // all. Rates are (step + 1) / 100, so step 6 gives 0.07 and step 799 gives 8.
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {TwentiethsValue(247), "12.35"}, {TwentiethsValue(2499), "124.95"}, {TwentiethsValue(5121), "256.05"},
        {TwentiethsValue(13600), "680"}, {RateValue(0), "0.01"},            {RateValue(799), "8"},
        {RateValue(6), "0.07"},          {0.5, "0.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EfxValueText(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(TempoNotes, DelayAndRateOfATempoSnappedToTheEditorsStep)
{
    // The text is made from the snapped step, not from the exact result. A triplet quarter at 120
    // BPM lasts 333.33 ms, which is step 6667 and reads 333.35. A dotted eighth at 60 BPM lasts
    // 750 ms and is held at 680. Rates run the other way: a quarter at 120 BPM is 2 Hz, and its
    // sixteenth is four times that, 8 Hz.
    struct Case {
        const char* what;
        QString shown;
        const char* expected;
    } cases[] = {
        {"120 BPM 1/4", EfxValueText(TwentiethsValue(DelayStepForTempo(120, kDelayNotes[0]))), "500"},
        {"120 BPM 1/4T", EfxValueText(TwentiethsValue(DelayStepForTempo(120, kDelayNotes[2]))), "333.35"},
        {"100 BPM 1/8D", EfxValueText(TwentiethsValue(DelayStepForTempo(100, kDelayNotes[4]))), "450"},
        {"60 BPM 1/8D (750 ms)", EfxValueText(TwentiethsValue(DelayStepForTempo(60, kDelayNotes[4]))), "680"},
        {"180 BPM 1/32", EfxValueText(TwentiethsValue(DelayStepForTempo(180, kDelayNotes[9]))), "41.65"},
        {"89 BPM 1/4", EfxValueText(TwentiethsValue(DelayStepForTempo(89, kDelayNotes[0]))), "674.15"},
        {"rate 120 BPM 1/4", EfxValueText(RateValue(RateStepForTempo(120, kRateNotes[3]))), "2"},
        {"rate 120 BPM 1/2T", EfxValueText(RateValue(RateStepForTempo(120, kRateNotes[2]))), "1.5"},
        {"rate 120 BPM 1/16", EfxValueText(RateValue(RateStepForTempo(120, kRateNotes[9]))), "8"},
        {"rate 100 BPM 1/8D", EfxValueText(RateValue(RateStepForTempo(100, kRateNotes[7]))), "2.22"},
        {"rate 15 BPM four whole notes", EfxValueText(RateValue(RateStepForTempo(15, kRateNotes[13]))), "0.01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shown, QString::fromLatin1(c.expected)) << c.what;
}

TEST(TempoNotes, TheUnnamedThirtySecondNoteHasItsLabel)
{
    // EXPECT_STREQ compares the characters, so the spacing counts as well: two of these labels
    // have two spaces after the equals sign.
    EXPECT_STREQ(kDelayNotes[9].label, "1/32 = thirty-second-note echo");
    EXPECT_STREQ(kDelayNotes[1].label, "1/4D =  quarter-note dotted echo");
    EXPECT_STREQ(kRateNotes[11].label, "2 =  two whole notes");
}
