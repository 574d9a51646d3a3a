// The overview's drags against the simulated mixer: delay and gain one step per vertical move,
// send bars one code per sideways move, each stored, shown, sent and repeated on a linked pair.
#include "OverviewFixture.h"

using qz::overview::Cell;

namespace {

// Moves the pressed cell's pointer up (dy < 0) or down by one event.
void DragDelay(qz::overview::OverviewConsole& console, int ch, std::initializer_list<float> ys)
{
    // The press sets the height that the first move is measured against. A first move to 100.0f
    // therefore counts as no move, and 90.0f counts as up.
    console.LabelDlyInfo_MouseDown(ch, 100.0f);
    for (float y : ys)
        console.LabelDlyInfo_MouseMove(ch, y);
    console.LabelDlyInfo_MouseUp(ch);
}

TEST_F(OverviewTest, DelayDragStepsOneMillisecondWithinFifteen)
{
    struct Case {
        int family;
        // The delay is held as whole milliseconds plus twentieths of one: 5 and 7 stand for 5.35
        // ms.
        int ms, twentieths;
        std::initializer_list<float> moves;
        const char* caption;
        int frames;
        uint8_t lo, frac;
    };
    // A step adds or takes a whole millisecond and keeps the twentieths unless an end of the range
    // cuts it short: 5.35 goes to 6.35, but 14.5 stops at 15 and 0.35 stops at 0, both with the
    // twentieths cleared. The distance moved does not count, so 100 to 300 is still one step.
    const Case cases[] = {
        {0, 14, 10, {90.0f}, "15 ms", 1, 15, 0},
        {0, 14, 10, {90.0f, 80.0f}, "15 ms", 1, 15, 0}, // a second move up changes nothing
        {0, 3, 0, {100.0f}, "3 ms", 0, 3, 0},           // no vertical move
        {1, 5, 7, {99.0f}, "6.35 ms", 1, 6, 7},
        {1, 0, 7, {300.0f, 400.0f}, "0 ms", 1, 0, 0}, // down to 0, then no further
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.family << " " << c.ms << "." << c.twentieths);
        UseFamily(c.family);
        const int hi = c.family == 1 ? 372 : 186, lo = c.family == 1 ? 404 : 202, frac = c.family == 1 ? 436 : 218;
        const int ch = 6;
        // The high byte counts 256 ms a unit, so it must be 0 for the low byte alone to give the
        // milliseconds.
        At(hi + ch) = 0;
        At(lo + ch) = static_cast<uint8_t>(c.ms);
        At(frac + ch) = static_cast<uint8_t>(c.twentieths);
        DragDelay(Console(), ch, c.moves);
        EXPECT_EQ(At(lo + ch), c.lo);
        EXPECT_EQ(At(frac + ch), c.frac);
        const auto frames = FramesOf(5);
        ASSERT_EQ(static_cast<int>(frames.size()), c.frames);
        // Writing the record through At repaints no cell. Without a step the cell may still show
        // an earlier case's delay, so its caption is compared only after a frame was sent.
        if (c.frames > 0) {
            EXPECT_EQ(CellOf(ch, Cell::Delay).caption, c.caption);
            EXPECT_EQ(frames[0], Frame(5, {0, static_cast<uint8_t>(ch), 0, c.lo, c.frac, 0, 0, 0}));
        }
        WaitForAcks(c.frames);
    }
    Close();
}

// From 20 ms a move up must neither send nor pull the value back into range. One move down lands
// on 15, the top of the drag's range, not on 19.
TEST_F(OverviewTest, DelayAboveTheTopOnlyComesDown)
{
    Open(0);
    At(186 + 2) = 0;
    At(202 + 2) = 20; // 20 ms, stored elsewhere
    DragDelay(Console(), 2, {90.0f});
    EXPECT_TRUE(FramesOf(5).empty());
    EXPECT_EQ(At(202 + 2), 20);
    DragDelay(Console(), 2, {110.0f});
    EXPECT_EQ(At(202 + 2), 15);
    EXPECT_EQ(CellOf(2, Cell::Delay).caption, "15 ms");
    Close();
}

TEST_F(OverviewTest, MovesWithoutAPressChangeNothing)
{
    Open(0);
    At(202 + 1) = 4;
    Console().LabelDlyInfo_MouseMove(1, 10.0f);
    Console().LabelInGainsens_MouseMove(1, 10.0f);
    Console().SendBar_MouseMove(0, 1, 500.0f);
    EXPECT_EQ(At(202 + 1), 4);
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
    Close();
}

