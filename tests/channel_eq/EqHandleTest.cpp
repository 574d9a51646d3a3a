// Dragging the graph handles: position to value, limits, and what each event sends.

#include "EqConsoleFixture.h"
#include "screens/channel_eq/ModGraph.h"

using qz::channel_eq::GraphScale;
using qz::channel_eq::ReadBandHandleGain;

namespace {

// The scale puts 60 dB on 3045 twips, so 1 dB is 50.75 twips and 0 dB lies at 1522.5.
const GraphScale kScale = GraphScale::Of(6225.0, 3045.0);

} // namespace

// The reading is first cut down to a tenth and the step is taken from that: 3.27 becomes 3.2, then
// (3.2 + 12) * 2 = 30.4 gives code 30, where 3.27 itself would give 31. Negative values go down
// too, so -3.27 becomes -3.3 and gives code 17.
TEST_F(EqConsoleTest, DragGainShowsTenthsCutDownThenTheStoredStep)
{
    struct Case {
        double gain;
        double shownDuringMove;
        int code;
        const char* shownAfter;
    };
    const Case cases[] = {{3.27, 3.2, 30, "3"}, {-3.27, -3.3, 17, "-3.5"}, {-0.1, -0.1, 24, "0"}, {12.0, 12.0, 48, "12"}};
    for (const auto& c : cases) {
        const auto read = ReadBandHandleGain(kScale, kScale.HandleTopOf(c.gain));
        EXPECT_NEAR(read.shown, c.shownDuringMove, 1e-12) << c.gain;
        EXPECT_EQ(read.code, c.code) << c.gain;

        Use(0);
        Show(1);
        const double top = BandLook(0).handle.top;
        console->Label5_MouseDown(0);
        // The pointer 60 twips right of the handle's centre and at the gain's height.
        console->Label5_MouseMove(0, 60.0, kScale.HandleTopOf(c.gain) - top + 60.0);
        EXPECT_EQ(BandLook(0).gain.text, c.shownAfter) << c.gain;
        EXPECT_EQ(Band(o.gain, 1, 0), c.code) << c.gain;
        EXPECT_EQ(Frequency(1, 0), 1000) << c.gain;
    }
}

TEST_F(EqConsoleTest, PlacingThenReadingAHandleKeepsEveryGainCode)
{
    Use(1);
    Show(0);
    // Each of the 49 codes has to survive the way to twips and back; rounding that lost one would
    // shift the gain on a drag that goes nowhere.
    for (int code = 0; code <= 48; ++code) {
        console->UDEqGain_Change(2, code);
        console->Label5_MouseDown(2);
        console->Label5_MouseMove(2, 60.0, 60.0); // the pointer on the handle's centre
        console->Label5_MouseUp(2);
        EXPECT_EQ(Band(o.gain, 0, 2), code);
        EXPECT_EQ(BandLook(2).gain.code, code);
        EXPECT_EQ(Frequency(0, 2), 1000) << code;
    }
}

TEST_F(EqConsoleTest, HandleEdgesGiveTheLimits)
{
    struct Case {
        double dx;
        double dy;
        int code;
        int hz;
    };
    // Gain stops at codes 0 and 48, 12 dB either way, although the graph reaches further up and
    // down, while the frequency stops at the graph's own edges, 20 Hz and 20000 Hz.
    const Case cases[] = {{-99999, -99999, 48, 20}, {99999, 99999, 0, 20000}, {99999, -99999, 48, 20000},
                          {-99999, 99999, 0, 20}};
    for (const auto& c : cases) {
        Use(0);
        Show(3);
        console->Label5_MouseDown(1);
        console->Label5_MouseMove(1, c.dx, c.dy);
        EXPECT_EQ(Band(o.gain, 3, 1), c.code);
        EXPECT_EQ(Frequency(3, 1), c.hz);
        // The handle is centred on its point by 60 twips, so at the limits it hangs over the edge:
        // -60 at 20 Hz and 6225 - 60 = 6165 at 20000 Hz.
        EXPECT_NEAR(BandLook(1).handle.left, c.hz == 20 ? -60.0 : 6165.0, 1e-9);
    }
    // The high-pass handle only moves sideways.
    Use(0);
    SetBit(o.hpMask, 3, true);
    Show(3);
    console->Label5_MouseDown(4);
    console->Label5_MouseMove(4, 99999, -99999);
    EXPECT_EQ(HighPass(3), 20000);
    EXPECT_EQ(console->Look().highPassHandle.top, 1522.5 - 60.0);
    console->Label5_MouseMove(4, -99999, 99999);
    EXPECT_EQ(HighPass(3), 20);
    EXPECT_EQ(console->Look().highPass.text, "20");
}

TEST_F(EqConsoleTest, EveryMoveSendsAndTheReleaseOnceMore)
{
    Use(0);
    Link(0);
    Show(0);
    console->Label5_MouseDown(3);
    console->Label5_MouseUp(3);
    EXPECT_TRUE(host.sent.empty());
    // A move counts only between a press and its release.
    console->Label5_MouseMove(3, 100, 100);
    EXPECT_TRUE(host.sent.empty());

    console->Label5_MouseDown(3);
    for (int i = 0; i < 3; ++i)
        console->Label5_MouseMove(3, 90, 50);
    EXPECT_EQ(host.sent.size(), 6u); // channel and partner per move
    console->Label5_MouseUp(3);
    ASSERT_EQ(host.sent.size(), 8u);
    // The release repeats the pair of commands of the last move, so the final value goes out again
    // although nothing has changed since.
    EXPECT_EQ(host.sent[6], host.sent[4]);
    EXPECT_EQ(host.sent[7].args[1], 1);
    console->Label5_MouseUp(3);
    EXPECT_EQ(host.sent.size(), 8u);
}

TEST_F(EqConsoleTest, MorphHandlesMoveOnlyUpAndDown)
{
    Use(1);
    SetBit(o.morphMask, 8, true);
    Show(8);
    const double left = BandLook(1).handle.left;
    console->Label5_MouseDown(1);
    console->Label5_MouseMove(1, 500, 60 - 3 * 50.75);
    EXPECT_EQ(BandLook(1).handle.left, left);
    EXPECT_EQ(BandLook(1).frequency.text, "250");
    // A boost of 3 dB on the middle control goes to band two as 24 + 2 * 3 = 30 and leaves band
    // one at 24, and both gains are sent.
    EXPECT_EQ(Band(o.morphGain, 8, 1), 24);
    EXPECT_EQ(Band(o.morphGain, 8, 2), 30);
    EXPECT_EQ(host.sent, (std::vector<SentCommand>{Cmd(10, {3, 8, 1, 0, 24}), Cmd(10, {3, 8, 2, 0, 30})}));
    // The third band has no handle in the morph set.
    host.ClearRecords();
    console->Label5_MouseMove(2, 0, 0);
    EXPECT_TRUE(host.sent.empty());
}
