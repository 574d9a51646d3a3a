// The input high-pass: switch, frequency field, handle, overview cell and partner.

#include "EqConsoleFixture.h"

TEST_F(EqConsoleTest, HighPassOnAndOff)
{
    for (int family : {0, 1}) {
        Use(family);
        Show(4);
        console->ImageBypHpIn_Click();
        EXPECT_TRUE(Bit(o.hpMask, 4));
        // The frequency travels with the switch, both on and off, as high byte and low byte, so
        // one command carries the channel's whole high-pass state.
        EXPECT_EQ(host.sent, (std::vector<SentCommand>{Cmd(14, {0, 4, 1, 0, 80})}));
        // This refers to the console's own look, so the checks after the second click read the new
        // state.
        const auto& look = console->Look();
        EXPECT_TRUE(look.highPassOn);
        EXPECT_TRUE(look.highPass.enabled);
        EXPECT_TRUE(look.highPassHandle.visible);
        // 80 Hz lies log10(80 / 20) / 3 = 0.2007 of the way along 6225 twips, at 1249.27, less 60
        // for half the handle.
        EXPECT_NEAR(look.highPassHandle.left, 1189.27, 5e-3);
        EXPECT_EQ(look.highPassHandle.top, 1522.5 - 60.0); // centred on the 0-dB line
        ASSERT_FALSE(host.hpCells.empty());
        EXPECT_EQ(host.hpCells.back(), (CellPaint{family, 4, true}));
        // The slope is of second order: 10 * log10(1 + (80 / 20)^4) is about 24.1 dB.
        EXPECT_NEAR(console->Graph().InHpCurve(4)[0], -24.0995, 1e-3); // 20 Hz, two octaves below

        host.ClearRecords();
        console->ImageBypHpIn_Click();
        EXPECT_EQ(host.sent, (std::vector<SentCommand>{Cmd(14, {0, 4, 0, 0, 80})}));
        EXPECT_FALSE(look.highPass.enabled);
        EXPECT_FALSE(look.highPassHandle.visible);
        ASSERT_FALSE(host.hpCells.empty());
        EXPECT_EQ(host.hpCells.back(), (CellPaint{family, 4, false}));
        EXPECT_EQ(console->Graph().InHpCurve(4)[0], 0.0);
    }
}

TEST_F(EqConsoleTest, HighPassFieldIsClampedAndStored)
{
    struct Case {
        const char* text;
        int stored;
        const char* shown;
    };
    // A text that is no number leaves the 80 that Use wrote, yet the value in force is still sent.
    const Case cases[] = {{"25000", 20000, "20000"}, {"5", 20, "20"}, {"120", 120, "120"}, {"x1", 80, "80"}};
    for (const auto& c : cases) {
        Use(1);
        SetBit(o.hpMask, 29, true);
        Show(29);
        console->TxtHpF_Apply(c.text);
        EXPECT_EQ(HighPass(29), c.stored) << c.text;
        EXPECT_EQ(console->Look().highPass.text, c.shown) << c.text;
        ASSERT_FALSE(host.sent.empty());
        EXPECT_EQ(host.sent.back(), Cmd(14, {0, 29, 1, uint8_t(c.stored >> 8), uint8_t(c.stored & 0xFF)})) << c.text;
    }
}

TEST_F(EqConsoleTest, HighPassRepeatsOnThePartner)
{
    Use(0);
    // Pair 3 is channels 6 and 7, so here the odd channel is edited and its partner is the one
    // below. The partner's switch is off beforehand and takes the channel's state along with its
    // frequency.
    Link(3);
    SetBit(o.hpMask, 7, true);
    Show(7);
    console->TxtHpF_Apply("150");
    EXPECT_EQ(HighPass(6), 150);
    EXPECT_TRUE(Bit(o.hpMask, 6));
    EXPECT_EQ(host.sent, (std::vector<SentCommand>{Cmd(14, {0, 7, 1, 0, 150}), Cmd(14, {0, 6, 1, 0, 150})}));
    ASSERT_FALSE(host.hpCells.empty());
    EXPECT_EQ(host.hpCells.back(), (CellPaint{0, 6, true}));
    EXPECT_EQ(console->Look().highPass.text, "150");
}

TEST_F(EqConsoleTest, OverviewHighPassCellOfAnotherChannel)
{
    Use(0);
    SetHighPass(5, 333);
    SetHighPass(2, 90);
    SetBit(o.hpMask, 2, true);
    Show(2);
    console->UpgradeImageBypHpIn(5);
    // 333 is 1 * 256 + 77. The click sends channel 5's own frequency, not the 90 in the editor's
    // field.
    EXPECT_EQ(host.sent, (std::vector<SentCommand>{Cmd(14, {0, 5, 1, 1, 77})}));
    EXPECT_EQ(HighPass(5), 333);
    EXPECT_EQ(console->Look().highPass.text, "90");
    EXPECT_EQ(console->Graph().DrawnChannel(), 2);
}

TEST_F(EqConsoleTest, OverviewHighPassCellOfTheShownChannelsPartner)
{
    Use(0);
    Link(2);
    SetHighPass(5, 333);
    SetHighPass(4, 90);
    Show(4);
    console->UpgradeImageBypHpIn(5);
    EXPECT_EQ(host.sent, (std::vector<SentCommand>{Cmd(14, {0, 5, 1, 1, 77}), Cmd(14, {0, 4, 1, 1, 77})}));
    // The clicked channel is the source: its 333 replaces the 90 of channel 4, which is on show,
    // so the editor's field and curve have to follow.
    EXPECT_EQ(HighPass(4), 333);
    EXPECT_TRUE(console->Look().highPassOn);
    EXPECT_EQ(console->Look().highPass.text, "333");
    EXPECT_NEAR(console->Graph().InHpCurve(4)[0], -48.8573, 1e-3);
}

TEST_F(EqConsoleTest, ReceivedHighPassOutOfRangeIsShownClampedAndKeptInTheRecord)
{
    Use(1);
    SetHighPass(3, 30000);
    SetBit(o.hpMask, 3, true);
    Show(3);
    console->LoadInHPExternal(3);
    EXPECT_EQ(console->Look().highPass.text, "20000");
    EXPECT_EQ(HighPass(3), 30000);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_NEAR(console->Look().highPassHandle.left, 6225.0 - 60.0, 1e-6);
}
