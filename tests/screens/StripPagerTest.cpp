/*
 * Checks the scroll position of the strip frame, which runs from 0 to 16, and the repeat of a held
 * arrow. Pressed steps or jumps at once; RepeatTick then continues a held step and returns whether
 * it moved, until the end is reached or a jump stops it.
 */
#include "screens/strips/StripPager.h"

#include <gtest/gtest.h>

using namespace qz::strips;

namespace {

TEST(StripPager, ArrowsStopAtBothEnds)
{
    StripPager pager;
    pager.SetScroll(16);
    // Buttons 0 and 3 step back and forward, 1 and 2 jump to the two ends, so at 16 both forward
    // ones stay dark.
    EXPECT_FALSE(pager.Pressed(3).lit);
    EXPECT_FALSE(pager.Pressed(2).lit);
    EXPECT_EQ(pager.Scroll(), 16);
    const auto back = pager.Pressed(0);
    EXPECT_TRUE(back.lit && back.moved && back.startRepeat);
    EXPECT_EQ(pager.Scroll(), 15);
    EXPECT_DOUBLE_EQ(pager.FrameLeft(), -735.0 * 15);
}

TEST(StripPager, HeldArrowRepeatsUntilTheEndThenStands)
{
    StripPager pager;
    pager.SetScroll(5);
    pager.Pressed(0);
    EXPECT_EQ(pager.Scroll(), 4);
    for (int expected : {3, 2, 1, 0}) {
        EXPECT_TRUE(pager.RepeatTick());
        EXPECT_EQ(pager.Scroll(), expected);
    }
    EXPECT_FALSE(pager.RepeatTick());
    EXPECT_EQ(pager.Scroll(), 0);
    pager.Released();
    EXPECT_FALSE(pager.Held());

    pager.SetScroll(14);
    pager.Pressed(3);
    // The press went from 14 to 15, so one tick reaches 16 and the next can't move.
    EXPECT_TRUE(pager.RepeatTick());
    EXPECT_FALSE(pager.RepeatTick());
    EXPECT_EQ(pager.Scroll(), 16);
}

TEST(StripPager, JumpsStopTheRepeatAndConfigDoesNothing)
{
    StripPager pager;
    pager.SetScroll(7);
    const auto jump = pager.Pressed(1);
    EXPECT_TRUE(jump.lit && jump.moved && jump.stopRepeat);
    EXPECT_EQ(pager.Scroll(), 0);
    EXPECT_FALSE(pager.RepeatTick());
    EXPECT_TRUE(pager.Pressed(2).moved);
    EXPECT_EQ(pager.Scroll(), 16);
    const auto cfg = pager.Pressed(4);
    EXPECT_FALSE(cfg.lit || cfg.moved);
    EXPECT_EQ(pager.Scroll(), 16);
    EXPECT_DOUBLE_EQ(StripPager::PositionLeft(0), 10.0);
    EXPECT_DOUBLE_EQ(StripPager::PositionLeft(29), 21325.0);
}

} // namespace
