// The editor's fills show the record as it is: nothing is stored or sent, values out of range
// are shown clamped, and the EQ Morph set's middle control follows its rule.

#include "EqConsoleFixture.h"

// The odd bytes are planted before the snapshot, then each kind of load runs and the whole record
// is compared, so a load that wrote a clamped value back would be caught even in a channel that is
// not on show.
TEST_F(EqConsoleTest, FillsNeitherWriteTheRecordNorSend)
{
    for (int family : {0, 1}) {
        Use(family);
        // Values the program never writes itself.
        Band(o.type, 2, 0) = 5;
        Band(o.gain, 2, 0) = 0x7F;
        Band(o.q, 2, 0) = 250;
        SetFrequency(2, 0, 65535);
        SetFrequency(2, 1, 3);
        SetHighPass(2, 30000);
        SetBit(o.hpMask, 2, true);
        SetBit(o.morphMask, 3, true);
        Band(o.morphGain, 3, 1) = 20;
        Band(o.morphGain, 3, 2) = 30;
        At(o.morphMask) |= 0x80; // a top bit no mask reading sees
        const std::vector<uint8_t> before(Rec().begin(), Rec().end());
        for (int c = 0; c < o.channels; ++c) {
            host.selectedInput[0] = c;
            console->LoadChannelOfWalk(c);
        }
        for (int c : {2, 3}) {
            host.selectedInput[0] = c;
            console->LoadShownChannel(c);
            console->LoadCopiedChannel(c);
            console->LabelCheckEqMorphExternal();
            console->LoadInHPExternal(c);
        }
        EXPECT_TRUE(host.sent.empty());
        EXPECT_EQ(std::vector<uint8_t>(Rec().begin(), Rec().end()), before) << family;
    }
}

TEST_F(EqConsoleTest, OutOfRangeBytesAreShownClamped)
{
    Use(0);
    Band(o.type, 2, 0) = 5;
    // 0x7F leaves bit 7, the bypass flag, clear, so this is a plain gain of 127, above the top
    // code of 48, and shows as +12 dB.
    Band(o.gain, 2, 0) = 0x7F;
    // Code 250 would be a Q of 0.3 + 25.0 = 25.3, above the 20 that is shown as the limit.
    Band(o.q, 2, 0) = 250;
    SetFrequency(2, 0, 65535);
    SetFrequency(2, 1, 3);
    Show(2);
    EXPECT_EQ(BandLook(0).type.code, 2);
    EXPECT_EQ(BandLook(0).type.text, "Lo-Shv");
    EXPECT_EQ(BandLook(0).gain.text, "12");
    EXPECT_EQ(BandLook(0).q.text, "20");
    EXPECT_EQ(BandLook(0).frequency.text, "20000");
    EXPECT_EQ(BandLook(1).frequency.text, "20");
    // A type the graph does not know is drawn flat.
    for (double v : console->Graph().InEqBandCurve(2, 0))
        ASSERT_EQ(v, 0.0);
}

// One control stands for two stored gains. Band one is shown when it is below 24, otherwise band
// two when it is above 24, otherwise 24: the pair 20 and 30 shows 20, the pair 24 and 20 shows 24.
// Bit 7 is dropped before the comparison, so 0x80 | 20 still counts as a cut.
TEST_F(EqConsoleTest, MiddleControlShowsACutOfBandOneElseABoostOfBandTwo)
{
    struct Case {
        uint8_t g1;
        uint8_t g2;
        int shown;
    };
    const Case cases[] = {{18, 24, 18}, {24, 30, 30}, {24, 20, 24}, {10, 24, 10},
                          {24, 34, 34}, {20, 30, 20}, {0x80 | 20, 24, 20}, {24, 0x80 | 40, 40}};
    for (const auto& c : cases) {
        Use(1);
        SetBit(o.morphMask, 12, true);
        Band(o.morphGain, 12, 1) = c.g1;
        Band(o.morphGain, 12, 2) = c.g2;
        Show(12);
        EXPECT_EQ(BandLook(1).gain.code, c.shown) << int(c.g1) << "/" << int(c.g2);
        EXPECT_EQ(Band(o.morphGain, 12, 1), c.g1);
        EXPECT_EQ(Band(o.morphGain, 12, 2), c.g2);
    }
}

TEST_F(EqConsoleTest, CoverFollowsTheShownChannelsMorphBit)
{
    Use(0);
    SetBit(o.morphMask, 1, true);
    Show(0);
    EXPECT_FALSE(console->Look().morphCover);
    EXPECT_TRUE(BandLook(2).handle.visible);
    Show(1);
    EXPECT_TRUE(console->Look().morphCover);
    EXPECT_TRUE(console->Look().morphOn);
    EXPECT_FALSE(BandLook(2).handle.visible);
    // Going back to a channel without the bit must bring back what the cover hid, not only remove
    // the cover.
    Show(0);
    EXPECT_FALSE(console->Look().morphCover);
    EXPECT_FALSE(console->Look().morphOn);
    EXPECT_TRUE(BandLook(1).frequency.visible);
    EXPECT_TRUE(BandLook(2).handle.visible);
}

TEST_F(EqConsoleTest, CopiedChannelNotOnShowGetsItsCellsAndCurvesOnly)
{
    Use(0);
    Show(4);
    Band(o.gain, 5, 0) = 40;
    SetBit(o.eqOffMask, 5, true);
    SetBit(o.hpMask, 5, true);
    // A copy, since a reference would follow the console and the comparison below would then hold
    // whatever happened.
    const auto look = console->Look().bands[0];
    console->LoadCopiedChannel(5);
    // A set EQ-off bit gives a cell painted false, while a set high-pass bit gives one painted
    // true.
    EXPECT_EQ(host.peqCells, (std::vector<CellPaint>{{0, 5, false}}));
    EXPECT_EQ(host.hpCells, (std::vector<CellPaint>{{0, 5, true}}));
    EXPECT_EQ(console->Look().bands[0].gain.code, look.gain.code);
    EXPECT_TRUE(console->Look().eqOn);
    EXPECT_EQ(console->Graph().DrawnChannel(), 4);
    // Its curves are the copied ones: EQ off, the 80 Hz high-pass alone.
    EXPECT_NEAR(console->Graph().InSumCurve(5)[0], -24.0995, 1e-3);
    // The band's own curve is kept although the EQ is off: code 40 is (40 - 24) / 2 = 8 dB at the
    // centre.
    EXPECT_NEAR(console->Graph().InEqBandCurve(5, 0)[780], 8.0, 1e-6); // 1 kHz
}
