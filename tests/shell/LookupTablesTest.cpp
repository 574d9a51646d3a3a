/*
 * Spot-checks the constant lookup tables by index: the ends, the places where a step or text
 * format changes, and the order of the values where searches depend on it. The tests share one
 * table set, built by the first test that asks for it and read through a const reference, so they
 * can run in any order. Whole tables are checked only where a rule ties their entries together, as
 * with masks and release times.
 */
#include "state/LookupTables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const qz::LookupTables& Tables()
{
    // A function-local static is built once, on the first call; later calls return the same
    // object.
    static const qz::LookupTables t = qz::BuildLookupTables();
    return t;
}

TEST(LookupTables, GraphFreqRows)
{
    const auto& f = Tables().GraphFreq;
    ASSERT_EQ(f.size(), 1584u);
    // Most rows sit in pairs or groups around a change of step, where an index off by one shows
    // up: 1000 stands at both 780 and 781, then 782 goes on with 1007.
    const struct {
        size_t index;
        int hz;
    } rows[] = {{0, 20},      {479, 499},    {480, 500},    {481, 502},   {482, 503},
                {483, 505},   {780, 1000},   {781, 1000},   {782, 1007},  {1081, 3000},
                {1082, 3000}, {1083, 3023},  {1382, 10000}, {1383, 10000}, {1384, 10050},
                {1583, 20000}};
    for (const auto& r : rows) {
        EXPECT_EQ(f[r.index], r.hz) << "index " << r.index;
    }
    // Equal neighbours pass this check, as they must: 3000 and 10000 also appear twice.
    EXPECT_TRUE(std::is_sorted(f.begin(), f.end()));
}

TEST(LookupTables, BitMasksNeverTouchBit31ExceptByClearing)
{
    const auto& t = Tables();
    EXPECT_EQ(t.SetBitMasks[0], 1);
    EXPECT_EQ(t.SetBitMasks[30], 1 << 30);
    EXPECT_EQ(t.SetBitMasks[31], 0);
    EXPECT_EQ(t.ClearBitMasks[31], 2147483647);
    // Only bits 31 and 5 are set. OR with entry 31, which is 0, changes nothing, while AND with
    // the clear mask for bit 5 must give 0, so that mask drops bit 31 as well.
    const int32_t withBit31 = static_cast<int32_t>(0x80000000u | 0x20u);
    EXPECT_EQ(withBit31 | t.SetBitMasks[31], withBit31);
    EXPECT_EQ(withBit31 & t.ClearBitMasks[5], 0);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(t.SetBitMasks8[i] + t.ClearBitMasks8[i], 255);
        EXPECT_EQ(t.SetBitMasks8[i], 1 << i);
    }
}

TEST(LookupTables, TextTables)
{
    const auto& t = Tables();
    EXPECT_EQ(t.PanText[0], "-inf");
    EXPECT_EQ(t.PanText[5], "-46");
    EXPECT_EQ(t.PanText[20], "-16");
    EXPECT_EQ(t.PanText[30], "-6");
    EXPECT_EQ(t.PanText[44], "-1");
    for (size_t i = 45; i <= 60; ++i) {
        EXPECT_EQ(t.PanText[i], "0") << i;
    }
    for (size_t i = 0; i <= 8; ++i) {
        // Ratios below 10:1 carry a trailing space to match the four characters of "10:1". The
        // length is asserted first because back() on an empty string is undefined.
        ASSERT_EQ(t.CmpRatioText[i].size(), 4u) << i;
        EXPECT_EQ(t.CmpRatioText[i].back(), ' ');
    }
    EXPECT_EQ(t.CmpRatioText[0], "1:1 ");
    EXPECT_EQ(t.CmpRatioText[9], "10:1");
    EXPECT_EQ(t.CmpRatioText[31], "32:1");
    EXPECT_EQ(t.AtkRelText.front(), "1");
    EXPECT_EQ(t.AtkRelText[10], "15");
    EXPECT_EQ(t.AtkRelText.back(), "1000");
    EXPECT_EQ(t.ModelNames16[3], "QZ BOOTLOADER");
    EXPECT_EQ(t.ModelNames28[1], "QZ28D");
    EXPECT_EQ(t.ModeNames[1], "WLAN");
    EXPECT_EQ(t.EqTypeName[2], "Lo-Shv");
}

TEST(LookupTables, NumericTables)
{
    const auto& t = Tables();
    EXPECT_DOUBLE_EQ(t.CmpAttackMs[2], 0.5);
    EXPECT_DOUBLE_EQ(t.CmpAttackMs[3], 1);
    EXPECT_DOUBLE_EQ(t.CmpAttackMs[22], 20);
    EXPECT_DOUBLE_EQ(t.CmpAttackMs[23], 22);
    EXPECT_DOUBLE_EQ(t.CmpAttackMs[50], 1000);
    for (size_t i = 0; i < t.CmpReleaseMs.size(); ++i) {
        // Adding 0.5 before the cast rounds to the nearest millisecond; a product of 22.9999 would
        // otherwise be cut to 22 instead of giving 23.
        EXPECT_EQ(t.CmpReleaseMs[i], static_cast<int>(t.CmpReleaseSec[i] * 1000 + 0.5)) << i;
    }
    EXPECT_EQ(t.CmpMax[1], 31);
    EXPECT_EQ(t.NGMax[3], 200);
    EXPECT_EQ(t.DuckerMax[1], 99);
    EXPECT_EQ(t.EqMorphFreq[2], 4000);
    EXPECT_EQ(t.EqMorphType[0], 2);
    EXPECT_DOUBLE_EQ(t.RevDecay.back(), 8);
    EXPECT_DOUBLE_EQ(t.MidRoomDecay[10], 2.1);
    // Nearest-value searches over the decay tables expect ascending values.
    EXPECT_TRUE(std::is_sorted(t.LargeRoomDecay.begin(), t.LargeRoomDecay.end()));
    EXPECT_TRUE(std::is_sorted(t.RevDecay.begin(), t.RevDecay.end()));
    EXPECT_TRUE(std::is_sorted(t.SmallRoomDecay.begin(), t.SmallRoomDecay.end()));
    EXPECT_TRUE(std::is_sorted(t.MidRoomDecay.begin(), t.MidRoomDecay.end()));
}

} // namespace