TEST_F(OverviewTest, GainDragKeepsTheChannelsRangeAndScale)
{
    struct Case {
        int family;
        int ch;
        bool mic;
        int code;
        // Just the sign matters to the result, as each event moves the gain by one code whatever
        // its distance.
        float move; // < 0 up
        int steps;
        int expected;
        const char* caption;
    };
    // Codes are half decibels. The mic scale reads code / 2 + 10, so 41 is 30.5 dB; the line scale
    // reads code / 2 - 18, so 72 is 18 dB. Channels 13 and 26 stop at codes 12 and 60, which are
    // -12 and +12 dB.
    const Case cases[] = {
        {0, 3, true, 40, -1, 1, 41, "30.5 dB"},
        {0, 13, false, 60, -1, 3, 60, "12 dB"},
        {0, 13, false, 14, +1, 5, 12, "-12 dB"},
        {1, 20, true, 71, -1, 2, 72, "18 dB"}, // no mic scale beyond channel 16
        {1, 26, false, 58, -1, 4, 60, "12 dB"},
        {1, 15, true, 0, +1, 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.family << " ch " << c.ch << " code " << c.code);
        UseFamily(c.family);
        const int gain = c.family == 1 ? 268 : 134, micMask = c.family == 1 ? 256 : 128;
        const int bytes = c.family == 1 ? 4 : 2;
        for (int b = 0; b < bytes; ++b)
            At(micMask + b) = 0;
        // The mask's last byte holds channels 1 to 8. For index 20 of the larger family this sets
        // bit 4 of byte 256 + 3 - 2 = 257.
        if (c.mic)
            At(micMask + bytes - 1 - c.ch / 8) = static_cast<uint8_t>(1 << (c.ch % 8));
        At(gain + c.ch) = static_cast<uint8_t>(c.code);
        Console().LabelInGainsens_MouseDown(c.ch, 100.0f);
        float y = 100.0f;
        // y accumulates, so every event differs from the one before it; repeating the same height
        // would give no step.
        for (int i = 0; i < c.steps; ++i)
            Console().LabelInGainsens_MouseMove(c.ch, y += c.move * 15.0f);
        Console().LabelInGainsens_MouseUp(c.ch);
        EXPECT_EQ(At(gain + c.ch), c.expected);
        if (c.expected != c.code) {
            EXPECT_EQ(CellOf(c.ch, Cell::Gain).caption, c.caption);
            const auto frames = FramesOf(1);
            // Each step that changes the code sends its own frame, so 14 down to 12 sends two, and
            // the last one carries the final code.
            ASSERT_FALSE(frames.empty());
            EXPECT_EQ(frames.back(), Frame(1, {0, static_cast<uint8_t>(c.expected), static_cast<uint8_t>(c.ch), 0, 0,
                                               0, 0, 0}));
        } else {
            EXPECT_TRUE(FramesOf(1).empty());
        }
        WaitForAcks(static_cast<int>(FramesOf(1).size()));
    }
    Close();
}

// Pair 5 is indices 10 and 11. The raw code is what gets copied, not the decibels: 40 reads 30 dB
// on the mic channel and 2 dB on its line partner.
TEST_F(OverviewTest, GainDragOnALinkedPairCaptionsThePartnerByItsOwnScale)
{
    Open(0);
    Link(5);
    At(128) = 0x04; // channel 11 (index 10) mic, index 11 line
    At(129) = 0x00;
    At(134 + 10) = 39;
    At(134 + 11) = 0;
    Console().LabelInGainsens_MouseDown(10, 50.0f);
    Console().LabelInGainsens_MouseMove(10, 40.0f);
    EXPECT_EQ(CellOf(10, Cell::Gain).caption, "30 dB");
    EXPECT_EQ(CellOf(11, Cell::Gain).caption, "2 dB");
    EXPECT_EQ(At(134 + 11), 40);
    const auto frames = FramesOf(1);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], Frame(1, {0, 40, 10, 0, 0, 0, 0, 0}));
    EXPECT_EQ(frames[1], Frame(1, {0, 40, 11, 0, 0, 0, 0, 0}));
    Close();
}

// The drag is on the pair's second channel, index 21, so the copy has to run back to index 20 as
// well as forward.
TEST_F(OverviewTest, DelayDragOnALinkedPairCopiesTheDelay)
{
    Open(1);
    Link(10);
    At(372 + 21) = 0;
    At(404 + 21) = 5;
    At(436 + 21) = 7;
    DragDelay(Console(), 21, {50.0f});
    EXPECT_EQ(At(404 + 20), 6);
    EXPECT_EQ(At(436 + 20), 7);
    EXPECT_EQ(CellOf(20, Cell::Delay).caption, "6.35 ms");
    const auto frames = FramesOf(5);
    ASSERT_EQ(frames.size(), 2u);
    // Byte 5 of a frame is the second argument, after four header bytes and the first argument; in
    // a delay frame it is the channel. The dragged channel goes out before its partner.
    EXPECT_EQ(frames[0][5], 21);
    EXPECT_EQ(frames[1], Frame(5, {0, 20, 0, 6, 7, 0, 0, 0}));
    Close();
}

TEST_F(OverviewTest, SendBarPressAndReleaseSendNothing)
{
    Open(0);
    Console().SendBar_MouseDown(2, 4, 100.0f);
    Console().SendBar_MouseMove(2, 4, 100.0f);
    Console().SendBar_MouseUp(2, 4);
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
    Close();
}

