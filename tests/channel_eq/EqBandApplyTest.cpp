// Applying a band: what is stored, shown and sent in the normal and the EQ Morph set, and the
// repeat on a linked partner.

#include "EqConsoleFixture.h"

using qz::channel_eq::EqBandLook;

// Text is limited to 20 to 20000 and rounded to a whole number, with halves going to the even
// neighbour: 100.5 becomes 100 and 101.5 becomes 102. Text that is no number, or none at all,
// keeps the stored 1234.
TEST_F(EqConsoleTest, FrequencyTextIsClampedRoundedStoredAndSent)
{
    struct Case {
        const char* text;
        int stored;
        const char* shown;
    };
    const Case cases[] = {{"15", 20, "20"},          {"20001", 20000, "20000"}, {"100.5", 100, "100"},
                          {"101.5", 102, "102"},     {"440", 440, "440"},       {"abc", 1234, "1234"},
                          {"", 1234, "1234"}};
    for (int family : {0, 1}) {
        for (const auto& c : cases) {
            Use(family);
            // The last channel of the family, where a wrong stride or base offset is most likely
            // to hit another field.
            const int ch = family == 1 ? 29 : 15;
            SetFrequency(ch, 2, 1234);
            Band(o.type, ch, 2) = 1;
            Band(o.q, ch, 2) = 20;
            Band(o.gain, ch, 2) = 30;
            Show(ch);
            console->TxtEqFreq_Apply(2, c.text);
            EXPECT_EQ(Frequency(ch, 2), c.stored) << family << " " << c.text;
            EXPECT_EQ(BandLook(2).frequency.text, c.shown) << c.text;
            // One command goes out even when the text was unusable and the frequency stayed as it
            // was.
            ASSERT_EQ(host.sent.size(), 1u) << c.text;
            // The command carries the whole band: normal set 0, channel, band, type, gain,
            // frequency high and low byte, Q. For 440 the two frequency bytes are 0x01 and 0xB8.
            EXPECT_EQ(host.sent[0], Cmd(10, {0, uint8_t(ch), 2, 1, 30, uint8_t(c.stored >> 8), uint8_t(c.stored & 0xFF), 20}))
                << c.text;
        }
    }
}

TEST_F(EqConsoleTest, BandEditsKeepTheBypassBitAndShowTheStoredCodes)
{
    Use(0);
    // The top bit of the gain byte is the band's bypass, the rest is the code. Here the band is
    // bypassed at 0 dB.
    Band(o.gain, 3, 1) = 24 | 0x80;
    Show(3);
    EXPECT_TRUE(BandLook(1).bypassed);
    EXPECT_FALSE(BandLook(1).gain.enabled);
    EXPECT_FALSE(BandLook(1).handle.visible);

    console->UDEqGain_Change(1, 30);
    // 0x80 | 30 = 0x9E: the new code replaces the old one and the bypass bit survives. Losing it
    // would switch the band on with a mere gain edit.
    EXPECT_EQ(Band(o.gain, 3, 1), 0x9E);
    ASSERT_FALSE(host.sent.empty());
    EXPECT_EQ(host.sent.back(), Cmd(10, {0, 3, 1, 0, 0x9E, 0x03, 0xE8, 7}));
    console->UDEqType_Change(1, 2);
    console->UDEqQ_Change(1, 197);
    EXPECT_EQ(Band(o.gain, 3, 1), 0x9E);
    EXPECT_EQ(host.sent.back(), Cmd(10, {0, 3, 1, 2, 0x9E, 0x03, 0xE8, 197}));
    // (30 - 24) / 2 = 3 dB; the bypass bit must not leak into the displayed number.
    EXPECT_EQ(BandLook(1).gain.text, "3");
    EXPECT_EQ(BandLook(1).type.text, "Lo-Shv");
    EXPECT_EQ(BandLook(1).q.text, "20");
    EXPECT_EQ(BandLook(1).frequency.text, "1000");
    // While the program sets controls, a change applies nothing.
    host.controlsBeingSet = true;
    console->UDEqGain_Change(1, 10);
    // Three edits were sent before the flag was raised, and the fourth adds nothing.
    EXPECT_EQ(host.sent.size(), 3u);
}

TEST_F(EqConsoleTest, EqOffDisablesEveryBandAndHidesEveryHandle)
{
    Use(0);
    // A set bit means the equaliser is off for that channel, so zero is the on state.
    SetBit(o.eqOffMask, 6, true);
    Band(o.gain, 6, 3) = 30 | 0x80;
    Show(6);
    // Edits a band while the equaliser is off. The redisplay that follows must not bring back
    // frames or handles.
    console->UDEqGain_Change(0, 40);
    EXPECT_FALSE(console->Look().eqOn);
    for (int b = 0; b < 4; ++b) {
        EXPECT_FALSE(BandLook(b).frameEnabled) << b;
        EXPECT_FALSE(BandLook(b).handle.visible) << b;
    }
    // The band switches still show each band's bit.
    EXPECT_FALSE(BandLook(0).bypassed);
    EXPECT_TRUE(BandLook(3).bypassed);
    ASSERT_FALSE(host.peqCells.empty());
    EXPECT_EQ(host.peqCells.back(), (CellPaint{0, 6, false}));
}

