// The EQ Morph, EQ Enable and band bypass switches, and the reported EQ flat.

#include "EqConsoleFixture.h"

TEST_F(EqConsoleTest, MorphChangeOverSendsOneCommandAndKeepsEveryGain)
{
    Use(0);
    Link(3);
    Band(o.morphGain, 6, 1) = 20;
    Band(o.morphGain, 6, 2) = 30;
    Band(o.morphGain, 7, 1) = 24;
    Band(o.morphGain, 7, 2) = 34;
    Band(o.gain, 6, 0) = 40;
    Show(6);
    const std::vector<uint8_t> before(Rec().begin(), Rec().end());

    console->LabelCheckEqMorph_Click();
    EXPECT_TRUE(Bit(o.morphMask, 6));
    EXPECT_TRUE(Bit(o.morphMask, 7));
    // One command for each channel carries the new state; no gain goes with it, since each set
    // keeps its own gains in the record.
    const std::vector<SentCommand> on{Cmd(35, {1, 6}), Cmd(35, {1, 7})};
    EXPECT_EQ(host.sent, on);
    EXPECT_TRUE(console->Look().morphOn);
    EXPECT_TRUE(console->Look().morphCover);
    // The cut of 20 in band one comes before the boost of 30 in band two.
    EXPECT_EQ(BandLook(1).gain.code, 20);
    // The morph set has a first-band gain of its own, so the 40 of the normal set drops from view
    // here and returns at the second click.
    EXPECT_EQ(BandLook(0).gain.code, 24);

    host.ClearRecords();
    console->LabelCheckEqMorph_Click();
    const std::vector<SentCommand> off{Cmd(35, {0, 6}), Cmd(35, {0, 7})};
    EXPECT_EQ(host.sent, off);
    EXPECT_FALSE(console->Look().morphCover);
    EXPECT_TRUE(BandLook(1).frequency.visible);
    EXPECT_TRUE(BandLook(2).handle.visible);
    EXPECT_EQ(BandLook(0).gain.code, 40);
    // Only the two switch bits went back and forth: every gain is as it was.
    EXPECT_EQ(std::vector<uint8_t>(Rec().begin(), Rec().end()), before);
}

// The partner takes the channel's new state, whatever its own was: a partner already on stays
// on when the channel comes on, one already off stays off when the channel goes off.
TEST_F(EqConsoleTest, MorphCopiesTheChannelsStateOntoThePartner)
{
    const struct {
        int family;
        int channel;
        bool channelOn;
        bool partnerOn;
    } cases[] = {{0, 4, false, true}, {0, 5, true, false}, {1, 28, false, true}, {1, 29, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "family " << c.family << " channel " << c.channel);
        Use(c.family);
        Link(c.channel / 2);
        // Partners differ in the lowest bit only: 4 and 5, 28 and 29.
        const int partner = c.channel ^ 1;
        // Both bits are written for each case, because Use leaves the masks of the case before in
        // place.
        SetBit(o.morphMask, c.channel, c.channelOn);
        SetBit(o.morphMask, partner, c.partnerOn);
        Show(c.channel);
        console->LabelCheckEqMorph_Click();
        const bool on = !c.channelOn;
        EXPECT_EQ(Bit(o.morphMask, c.channel), on);
        EXPECT_EQ(Bit(o.morphMask, partner), on);
        EXPECT_EQ(host.sent, (std::vector<SentCommand>{Cmd(35, {uint8_t(on), uint8_t(c.channel)}),
                                                       Cmd(35, {uint8_t(on), uint8_t(partner)})}));
    }
}

TEST_F(EqConsoleTest, MorphOfTheLastChannelOfThe28ChannelFamily)
{
    Use(1);
    Show(29);
    At(596) = 0x80; // the top bit, which the mask reading drops, is kept
    console->LabelCheckEqMorph_Click();
    // Channel 29 is bit 29 of a mask stored high byte first, so it is bit 5 of the first byte:
    // 0x80 | 0x20 = 0xA0.
    EXPECT_EQ(At(596), 0xA0);
    EXPECT_EQ(host.sent, (std::vector<SentCommand>{Cmd(35, {1, 0x1D})}));
}