TEST_F(OverviewTest, TwentyEightChannelFxFiveBarOfChannelSeventeen)
{
    Open(1);
    panel->InitStatusInfo();
    // Effect slot 0 is shared: its first four sends belong to channel 1 and its last four to
    // channel 17, so FX5 of channel 17 is entry 4.
    At(1621 + 4) = 20; // EfxSend[4][0]
    // The FX1 bar of channel 17 is hidden and takes no drag.
    Console().SendBar_MouseDown(6, 16, 0.0f);
    Console().SendBar_MouseMove(6, 16, 30.0f);
    EXPECT_TRUE(FramesOf(1).empty());
    // FX5 by its track (member 16 + 32).
    Console().SendBar_MouseDown(10, 48, 0.0f);
    Console().SendBar_MouseMove(10, 48, 30.0f);
    Console().SendBar_MouseUp(10, 48);
    EXPECT_EQ(At(1621 + 4), 21);
    const auto frames = FramesOf(1);
    ASSERT_EQ(frames.size(), 1u);
    // The third argument is the shared slot 0, not channel index 16, and the fourth is the
    // effect's index.
    EXPECT_EQ(frames[0], Frame(1, {4, 21, 0, 4, 0, 0, 0, 0}));
    // The mixer's memory is read below, so the frame must have been handled first.
    WaitForAcks(1);
    // The mixer keeps this send by channel, four bytes each: 1877 + 64 + 0 = 1941.
    EXPECT_EQ(sim->MemoryAt(1877 + 16 * 4 + 0), 21);
    EXPECT_EQ(Column(16).bars[10].width, 21.0f * (240.0f / 131.0f));
    Close();
}

TEST_F(OverviewTest, SendBarOfALinkedPairSendsBothAndDrawsBothBars)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        Open(family);
        Link(1);
        const int aux = family == 1 ? 1773 : 885, stride = family == 1 ? 6 : 4;
        At(aux + 1 + stride * 2) = 70; // AUX2 of channel 3
        // The partner starts at a different level, so the 69 it ends with can only have come from
        // the copy.
        At(aux + 1 + stride * 3) = 10;
        Console().SendBar_MouseDown(1, 2, 200.0f);
        Console().SendBar_MouseMove(1, 2, 180.0f); // left: one code quieter
        EXPECT_EQ(At(aux + 1 + stride * 3), 69);
        const auto frames = FramesOf(1);
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(frames[0], Frame(1, {5, 69, 2, 1, 0, 0, 0, 0}));
        EXPECT_EQ(frames[1], Frame(1, {5, 69, 3, 1, 0, 0, 0, 0}));
        EXPECT_EQ(Column(3).bars[1], Column(2).bars[1]);
        EXPECT_EQ(Column(3).bars[1].toolTip, "-16");
        Close();
    }
}

// A level of 0 gives a bar of no width, so the drag takes hold of the track, member 7 + 16. Of the
// 140 moves right, 131 raise the level and send a frame; the last nine find it at the top and send
// nothing.
TEST_F(OverviewTest, SendBarRunsFromZeroToTheTopAndStops)
{
    Open(0);
    At(813 + 0 + 4 * 7) = 0; // FX1 of channel 8
    Console().SendBar_MouseDown(4, 7 + 16, 0.0f);
    for (int i = 1; i <= 140; ++i)
        Console().SendBar_MouseMove(4, 7 + 16, static_cast<float>(i));
    Console().SendBar_MouseUp(4, 7 + 16);
    EXPECT_EQ(At(813 + 4 * 7), 131);
    EXPECT_FLOAT_EQ(Column(7).bars[4].width, 580.0f);
    EXPECT_EQ(Column(7).bars[4].toolTip, "0");
    EXPECT_EQ(FramesOf(1).size(), 131u);
    Close();
}

TEST_F(OverviewTest, StripsMoveOnlyWhenTheyShowTheBarsBus)
{
    Open(0);
    // Buses count from 1 and bars from 0, so bus 2 is the bar with index 1.
    ctx.Connect.SelectedBus[kSlot] = 2; // the strips show AUX2
    strips16->InitFrmInputMix();
    const auto strip = [&](int ch) { return strips16->Console().Look(ch).levelText; };
    At(885 + 0 + 4 * 1) = 100; // AUX1 of channel 2: not shown
    At(885 + 1 + 4 * 1) = 100; // AUX2 of channel 2: shown
    // The strips are refreshed again so that the text kept below is that of level 100, not of the
    // level before it was written.
    strips16->InitFrmInputMix();
    const std::string shown = strip(1);
    Console().SendBar_MouseDown(0, 1, 0.0f);
    Console().SendBar_MouseMove(0, 1, 10.0f);
    EXPECT_EQ(strip(1), shown);
    Console().SendBar_MouseDown(1, 1, 0.0f);
    Console().SendBar_MouseMove(1, 1, 10.0f);
    EXPECT_EQ(At(885 + 1 + 4 * 1), 101);
    EXPECT_NE(strip(1), shown);
    EXPECT_EQ(strip(1), "-6");
    Close();
}

} // namespace