// In the EQ Morph set one control serves two bands. Codes below 24 (a cut) go to band 1, codes
// above it (a boost) to band 2, and the other band returns to 24. Code 34 with the bypass on gives
// 0x80 | 24 = 0x98 and 0x80 | 34 = 0xA2.
TEST_F(EqConsoleTest, MorphMiddleControlSplitsIntoBandsOneAndTwo)
{
    struct Case {
        int code;
        bool bypassed;
        uint8_t band1;
        uint8_t band2;
    };
    const Case cases[] = {{20, false, 20, 24}, {10, false, 10, 24}, {30, false, 24, 30},
                          {24, false, 24, 24}, {20, true, 0x80 | 20, 0x80 | 24}, {34, true, 0x80 | 24, 0x80 | 34}};
    for (int family : {0, 1}) {
        for (const auto& c : cases) {
            Use(family);
            const int ch = family == 1 ? 29 : 4;
            SetBit(o.morphMask, ch, true);
            // The bypass is set on band 1 alone. Band 2 starts without it and is still expected to
            // carry it after the split.
            Band(o.morphGain, ch, 1) = uint8_t(24 | (c.bypassed ? 0x80 : 0));
            Band(o.morphGain, ch, 2) = 36; // overwritten by the split
            Show(ch);
            console->UDEqGain_Change(1, c.code);
            EXPECT_EQ(Band(o.morphGain, ch, 1), c.band1) << c.code;
            EXPECT_EQ(Band(o.morphGain, ch, 2), c.band2) << c.code;
            ASSERT_EQ(host.sent.size(), 2u);
            // The leading 3 marks the EQ Morph set, where the normal set has 0. Type, frequency
            // and Q go out as zeros, since only the gain can be edited there.
            EXPECT_EQ(host.sent[0], Cmd(10, {3, uint8_t(ch), 1, 0, c.band1, 0, 0, 0}));
            EXPECT_EQ(host.sent[1], Cmd(10, {3, uint8_t(ch), 2, 0, c.band2, 0, 0, 0}));
            // The normal set is never touched by the morph set.
            EXPECT_EQ(Band(o.gain, ch, 1), 24);
            EXPECT_EQ(Frequency(ch, 1), 1000);
        }
    }
}

TEST_F(EqConsoleTest, MorphSetShowsTheFixedBandsAndTheMiddleControlOnly)
{
    Use(1);
    SetBit(o.morphMask, 3, true);
    // Band 1 at 0 dB and band 2 at +3 dB, so the middle control has to take its value from band 2.
    Band(o.morphGain, 3, 1) = 24;
    Band(o.morphGain, 3, 2) = 30;
    Show(3);
    EXPECT_TRUE(console->Look().morphOn);
    EXPECT_TRUE(console->Look().morphCover);
    EXPECT_FALSE(BandLook(2).handle.visible);
    const char* types[] = {"Lo-Shv", "Peak", "Peak", "Hi-Shv"};
    const char* freqs[] = {"150", "250", "", "4000"};
    // Index 2 is left out, as the middle control stands in for that band; its empty text in the
    // table above is never compared.
    for (int b : {0, 1, 3}) {
        EXPECT_EQ(BandLook(b).type.text, types[b]) << b;
        EXPECT_EQ(BandLook(b).frequency.text, freqs[b]) << b;
        EXPECT_FALSE(BandLook(b).type.enabled) << b;
        EXPECT_FALSE(BandLook(b).frequency.enabled) << b;
        EXPECT_FALSE(BandLook(b).q.enabled) << b;
        EXPECT_TRUE(BandLook(b).gain.enabled) << b;
        EXPECT_TRUE(BandLook(b).handle.visible) << b;
    }
    EXPECT_EQ(BandLook(0).q.text, "1");
    EXPECT_EQ(BandLook(1).q.text, "1.2");
    EXPECT_FALSE(BandLook(1).frequency.visible);
    EXPECT_FALSE(BandLook(1).q.visible);
    // The middle control shows the boost of band 2; its handle stands at 1 kHz.
    EXPECT_EQ(BandLook(1).gain.code, 30);
    EXPECT_EQ(BandLook(1).gain.text, "3");
    // The horizontal axis is logarithmic from 20 Hz: 1000 / 20 = 50, so the position is 2075 *
    // log10(50) - 60, about 3465.4.
    EXPECT_NEAR(BandLook(1).handle.left, 2075.0 * std::log10(50.0) - 60.0, 1e-9);
    // 50.75 units per dB, counted upwards from 1522.5: 3 dB gives 1522.5 - 152.25 - 60 = 1310.25.
    EXPECT_NEAR(BandLook(1).handle.top, 1522.5 - 50.75 * 3.0 - 60.0, 1e-9);
}