TEST_F(EqConsoleTest, MorphAfterALostLinkLeavesThePartner)
{
    Use(1);
    Link(2);
    Show(4);
    // The first send fails. The channel's own bit still changes, while the partner is neither
    // changed nor sent to; the failed attempt is the one entry in sent.
    host.sendResults = {-1};
    console->LabelCheckEqMorph_Click();
    EXPECT_TRUE(Bit(o.morphMask, 4));
    EXPECT_FALSE(Bit(o.morphMask, 5));
    EXPECT_EQ(host.sent.size(), 1u);
}

TEST_F(EqConsoleTest, ReportedMorphIsShownWithoutSending)
{
    Use(0);
    Link(1);
    Band(o.morphGain, 2, 1) = 10;
    Band(o.morphGain, 2, 2) = 24;
    Show(2);
    SetBit(o.morphMask, 2, true);
    const std::vector<uint8_t> before(Rec().begin(), Rec().end());
    // The bit is already in the record, so the console only has to show it. Repeating it on the
    // linked partner would change a channel for which nothing was reported.
    console->LabelCheckEqMorphExternal();
    EXPECT_TRUE(host.sent.empty());
    EXPECT_TRUE(console->Look().morphOn);
    EXPECT_EQ(BandLook(1).gain.code, 10);
    EXPECT_FALSE(Bit(o.morphMask, 3));
    EXPECT_EQ(std::vector<uint8_t>(Rec().begin(), Rec().end()), before);
}

TEST_F(EqConsoleTest, EqEnableSendsItsStateAndRepeatsOnThePartner)
{
    for (int family : {0, 1}) {
        Use(family);
        Link(4);
        Show(9);
        // Copies the band bytes of both channels, so the switch can be seen to leave the bands
        // alone.
        const auto bandBytes = [&] {
            std::vector<uint8_t> v;
            for (int field : {o.type, o.freqHi, o.freqLo, o.q, o.gain, o.morphGain})
                for (int c : {8, 9})
                    for (int b = 0; b < 4; ++b)
                        v.push_back(Band(field, c, b));
            return v;
        };
        const auto bands = bandBytes();
        console->LabelCheckEqByp_Click();
        EXPECT_TRUE(Bit(o.eqOffMask, 9));
        EXPECT_TRUE(Bit(o.eqOffMask, 8));
        // The last byte is 1 for off, matching the mask, whereas the overview cell takes the
        // opposite sense and is painted false.
        EXPECT_EQ(host.sent, (std::vector<SentCommand>{Cmd(8, {0, 9, 1}), Cmd(8, {0, 8, 1})}));
        EXPECT_FALSE(console->Look().eqOn);
        for (int b = 0; b < 4; ++b)
            EXPECT_FALSE(BandLook(b).handle.visible);
        EXPECT_EQ(host.peqCells, (std::vector<CellPaint>{{family, 9, false}, {family, 8, false}}));
        EXPECT_EQ(bandBytes(), bands);

        host.ClearRecords();
        console->LabelCheckEqByp_Click();
        EXPECT_EQ(host.sent, (std::vector<SentCommand>{Cmd(8, {0, 9, 0}), Cmd(8, {0, 8, 0})}));
        EXPECT_TRUE(console->Look().eqOn);
        EXPECT_EQ(bandBytes(), bands);
    }
}

TEST_F(EqConsoleTest, OverviewEqCellOfAnotherChannelLeavesTheEditor)
{
    Use(0);
    Band(o.gain, 2, 0) = 44;
    Show(2);
    // A bypassed band with a gain in it, so that losing either bit 7 or the code during the switch
    // would show.
    Band(o.gain, 5, 0) = 0x80 | 3;
    const auto look = console->Look().bands;
    const auto redraws = console->Graph().Redraws();
    console->UpdateCheckEqByp(5);
    EXPECT_TRUE(Bit(o.eqOffMask, 5));
    EXPECT_EQ(Band(o.gain, 5, 0), 0x80 | 3);
    EXPECT_EQ(host.sent, (std::vector<SentCommand>{Cmd(8, {0, 5, 1})}));
    EXPECT_EQ(host.peqCells, (std::vector<CellPaint>{{0, 5, false}}));
    EXPECT_TRUE(console->Look().eqOn);
    EXPECT_EQ(console->Look().bands[0].gain.code, look[0].gain.code);
    // The redraw count shows that the graph was not painted again at all, which an unchanged
    // picture would not reveal.
    EXPECT_EQ(console->Graph().Redraws(), redraws);
    EXPECT_EQ(console->Graph().DrawnChannel(), 2);
}

