// Strip meters and gate LEDs from a meter scene, and the placement and paging of the large family.
#include "FakeStripHost.h"
#include "screens/strips/StripConsole.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace qz::strips;

namespace {

// Hands the console meter values directly, with no link or poll, and checks the covers, LEDs and
// bars it derives from them. The scene built here has every level at the -60 dB floor, so a test
// raises only the meters it is about. The console also counts property writes and collects changes
// per strip, which shows that a repeated scene costs nothing and that meters do not redraw a whole
// strip. The last tests place strips by a channel order, scroll the overview and hide one strip of
// a linked pair.
qz::MeterValues Scene()
{
    qz::MeterValues m;
    m.MeterDb.fill(-60.0f);
    return m;
}

TEST(StripMeters, SceneGivesCoverHeightsAndLedsInEachView)
{
    // The left meter is at 2 + 4 * strip. The main view takes the next value as the right one, so
    // strip 29 uses 118 and 119; a send view takes the right one from a row of its own, such as
    // 182 + 96 + 20 = 298. A cover hides the unlit part, so it shrinks as the level rises.
    struct Case {
        int family;
        int view;
        int strip;
        int leftMeter;
        int rightMeter;
        float leftHeight;  // at -45 dB
        float rightHeight; // at -10 dB
    };
    const Case cases[] = {
        {0, 0, 2, 10, 11, 1310.0f, 630.0f},
        {0, 2, 5, 22, 121, 1950.0f, 915.0f},
        {0, 7, 15, 62, 164 + 32 + 15, 1950.0f, 915.0f},
        {1, 0, 29, 118, 119, 1310.0f, 630.0f},
        {1, 4, 20, 82, 182 + 96 + 20, 1950.0f, 915.0f},
        {1, 12, 17, 70, 374 + 32 + 17, 1950.0f, 915.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "family " << c.family << " view " << c.view);
        FakeStripHost host;
        host.views[0] = c.view;
        StripConsole console(host, c.family);
        console.InitFrmInputMix();
        // Drains the changes left by the fill, which would otherwise be mixed with those of the
        // meters.
        console.TakeChanges([](int, StripChange) {});
        auto m = Scene();
        m.MeterDb[static_cast<size_t>(c.leftMeter)] = -45.0f;
        m.MeterDb[static_cast<size_t>(c.rightMeter)] = -10.0f;
        m.MeterClip[static_cast<size_t>(c.rightMeter)] = 1;
        m.MeterFlagBits[static_cast<size_t>(c.strip)] = 1;
        console.PaintInputStripMeters(m, c.view);
        // Gate LEDs are painted in the main view only, so in a send view the raised flag must
        // leave the LED dark.
        if (c.view == 0)
            console.PaintGateLeds(m);
        // The meters alone changed: the strip shows them without its other controls.
        std::vector<StripChange> changes(static_cast<size_t>(console.Strips()), StripChange::None);
        console.TakeChanges([&](int strip, StripChange change) { changes[static_cast<size_t>(strip)] = change; });
        EXPECT_EQ(changes[static_cast<size_t>(c.strip)], StripChange::Meters);
        EXPECT_EQ(std::count(changes.begin(), changes.end(), StripChange::Whole), 0);
        const StripLook& look = console.Look(c.strip);
        EXPECT_FLOAT_EQ(look.coverL.height, c.leftHeight);
        EXPECT_FLOAT_EQ(look.coverR.height, c.rightHeight);
        EXPECT_TRUE(look.coverL.visible && look.coverR.visible);
        EXPECT_EQ(look.clipL, kLedDark);
        EXPECT_EQ(look.clipR, kLedClipLit);
        EXPECT_EQ(look.gate, c.view == 0 ? kLedGateLit : kLedDark);
        const StripLook& other = console.Look(c.strip == 0 ? 1 : 0);
        if (other.contentShown) {
            EXPECT_FLOAT_EQ(other.coverL.height, c.view == 0 ? 1510.0f : 2235.0f);
        }

        const long writes = console.PropertyWrites();
        console.PaintInputStripMeters(m, c.view);
        if (c.view == 0)
            console.PaintGateLeds(m);
        // The same scene again finds equal values and writes nothing, so no strip is reported as
        // changed either.
        EXPECT_EQ(console.PropertyWrites(), writes);
        int changed = 0;
        console.TakeChanges([&](int, StripChange) { ++changed; });
        EXPECT_EQ(changed, 0);
    }
}

TEST(StripMeters, LoudLevelHidesTheCoverAndTheFloorRestsIt)
{
    FakeStripHost host;
    StripConsole console(host, 0);
    console.InitFrmInputMix();
    auto m = Scene();
    // Values 2 and 3 are the left and right meters of strip 0.
    m.MeterDb[2] = 1.0f;
    m.MeterClip[3] = 1; // clip at rest still lights
    console.PaintInputStripMeters(m, 0);
    // Above the scale nothing is left to cover, so the cover is hidden at height 0. Back at the
    // floor it has to reappear at its full 1510.
    EXPECT_FALSE(console.Look(0).coverL.visible);
    EXPECT_FLOAT_EQ(console.Look(0).coverL.height, 0.0f);
    EXPECT_TRUE(console.Look(0).coverR.visible);
    EXPECT_EQ(console.Look(0).clipR, kLedClipLit);
    m.MeterDb[2] = -60.0f;
    console.PaintInputStripMeters(m, 0);
    EXPECT_TRUE(console.Look(0).coverL.visible);
    EXPECT_FLOAT_EQ(console.Look(0).coverL.height, 1510.0f);

    const long writes = console.PropertyWrites();
    console.PaintInputStripMeters(m, 9); // a view without meters
    EXPECT_EQ(console.PropertyWrites(), writes);
}

TEST(StripMeters, GainReductionBarsInTheMainView)
{
    FakeStripHost host;
    StripConsole console(host, 1);
    console.InitFrmInputMix();
    auto m = Scene();
    // The reduction values start at 558, one per strip. A value of 0 dB means no reduction and
    // hides the bar.
    m.MeterDb[558 + 3] = -45.0f; // limited to -30 dB
    m.MeterDb[558 + 4] = 0.0f;
    console.PaintInputGainReduction(m, 0);
    EXPECT_TRUE(console.Look(3).gainReductionShown);
    EXPECT_FLOAT_EQ(console.Look(3).gainReductionHeight, 1110.0f);
    EXPECT_FALSE(console.Look(4).gainReductionShown);
}

TEST(StripOrderAndPaging, PlacesStripsByTheOrderAndScrollsTheOverview)
{
    FakeStripHost host;
    StripConsole console(host, 1);
    std::array<int16_t, 30> order{};
    for (int i = 0; i < 30; ++i)
        order[static_cast<size_t>(i)] = static_cast<int16_t>(i);
    // Both members of the first two pairs trade places, so each pair stays together with its even
    // channel first.
    std::swap(order[0], order[2]);
    std::swap(order[1], order[3]);
    console.SetInputStripOrder(order);
    console.InitilaizePosition();
    // Left edge = 10 + 735 * place: channel 2 is now at place 0, and channel 0 at place 2 gets 10
    // + 1470 = 1480.
    EXPECT_DOUBLE_EQ(console.Look(2).left, 10.0);
    EXPECT_DOUBLE_EQ(console.Look(3).left, 745.0);
    EXPECT_DOUBLE_EQ(console.Look(0).left, 1480.0);
    EXPECT_DOUBLE_EQ(console.Look(1).left, 2215.0);
    EXPECT_DOUBLE_EQ(host.columnLeft[0], 1480.0);
    // This column lies beyond the 30 ordered inputs and keeps its own place.
    EXPECT_DOUBLE_EQ(host.columnLeft[31], 31 * 735.0 + 10.0);

    std::swap(order[0], order[1]); // odd channel first: refused
    console.SetInputStripOrder(order);
    // The order now began 3, 2. The refusal keeps the earlier order whole, still starting with
    // channel 2.
    EXPECT_EQ(console.Order().input[0], 2);

    // Pressing moves by one strip width at once, each repeat tick by another, and after the
    // release a tick reports that scrolling has ended.
    console.ScrollButtonDown(3);
    EXPECT_DOUBLE_EQ(host.overviewLeft, -735.0);
    console.ScrollRepeatTick();
    EXPECT_DOUBLE_EQ(host.overviewLeft, -1470.0);
    console.ScrollButtonUp();
    EXPECT_FALSE(console.ScrollRepeatTick());
    console.ScrollButtonDown(1);
    // Button 1 goes from -1470 straight to the start, not back by one strip.
    EXPECT_DOUBLE_EQ(host.overviewLeft, 0.0);
}

TEST(StripOrderAndPaging, HidingAStripHidesOnlyItsHalfOfTheLink)
{
    FakeStripHost host;
    // Pair 8 is channels 16 and 17. The link itself stays set throughout, so showing strip 17
    // again brings its half back.
    host.pairLinked[1][0][8] = 1;
    StripConsole console(host, 1);
    console.InitFrmInputMix();
    EXPECT_TRUE(console.Look(16).linkShown && console.Look(17).linkShown);
    console.ShowChannelfader(false, 17);
    EXPECT_TRUE(console.Look(16).linkShown);
    EXPECT_FALSE(console.Look(17).linkShown);
    EXPECT_FALSE(console.Look(17).contentShown);
    console.ShowChannelfader(true, 17);
    EXPECT_TRUE(console.Look(16).linkShown && console.Look(17).linkShown);
}

} // namespace
