/*
 * Fills one LookupTables value with the texts, limits, bit masks and numeric grids that are looked
 * up by index. Irregular tables are written out, regular stretches are computed, and
 * BuildGraphFreq adds the frequency grid last. A value's position is its code, so inserting or
 * reordering entries changes what existing codes mean.
 */
#include "state/LookupTables.h"

#include <cmath>

namespace qz {

namespace {

void BuildGraphFreq(std::array<int16_t, GraphFreqPoints>& freq)
{
    struct Segment {
        double start;
        double step;
        int count;
    };
    // Each segment starts with the frequency the previous one ended with.
    const Segment segments[] = {
        {20.0, 1.0, 480},
        {500.0, 500.0 / 300.0, 301},
        {1000.0, 2000.0 / 300.0, 301},
        {3000.0, 7000.0 / 300.0, 301},
        {10000.0, 50.0, 201},
    };
    // The counts add up to 480 + 301 + 301 + 301 + 201 = 1584, exactly the array size, so a
    // changed count must be balanced by another. 1000, 3000 and 10000 Hz each occur twice in a
    // row, the first at indexes 780 and 781, so neighbouring points can have a gap of zero.
    size_t index = 0;
    for (const Segment& s : segments) {
        for (int j = 0; j < s.count && index < freq.size(); ++j) {
            // Rounds to whole hertz: j = 1 in the second segment gives 501.67, stored as 502. The
            // last value, 20000, still fits int16_t.
            freq[index++] = static_cast<int16_t>(std::lround(s.start + s.step * j));
        }
    }
}

} // namespace

LookupTables BuildLookupTables()
{
    LookupTables t;
    t.PanText = {"-inf", "-62", "-58", "-54", "-50", "-46", "-44", "-42", "-40", "-38", "-36",
                 "-34",  "-32", "-30", "-28", "-26", "-24", "-22", "-20", "-18", "-16", "-15",
                 "-14",  "-13", "-12", "-11", "-10", "-9",  "-8",  "-7",  "-6",  "-5",  "-4",
                 "-4",   "-3",  "-3",  "-3",  "-2",  "-2",  "-2",  "-1",  "-1",  "-1",  "-1",
                 "-1"};
    // The list above fills indexes 0..44; the remaining 45..60 all read "0".
    for (size_t i = 45; i < t.PanText.size(); ++i) {
        t.PanText[i].assign(1, '0');
    }

    t.EqMorphQ = {7, 9, 9, 7};
    t.EqMorphFreq = {150, 250, 4000, 4000};
    t.EqMorphType = {2, 0, 0, 1};

    for (int i = 0; i < 31; ++i) {
        t.SetBitMasks[i] = static_cast<int32_t>(1u << i);
        // Subtracting from 2147483647 leaves bit 31 clear in each mask, so an AND drops bit 31
        // along with bit i; i = 3 gives 2147483639.
        t.ClearBitMasks[i] = static_cast<int32_t>(2147483647u - (1u << i));
    }
    t.SetBitMasks[31] = 0;
    t.ClearBitMasks[31] = 2147483647;
    for (int i = 0; i < 8; ++i) {
        t.SetBitMasks8[i] = 1 << i;
        t.ClearBitMasks8[i] = 255 - (1 << i);
    }

    t.ModeNames = {"LAN", "WLAN", "?"};
    t.ModelNames16 = {"QZ16A", "QZ16D", "QZ16E", "QZ BOOTLOADER"};
    t.ModelNames28 = {"QZ28A", "QZ28D", "QZ28E", "QZ BOOTLOADER"};

    t.NGMax = {6, 28, 28, 200};
    // 31, 29 and 50 equal the last indexes of CmpRatioText, CmpReleaseSec and CmpAttackMs; resize
    // a table and its limit together.
    t.CmpMax = {150, 31, 100, 29, 50};
    t.DuckerMax = {44, 99, 28, 28};

    t.AtkRelText = {"1",   "2",   "3",   "4",   "5",   "6",   "7",   "8",   "9",   "10",
                    "15",  "20",  "30",  "40",  "50",  "60",  "70",  "80",  "90",  "100",
                    "200", "300", "400", "500", "600", "700", "800", "900", "1000"};
    for (size_t i = 0; i < t.CmpRatioText.size(); ++i) {
        // Ratios below 10 keep four characters with a trailing blank so the labels line up.
        const std::string n = std::to_string(i + 1);
        t.CmpRatioText[i] = n + ":1" + (i < 9 ? " " : "");
    }
    t.CmpReleaseSec = {0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.6,
                       0.7, 0.8,  0.9, 1,    1.2, 1.4,  1.6, 1.8,  2,   2.5,
                       3,   3.5,  4,   4.5,  5,   6,    7.5, 10,   12.5, 15};
    t.CmpAttackMs[0] = 0.1;
    t.CmpAttackMs[1] = 0.3;
    t.CmpAttackMs[2] = 0.5;
    // Indexes 3..22 hold 1..20 ms, and the 28 tail values then fill 23..50, up to the array's end.
    for (int i = 3; i <= 22; ++i) {
        t.CmpAttackMs[i] = i - 2;
    }
    const double attackTail[] = {22,  24,  26,  28,  30,  35,  40,  45,  50,  60,  70,  80,  90,  100,
                                 120, 140, 160, 180, 200, 250, 300, 400, 500, 600, 700, 800, 900, 1000};
    for (size_t i = 0; i < std::size(attackTail); ++i) {
        t.CmpAttackMs[23 + i] = attackTail[i];
    }
    // The same steps as CmpReleaseSec times 1000, index for index: entry 13 is 1 there and 1000
    // here.
    t.CmpReleaseMs = {100,  150,  200,  250,  300,  350,  400,  450,  500,  600,
                      700,  800,  900,  1000, 1200, 1400, 1600, 1800, 2000, 2500,
                      3000, 3500, 4000, 4500, 5000, 6000, 7500, 10000, 12500, 15000};

    t.RevDecay = {0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 1,   1.1, 1.2, 1.3, 1.4, 1.5,
                  1.6, 1.7,  1.8, 1.9,  2,   2.2,  2.4, 2.6,  2.8, 3,    3.5, 4,   5,   6,   7,   8};
    t.SmallRoomDecay = {0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 1, 1.1, 1.2, 1.3, 1.4, 1.5};
    t.MidRoomDecay = {0.7, 0.75, 0.8, 0.9, 1, 1.1, 1.2, 1.3, 1.4, 1.7, 2.1, 2.5};
    // Code 8 lies between 2.5 s and 2.7 s; 2.6 s keeps the table ascending for the
    // nearest-value search of the effects editor.
    t.LargeRoomDecay = {1.4, 1.5, 1.6, 1.7, 1.8, 2, 2.2, 2.5, 2.6, 2.7, 3, 3.2, 3.5};

    t.EqTypeName = {"Peak", "Hi-Shv", "Lo-Shv"};

    BuildGraphFreq(t.GraphFreq);
    return t;
}

} // namespace qz
