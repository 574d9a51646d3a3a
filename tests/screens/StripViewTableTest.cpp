/*
 * Checks the strip view lookups: where a strip's level sits in the record and in the command,
 * whether a strip is shown and filled, which layout, range and link pairs a view has, and which
 * send pick bit belongs to a strip. Each test takes a map from RecordMapFor, given 0 or 1 here,
 * and passes it to the lookups, which keep no state between calls in these tests. Expected offsets
 * are written as base plus stride times channel plus bus, so a failure points to the wrong term.
 */
#include "screens/strips/StripViewTable.h"

#include <gtest/gtest.h>

using namespace qz::strips;

namespace {

struct LevelCase {
    int family;
    int view;
    int strip;
    int offset;
    int subCode;
    int channelByte;
    int busByte;
};

class LevelCellTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelCellTest, AddressesTheRecordAndTheCommand)
{
    const auto& c = GetParam();
    const auto cell = LevelCellOf(RecordMapFor(c.family), c.view, c.strip);
    ASSERT_TRUE(cell.has_value());
    EXPECT_EQ(cell->recordOffset, c.offset);
    EXPECT_EQ(cell->subCode, c.subCode);
    EXPECT_EQ(cell->channelByte, c.channelByte);
    EXPECT_EQ(cell->busByte, c.busByte);
}

// In the large family a strip from 16 up is renumbered in the effect views. View 7, strip 16
// becomes channel 0 on bus 4, so the offset is 1621 + 0 + 4 = 1625. View 14, strip 29 becomes
// channel 13 on bus 7, so it is 1621 + 104 + 7 = 1732. The command bytes must carry the renumbered
// channel, not the strip.
INSTANTIATE_TEST_SUITE_P(
    BothFamilies, LevelCellTest,
    ::testing::Values(
        LevelCase{0, 0, 5, 152 + 5, 1, 5, 0},          // input fader
        LevelCase{0, 2, 5, 885 + 4 * 5 + 1, 5, 5, 1},  // AUX2
        LevelCase{0, 8, 15, 813 + 4 * 15 + 3, 4, 15, 3},
        LevelCase{1, 0, 29, 304 + 29, 1, 29, 0},
        LevelCase{1, 6, 29, 1773 + 6 * 29 + 5, 5, 29, 5},
        LevelCase{1, 7, 3, 1621 + 8 * 3 + 0, 4, 3, 0},  // FX1, channel 3
        LevelCase{1, 7, 16, 1621 + 8 * 0 + 4, 4, 0, 4}, // FX1 view, channel 17 edits FX5 slot 0
        LevelCase{1, 14, 29, 1621 + 8 * 13 + 7, 4, 13, 7}));

TEST(StripViewTable, EffectViewsOfTheLargeFamilyShowOnlyTheirFeeders)
{
    const auto& map = RecordMapFor(1);
    const uint8_t unlinked = 0x00;
    // Bit 0 ties view 7 to view 11. It lets strip 16 appear in view 7, but leaves view 12 as it
    // was.
    const uint8_t pair0Linked = 0x01;
    struct Case {
        int view;
        int strip;
        uint8_t link;
        bool shown;
        bool filled;
    };
    const Case cases[] = {
        {7, 0, unlinked, true, true},     {7, 16, unlinked, false, false},
        {7, 16, pair0Linked, true, true}, {11, 0, unlinked, false, false},
        {11, 16, unlinked, true, true},   {11, 16, pair0Linked, true, false},
        {12, 16, pair0Linked, true, true}, {3, 29, unlinked, true, true},
        {0, 29, pair0Linked, true, true}, {15, 0, unlinked, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "view " << c.view << " strip " << c.strip);
        EXPECT_EQ(StripShownInView(map, c.view, c.strip, c.link), c.shown);
        // Shown and filled are separate answers: with the link set, view 11 still shows strip 16
        // but no longer fills it.
        EXPECT_EQ(StripFilledInView(map, c.view, c.strip, c.link), c.filled);
    }
}

TEST(StripViewTable, LayoutRangeAndPairsPerView)
{
    struct Case {
        int family;
        int view;
        StripLayout layout;
        int range;
        int firstPair;
        // The last pair is inclusive, so 0 to -1 is the empty range of a view without a layout.
        int lastPair;
    };
    const Case cases[] = {
        {0, 0, StripLayout::Main, 191, 0, 7},  {0, 4, StripLayout::Send, 131, 0, 7},
        {0, 8, StripLayout::Send, 131, 0, 7},  {0, 9, StripLayout::None, 131, 0, -1},
        {1, 0, StripLayout::Main, 191, 0, 14}, {1, 6, StripLayout::Send, 131, 0, 14},
        {1, 10, StripLayout::Send, 131, 0, 7}, {1, 11, StripLayout::Send, 131, 8, 14},
    };
    for (const auto& c : cases) {
        const auto& map = RecordMapFor(c.family);
        SCOPED_TRACE(::testing::Message() << "family " << c.family << " view " << c.view);
        EXPECT_EQ(LayoutOfView(map, c.view), c.layout);
        // A view without a layout has no range to compare, so the 131 in its row is never checked.
        if (c.layout != StripLayout::None) {
            EXPECT_EQ(FaderRangeOfView(map, c.view), c.range);
        }
        const auto pairs = LinkPairsOfView(map, c.view);
        EXPECT_EQ(pairs.first, c.firstPair);
        EXPECT_EQ(pairs.last, c.lastPair);
    }
}

TEST(StripViewTable, SendPicksFollowTheEffectRule)
{
    // FX1 linked to FX5, view 7: strip 16's pick is bit 0 of effect 4's mask (low byte 1617).
    const auto& map = RecordMapFor(1);
    // The link state is not an argument, so the pick is found whether or not the effects are
    // linked.
    const auto pick = SendPickOf(map, 7, 16);
    ASSERT_TRUE(pick.has_value());
    EXPECT_EQ(pick->bit, 0);
    EXPECT_EQ(pick->bus, 4);
    EXPECT_EQ(pick->subCode, 1);
    EXPECT_EQ(pick->mask.first + pick->mask.step, 1617);

    const auto aux = SendPickOf(RecordMapFor(0), 3, 9);
    ASSERT_TRUE(aux.has_value());
    EXPECT_EQ(aux->subCode, 2);
    EXPECT_EQ(aux->bus, 2);
    EXPECT_EQ(aux->bit, 9);
    EXPECT_EQ(aux->mask.first, 877 + 2);
    EXPECT_EQ(aux->mask.step, 4);

    // View 0 has no send, and strip 3 does not feed view 11, so neither has a pick.
    EXPECT_FALSE(SendPickOf(map, 0, 3).has_value());
    EXPECT_FALSE(SendPickOf(map, 11, 3).has_value());
}

} // namespace