TEST_F(EqConsoleTest, OverviewEqCellOfThePartnerOfTheShownChannelRepaintsTheEditor)
{
    Use(1);
    Link(2);
    Show(4);
    // Channel 4 is on show and changes only as the partner, so the editor has to be repainted
    // although the click was on channel 5.
    console->UpdateCheckEqByp(5);
    EXPECT_EQ(host.sent, (std::vector<SentCommand>{Cmd(8, {0, 5, 1}), Cmd(8, {0, 4, 1})}));
    EXPECT_FALSE(console->Look().eqOn);
    EXPECT_EQ(console->Graph().DrawnChannel(), 4);
}

TEST_F(EqConsoleTest, BandBypassTogglesBitSevenOfTheShownSet)
{
    Use(0);
    Link(5);
    Band(o.gain, 11, 2) = 30;
    Show(11);
    console->ImageCheckEqSByp_Click(2);
    // 30 | 0x80 = 0x9E: the gain stays in the low seven bits, so the second click gives back 30.
    EXPECT_EQ(Band(o.gain, 11, 2), 0x9E);
    EXPECT_EQ(Band(o.gain, 10, 2), 0x9E);
    EXPECT_TRUE(BandLook(2).bypassed);
    EXPECT_FALSE(BandLook(2).handle.visible);
    // The whole band is sent: channel, band, type, gain with its bypass bit, 3 * 256 + 0xE8 = 1000
    // Hz and Q code 7.
    EXPECT_EQ(host.sent, (std::vector<SentCommand>{Cmd(10, {0, 11, 2, 0, 0x9E, 3, 0xE8, 7}),
                                                   Cmd(10, {0, 10, 2, 0, 0x9E, 3, 0xE8, 7})}));
    host.ClearRecords();
    console->ImageCheckEqSByp_Click(2);
    EXPECT_EQ(Band(o.gain, 11, 2), 30);
    EXPECT_EQ(host.sent.front(), Cmd(10, {0, 11, 2, 0, 30, 3, 0xE8, 7}));

    // In the morph set the middle band's bit goes to both middle gains.
    SetBit(o.morphMask, 11, true);
    Band(o.morphGain, 11, 1) = 18;
    Show(11);
    console->ImageCheckEqSByp_Click(1);
    // One control stands for two gains, so both get the bit and each keeps its own code.
    EXPECT_EQ(Band(o.morphGain, 11, 1), 0x80 | 18);
    EXPECT_EQ(Band(o.morphGain, 11, 2), 0x80 | 24);
    EXPECT_TRUE(BandLook(1).bypassed);
    // Unlike in the normal set, the handle stays visible while the band is bypassed.
    EXPECT_TRUE(BandLook(1).handle.visible);
}

TEST_F(EqConsoleTest, ReportedEqFlatShowsZeroDecibelsAndSendsNothing)
{
    Use(0);
    host.image.InputParShown[0] = true;
    Band(o.gain, 7, 0) = 36;
    Band(o.gain, 7, 3) = 0x80 | 10;
    Show(7);
    // The received side has flattened the record, keeping the bypass bits.
    for (int b = 0; b < 4; ++b)
        Band(o.gain, 7, b) = uint8_t((Band(o.gain, 7, b) & 0x80) | 24);
    EXPECT_TRUE(console->EqFlatShows(7, false));
    EXPECT_FALSE(console->EqFlatShows(7, true));
    EXPECT_FALSE(console->EqFlatShows(6, false));
    console->EqFlatfromExternal();
    EXPECT_TRUE(host.sent.empty());
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(BandLook(b).gain.text, "0") << b;
    EXPECT_EQ(Band(o.gain, 7, 3), 0x80 | 24);
    EXPECT_TRUE(BandLook(3).bypassed);
    // With the high-pass off and the bands at 0 dB, nothing is left to bend the sum; the tolerance
    // covers rounding only.
    for (double v : console->Graph().InSumCurve(7))
        ASSERT_NEAR(v, 0.0, 1e-12);
}