TEST_F(EqConsoleTest, NothingIsSentWhileBandsReloadOrSendingIsOff)
{
    Use(0);
    Show(2);
    // Sending is enabled here, so the reload flag alone has to hold the command back. The edit is
    // still stored and shown, 40 being (40 - 24) / 2 = 8 dB.
    console->EqSendEnabled = 1;
    console->EqBandsReloading = true;
    console->UDEqGain_Change(0, 40);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(Band(o.gain, 2, 0), 40);
    EXPECT_EQ(BandLook(0).gain.text, "8");
    // Sending off: the band is shown from the record as it is.
    console->EqBandsReloading = false;
    console->EqSendEnabled = 0;
    Band(o.gain, 2, 3) = 0x7F;
    console->LoadEqFilter(2, 3);
    EXPECT_TRUE(host.sent.empty());
    // The byte is unchanged to the bit: with sending off, loading a band displays it and does not
    // write a control's value back to the record.
    EXPECT_EQ(Band(o.gain, 2, 3), 0x7F);
}

TEST_F(EqConsoleTest, LinkedPartnerTakesTheBandButNotTheEqSwitch)
{
    for (int family : {0, 1}) {
        Use(family);
        // Pair 1 is channels 2 and 3. The edit is made on the second of them, so the copy has to
        // work towards the first as well.
        Link(1);
        SetBit(o.eqOffMask, 3, true);
        Band(o.type, 3, 2) = 1;
        Band(o.q, 3, 2) = 33;
        Band(o.gain, 3, 2) = 0x80 | 20;
        // 12345 is 0x3039, two different bytes, so swapped high and low halves would be noticed.
        SetFrequency(3, 2, 12345);
        Show(3);
        console->UDEqGain_Change(2, 40);
        for (int field : {o.type, o.freqHi, o.freqLo, o.q, o.gain})
            EXPECT_EQ(Band(field, 2, 2), Band(field, 3, 2)) << field;
        // Channel 3 has its equaliser off and channel 2 keeps its own switch, so the partner's
        // cell is painted as on below.
        EXPECT_FALSE(Bit(o.eqOffMask, 2));
        ASSERT_EQ(host.sent.size(), 2u);
        EXPECT_EQ(host.sent[0], Cmd(10, {0, 3, 2, 1, 0x80 | 40, 0x30, 0x39, 33}));
        EXPECT_EQ(host.sent[1], Cmd(10, {0, 2, 2, 1, 0x80 | 40, 0x30, 0x39, 33}));
        ASSERT_FALSE(host.peqCells.empty());
        EXPECT_EQ(host.peqCells.back(), (CellPaint{family, 2, true}));
        // The editor still shows channel 3.
        EXPECT_EQ(BandLook(2).gain.code, 40);
    }
}

TEST_F(EqConsoleTest, LinkedPartnerInTheMorphSetTakesTheMorphGainsOnly)
{
    Use(0);
    Link(2);
    SetBit(o.morphMask, 5, true);
    // A marker in the partner's normal set, which the copy of the EQ Morph gains must leave alone.
    Band(o.gain, 4, 1) = 11;
    Show(5);
    console->UDEqGain_Change(1, 30);
    EXPECT_EQ(Band(o.morphGain, 4, 1), 24);
    EXPECT_EQ(Band(o.morphGain, 4, 2), 30);
    EXPECT_EQ(Band(o.gain, 4, 1), 11);
    // The partner receives the gains but is not itself switched to the EQ Morph set.
    EXPECT_FALSE(Bit(o.morphMask, 4));
    // Order matters: both bands of the edited channel go first, then both bands of the partner. 30
    // is a boost, so band 1 gets 24 and band 2 gets 30.
    const std::vector<SentCommand> expected{Cmd(10, {3, 5, 1, 0, 24}), Cmd(10, {3, 5, 2, 0, 30}),
                                            Cmd(10, {3, 4, 1, 0, 24}), Cmd(10, {3, 4, 2, 0, 30})};
    EXPECT_EQ(host.sent, expected);
}

TEST_F(EqConsoleTest, LostLinkStopsTheMorphBandTwoCommandOnly)
{
    Use(0);
    Link(0);
    SetBit(o.morphMask, 0, true);
    Show(0);
    // Makes the first send fail. The host still records the attempt, so it appears in the list of
    // sent commands.
    host.sendResults = {-1};
    console->UDEqGain_Change(1, 18);
    // Band 1 failed: no band 2 for the channel; the partner still follows (value edit).
    const std::vector<SentCommand> expected{Cmd(10, {3, 0, 1, 0, 18}), Cmd(10, {3, 1, 1, 0, 18}),
                                            Cmd(10, {3, 1, 2, 0, 24})};
    EXPECT_EQ(host.sent, expected);
    // The partner's record is updated although the edited channel's first command failed.
    EXPECT_EQ(Band(o.morphGain, 1, 1), 18);
}

TEST_F(EqConsoleTest, UnlinkedPairSendsOneCommand)
{
    Use(1);
    // Links channels 6 and 7, while the edit is on channel 5. A link elsewhere must not make its
    // neighbour follow, so channel 4 keeps its initial Q of 7.
    Link(3);
    Show(5);
    console->UDEqQ_Change(0, 50);
    EXPECT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(Band(o.q, 4, 0), 7);
}
