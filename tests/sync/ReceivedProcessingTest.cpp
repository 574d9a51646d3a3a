// Codes 4 to 14, 18 to 21, 25, 31 to 44: record bytes, texts and the repaints each page allows.

#include "sync/SyncFixture.h"

namespace qz::sync::test {

namespace {

using Calls = std::vector<std::string>;

TEST_F(SyncFixture, DelayIsStoredAsReceivedAndShownInMilliseconds)
{
    SelectFamily(0);
    Host.Input[0] = 2;
    Host.Image().InputParShown[0] = true;
    Receive("F0 16 02 05 00 02 00 0F 13 00 00 00 F7");
    EXPECT_EQ(Record16()[186 + 2], 0);
    EXPECT_EQ(Record16()[202 + 2], 15);
    EXPECT_EQ(Record16()[218 + 2], 19);
    EXPECT_EQ(Host.Calls, (Calls{"EditorDelay(0,319) *", "OverviewDelayCell(0,2,15.95 ms)"}));
    EXPECT_FALSE(Host.Controls);

    // Another channel: only its overview cell.
    Host.Calls.clear();
    Receive("F0 16 02 05 00 03 00 00 03 00 00 00 F7");
    EXPECT_EQ(Host.Calls, Calls{"OverviewDelayCell(0,3,0.15 ms)"});

    // Main and aux delays only on their shown pages.
    Host.Calls.clear();
    SelectFamily(1);
    // With the main page not shown the byte is stored without a repaint. The same frame is
    // repeated once the page is up, and then gives 150 * 20 = 3000 steps.
    Receive("F0 16 02 05 01 00 00 96 00 00 00 00 F7");
    EXPECT_EQ(Record28()[2219], 150);
    Host.Master[0] = true;
    Host.AuxPage[0] = true;
    Host.Aux[0] = 4;
    Receive("F0 16 02 05 01 00 00 96 00 00 00 00 F7");
    // Aux 5 is stored although the page shows aux 4, so just the following frame for aux 4
    // produces a repaint, with 1 * 20 = 20 steps.
    Receive("F0 16 02 05 02 05 00 01 00 00 00 00 F7");
    Receive("F0 16 02 05 02 04 00 01 00 00 00 00 F7");
    EXPECT_EQ(Record28()[2640 + 5], 1);
    EXPECT_EQ(Host.Calls, (Calls{"OutputDelay(0,3000) *", "OutputDelay(1,20) *"}));
}

TEST_F(SyncFixture, PolarityOfInputsMainAndAux)
{
    SelectFamily(0);
    // For the main bus the value 2 addresses both sides at once, which sets bits 0 and 1 and gives
    // 3.
    Params.RC_PhaseMain(2);
    EXPECT_EQ(Record16()[1029], 3);
    Params.RC_PhaseIn(9, 2);  // any value but 1 clears
    EXPECT_EQ(Record16()[132], 0);
    // Input 9 lies in the mask byte for channels 8 to 15, at bit 9 - 8 = 1, hence 0x02. Aux 3
    // further down is bit 3 of its own byte, hence 0x08.
    Params.RC_PhaseIn(9, 1);
    EXPECT_EQ(Record16()[132], 0x02);
    Params.RC_PhaseAux(3, 1);
    EXPECT_EQ(Record16()[1161], 0x08);
    // The strip's polarity mark follows whichever channel the editor shows.
    EXPECT_EQ(Host.Calls, (Calls{"StripPhaseMark(0,9,0)", "StripPhaseMark(0,9,1)"}));
    Host.Calls.clear();
    Host.Input[0] = 9;
    Host.Image().InputParShown[0] = true;
    Params.RC_PhaseIn(9, 0);
    EXPECT_EQ(Host.Calls, (Calls{"LoadInPhase(0,0,9)", "StripPhaseMark(0,9,0)"}));
}

// The channel is the byte after the target position, so the 7 in that position has no effect on
// where the values land. Bit 7 of 0x84 means off: the record keeps the whole byte, the editor gets
// 0x84 & 0x7F = 4, and the overview cell gets 0.
TEST_F(SyncFixture, GateStoresTheOffBitAndShowsTheThresholdWithoutIt)
{
    SelectFamily(0);
    Host.Input[0] = 1;
    Host.Image().InputParShown[0] = true;
    Receive("F0 16 02 06 07 01 84 05 06 04 00 00 F7");
    EXPECT_EQ(Record16()[234 + 1], 0x84);
    EXPECT_EQ(Record16()[250 + 1], 5);
    EXPECT_EQ(Record16()[266 + 1], 6);
    EXPECT_EQ(Record16()[282 + 1], 4);
    EXPECT_EQ(Host.Calls, (Calls{"EditorGate(0,1,4,5,6,4) *", "OverviewOnOffCell(0,1,1,0)"}));
}

// The record blocks are 32 channels apart and do not follow the order of the frame: 0x0A goes to
// the block at 1568 and 0x0B to the one at 1536. Distinct values in neighbouring bytes make a swap
// of the two show up. Bit 7 of 0x83 turns the overview cell off.
TEST_F(SyncFixture, CompressorTargetsAndTheOverviewCell)
{
    SelectFamily(1);
    Receive("F0 16 02 07 00 1D 83 32 0A 0B 96 00 F7");
    EXPECT_EQ(Record28()[1472 + 29], 0x83);
    EXPECT_EQ(Record28()[1504 + 29], 0x32);
    EXPECT_EQ(Record28()[1568 + 29], 10);
    EXPECT_EQ(Record28()[1536 + 29], 11);
    EXPECT_EQ(Record28()[1440 + 29], 150);
    EXPECT_EQ(Host.Calls, Calls{"OverviewOnOffCell(1,2,29,0)"});

    // Channels 30 and 31 of the larger family have record bytes but no overview column.
    Host.Calls.clear();
    Receive("F0 16 02 07 00 1F 03 32 0A 0B 96 00 F7");
    EXPECT_EQ(Record28()[1472 + 31], 3);
    EXPECT_TRUE(Host.Calls.empty());

    Host.Master[0] = true;
    // The main bus has a single compressor, so the 9 in the channel position does not shift the
    // offsets 2213 and 2214.
    Receive("F0 16 02 07 01 09 02 32 0A 0B 01 00 F7");
    EXPECT_EQ(Record28()[2214], 2);
    EXPECT_EQ(Record28()[2213], 1);
    EXPECT_EQ(Host.Calls, Calls{"OutputCompressor(0,2,50,10,11,1) *"});

    Host.Calls.clear();
    // A copy is needed because Record28() gives access to the live bytes; comparing it with itself
    // would hide a change. The two frames name a target without a compressor and an aux past the
    // last one, 5.
    const std::vector<uint8_t> before(Record28().begin(), Record28().end());
    Receive("F0 16 02 07 03 01 02 32 0A 0B 01 00 F7");
    Receive("F0 16 02 07 02 06 02 32 0A 0B 01 00 F7");  // aux 6 does not exist
    EXPECT_TRUE(std::equal(before.begin(), before.end(), Record28().begin()));
    EXPECT_TRUE(Host.Calls.empty());
}

// Value 2 switches both sides of the main bus, so the byte becomes 3. The output page and the open
// equaliser editor are each redrawn, first the filter of band 0 and then the curve. EqSend must be
// 0 so that the redraw does not send the received change back.
TEST_F(SyncFixture, EqSwitchRedrawsThroughBand0WithSendingOff)
{
    SelectFamily(0);
    Host.Master[0] = true;
    Host.EditOutOpen = true;
    Receive("F0 16 02 08 01 00 02 00 00 00 00 00 F7");
    EXPECT_EQ(Record16()[1035], 3);
    EXPECT_EQ(Host.EqSend, 0);
    EXPECT_EQ(Host.Calls, (Calls{"OutputLoadEqFilter(0,0,0)", "OutputGraficaFiltro(0,0)", "EqEditorLoadEqFilter(0,0,0)",
                                 "EqEditorGraficaFiltro(0,0)"}));

    Host.Calls.clear();
    Host.Efx[0] = true;
    // The repaint argument is the first band of the effect's four: effect 1 starts at 1 * 4 = 4
    // and effect 0 at 0. The mask takes bit 1, hence 0x02.
    Params.RC_EqOnOffEfx(1, 1);
    EXPECT_EQ(Record16()[1511], 0x02);
    Params.RC_EqOnOffEfx(0, 1);
    Params.RC_EqOnOffEfx(3, 1);  // the room has no EQ
    EXPECT_EQ(Host.Calls, (Calls{"LoadEfxEqFilter(4)", "LoadEfxEqFilter(0)"}));

    // The larger family: FX6 is repainted only while its pair's panel shows it.
    SelectFamily(1);
    Host.Calls.clear();
    Params.RC_EqOnOffEfx(5, 1);
    EXPECT_EQ(Record28()[2803], 0x20);
    EXPECT_TRUE(Host.Calls.empty());
    // Effect 5 is the second member of pair 5 - 4 = 1. MemberShown[1] set to false puts that
    // member on the panel, and the same kind of frame now repaints from band 4.
    Host.MemberShown[1] = false;
    Params.RC_EqOnOffEfx(5, 0);
    EXPECT_EQ(Host.Calls, Calls{"LoadEfxEqFilter(4)"});

    Host.Calls.clear();
    // An input switch value of 2 also counts as on, so the overview cell gets 1.
    Params.RC_EqOnOffIn(4, 2);
    EXPECT_EQ(Host.Calls, Calls{"OverviewOnOffCell(1,3,4,1)"});
}

// Flat is gain code 24, and bit 7 of the gain byte is the bypass. A bypassed band at 168 = 128 +
// 40 becomes 128 + 24 = 152, while an active band at 10 becomes plain 24. Bands of a channel lie
// 16 bytes apart.
TEST_F(SyncFixture, EqFlatKeepsEveryBandsBypassBit)
{
    SelectFamily(0);
    Record16()[558 + 5 + 16 * 0] = 168;
    Record16()[558 + 5 + 16 * 3] = 10;
    Record16()[622 + 5 + 16 * 1] = 200;
    Receive("F0 16 02 09 00 05 00 00 00 00 00 00 F7");
    EXPECT_EQ(Record16()[558 + 5], 152);
    EXPECT_EQ(Record16()[558 + 5 + 48], 24);
    EXPECT_EQ(Record16()[622 + 5 + 16], 200);  // the EQ Morph set is its own
    // Target 3 selects the morph set, so 200 = 128 + 72 becomes 152 there as well.
    Receive("F0 16 02 09 03 05 00 00 00 00 00 00 F7");
    EXPECT_EQ(Record16()[622 + 5 + 16], 152);

    // The editor repaints only the set it shows.
    Host.Input[0] = 5;
    Host.Image().InputParShown[0] = true;
    Receive("F0 16 02 09 03 05 00 00 00 00 00 00 F7");
    EXPECT_TRUE(Host.Calls.empty());
    Receive("F0 16 02 09 00 05 00 00 00 00 00 00 F7");
    EXPECT_EQ(Host.Calls, Calls{"EditorEqFlatfromExternal(0)"});
}

// A band frame carries type, gain, a two-byte frequency and Q. Here 0x98 is the bypass bit plus
// gain 24, 0x03E8 is 1000 Hz and 0x14 is Q 20. Each value has its own block, in which bands lie 32
// bytes apart, so band 2 of channel 3 sits at base + 3 + 64.
TEST_F(SyncFixture, EqBandsOfChannelsBusesAndEffects)
{
    SelectFamily(1);
    Host.Input[0] = 3;
    Host.Image().InputParShown[0] = true;
    Receive("F0 16 02 0A 00 03 02 01 98 03 E8 14 F7");
    EXPECT_EQ(Record28()[604 + 3 + 32 * 2], 1);
    EXPECT_EQ(Record28()[1116 + 3 + 32 * 2], 0x98);
    EXPECT_EQ(Record28()[732 + 3 + 32 * 2], 3);
    EXPECT_EQ(Record28()[860 + 3 + 32 * 2], 0xE8);
    EXPECT_EQ(Record28()[988 + 3 + 32 * 2], 0x14);
    EXPECT_EQ(Host.Calls, (Calls{"EditorEqBandControls(1,2,1,24,20,1000) *", "EditorLoadEqFilter(1,3,2)",
                                 "Grafica_filtro_Inp(1,2)"}));
    // The editor was just repainted, so this checks that the redraw ran with equaliser sending
    // held.
    EXPECT_EQ(Host.EqSend, 0);

    // EQ Morph on: the normal band is stored, the editor (showing the morph set) untouched.
    Host.Calls.clear();
    // Bit 3 of this byte switches EQ Morph on for channel 3, the channel the editor shows.
    Record28()[599] = 0x08;
    Receive("F0 16 02 0A 00 03 01 01 98 03 E8 14 F7");
    EXPECT_TRUE(Host.Calls.empty());

    // A band-2 boost of the morph set shows on the middle control by the editor's own rule.
    Receive("F0 16 02 0A 03 03 02 00 24 00 00 00 F7");
    EXPECT_EQ(Record28()[1244 + 3 + 64], 0x24);
    EXPECT_EQ(Host.Calls, (Calls{"LabelCheckEqMorphExternal(1)", "Grafica_filtro_Inp(1,1)", "Grafica_filtro_Inp(1,2)"}));

    // FX6's band is stored in member 1; the panel shows FX2 and redraws FX2's values.
    Host.Calls.clear();
    Host.Efx[0] = true;
    // Effect 5 belongs to pair 1, and its bytes sit one past those of the first member. The frame
    // holds gain 0x1A, 500 Hz and Q 5, yet the panel is given zeros: the redraw takes the shown
    // member's values from the record, not from the frame.
    Receive("F0 16 02 0A 04 05 00 00 1A 01 F4 05 F7");
    EXPECT_EQ(Record28()[2864 + 1], 0x1A);
    EXPECT_EQ(Record28()[2866 + 1], 0x01);
    EXPECT_EQ(Host.Calls, (Calls{"EfxEqBandControls(4,0,0,0) *", "LoadEfxEqFilter(4)"}));

    // FX4 and FX8 have no EQ.
    Host.Calls.clear();
    const std::vector<uint8_t> before(Record28().begin(), Record28().end());
    Receive("F0 16 02 0A 04 07 00 00 1A 01 F4 05 F7");
    Receive("F0 16 02 0A 04 03 00 00 1A 01 F4 05 F7");
    EXPECT_TRUE(std::equal(before.begin(), before.end(), Record28().begin()));
    EXPECT_TRUE(Host.Calls.empty());
}

// Flat writes 24 to the 31 bands at 1077 to 1107. The byte at 1076 just before them is not a band
// and must keep its 3.
TEST_F(SyncFixture, GraphicEqFlatAndBand)
{
    SelectFamily(0);
    Record16()[1076] = 3;
    for (int band = 0; band < 31; ++band)
        Record16()[static_cast<std::size_t>(1077 + band)] = 40;
    Host.Master[0] = true;
    Receive("F0 16 02 0C 00 00 00 00 00 00 00 00 F7");
    for (int band = 0; band < 31; ++band)
        EXPECT_EQ(Record16()[static_cast<std::size_t>(1077 + band)], 24);
    EXPECT_EQ(Record16()[1076], 3);
    // Editor closed: every band curve again, then the bus graph.
    EXPECT_EQ(Host.CallsOf("CalcFDT_filtro_Geq_External").size(), 31u);
    ASSERT_FALSE(Host.Calls.empty());
    EXPECT_EQ(Host.Calls.back(), "OutputGraficaFiltro(0,0)");

    Host.Calls.clear();
    Host.EditOutOpen = true;
    // Band 0x1E = 30 is the last one. Its value 0x30 = 48 is stored as received, while the slider
    // is set to 0. With the editor open the band is redrawn there instead of on the output page.
    Receive("F0 16 02 0D 00 00 1E 30 00 00 00 00 F7");
    EXPECT_EQ(Record16()[1077 + 30], 48);
    EXPECT_EQ(Host.Calls, (Calls{"GeqSlider(0,30,0)", "LoadParametricFilter(0,30)", "Grafica_filtro_Geq(0,30)"}));

    SelectFamily(1);
    // As with the other switches, a value of 3 does not count as on and leaves the bit clear; 1
    // sets bit 5, hence 0x20.
    Params.RC_GeqBypassAux(5, 3);
    EXPECT_EQ(Record28()[2381], 0);
    Params.RC_GeqBypassAux(5, 1);
    EXPECT_EQ(Record28()[2381], 0x20);
}

// The same stored gain of 40 reads as 30 dB on a microphone or line input and as 2 dB on a network
// or USB one, so a source switch must rewrite the gain cell even where the caption stays. Captions
// depend on the model code as well as on channel and value.
TEST_F(SyncFixture, SourceSwitchCaptionsAndGainScale)
{
    struct Case {
        int family, model, ch, value;
        const char* caption;  // nullptr: the caption stays
        const char* gain;
    };
    const Case cases[] = {
        {0, 0, 9, 1, "LINE", "30 dB"},   {0, 2, 12, 1, nullptr, "2 dB"}, {0, 1, 13, 0, "DANTE", "2 dB"},
        {0, 2, 14, 0, "USB", "2 dB"},    {1, 17, 28, 0, "USB L", "2 dB"}, {1, 16, 3, 1, "MIC", "30 dB"},
        {1, 17, 25, 1, "DANTE", "2 dB"},
    };
    for (const Case& c : cases) {
        SelectFamily(c.family);
        Host.Calls.clear();
        (c.family == 0 ? Host.Image().DeviceSetup16[0].ModelCode : Host.Image().DeviceSetup28[0].ModelCode) =
            static_cast<uint8_t>(c.model);
        // The gain byte is preset because the switch frame carries none; the handler has to take
        // it from the record to write the cell.
        Record(c.family)[static_cast<std::size_t>((c.family == 0 ? 134 : 268) + c.ch)] = 40;
        std::vector<uint8_t> frame = Frame("F0 16 02 12 00 00 00 00 00 00 00 00 F7");
        frame[5] = static_cast<uint8_t>(c.ch);
        frame[6] = static_cast<uint8_t>(c.value);
        Params.RC_MicLine(frame);
        // CallsOf picks calls by the start of their text, so the other repaints of the same switch
        // do not disturb the comparison.
        const Calls captions = Host.CallsOf("StripSourceCaption(" + std::to_string(c.family) + "," + std::to_string(c.ch));
        if (c.caption == nullptr)
            EXPECT_TRUE(captions.empty());
        else
            EXPECT_EQ(captions, Calls{"StripSourceCaption(" + std::to_string(c.family) + "," + std::to_string(c.ch) + "," +
                                      c.caption + ")"});
        EXPECT_EQ(Host.CallsOf("OverviewGainCell(" + std::to_string(c.family) + "," + std::to_string(c.ch) + ","),
                  Calls{"OverviewGainCell(" + std::to_string(c.family) + "," + std::to_string(c.ch) + "," + c.gain + ")"});
    }
}

TEST_F(SyncFixture, NetworkOrUsbPairSwitchesBothChannelsOfTheSmallFamily)
{
    SelectFamily(0);
    // Either member of the pair addresses both: channel 14 sets bits 6 and 7 of the high byte,
    // 0x80 + 0x40 = 0xC0, and channel 15 clears both again.
    Receive("F0 16 02 12 00 0E 01 00 00 00 00 00 F7");
    EXPECT_EQ(Record16()[128], 0xC0);  // bits 14 and 15
    Receive("F0 16 02 12 00 0F 00 00 00 00 00 00 F7");
    EXPECT_EQ(Record16()[128], 0x00);
}

// A frequency as low as 10 Hz is stored and shown as it came, with no clamping. Channel 6 is bit 6
// of the on/off byte, hence 0x40, and the frequency's high and low bytes lie in separate blocks of
// 16.
TEST_F(SyncFixture, HighPassKeepsTheReceivedFrequency)
{
    SelectFamily(0);
    Host.Input[0] = 6;
    Host.Image().InputParShown[0] = true;
    Receive("F0 16 02 0E 00 06 01 00 0A 00 00 00 F7");
    EXPECT_EQ(Record16()[687], 0x40);
    EXPECT_EQ(Record16()[688 + 6], 0);
    EXPECT_EQ(Record16()[704 + 6], 10);
    EXPECT_EQ(Host.Calls, (Calls{"EditorHighPassText(0,10)", "LoadInHPExternal(0,6)", "graf_hp_Inp(0)",
                                 "OverviewOnOffCell(0,0,6,1)"}));
}

// The phantom mask is one byte, so channel 10 has no bit in it and must not spill into a
// neighbouring byte. Channel 2 gives 1 << 2 = 0x04.
TEST_F(SyncFixture, PhantomBeyondTheMaskChangesNothing)
{
    SelectFamily(0);
    Receive("F0 16 02 14 00 0A 01 00 00 00 00 00 F7");
    EXPECT_EQ(Record16()[130], 0);
    EXPECT_TRUE(Host.Calls.empty());
    Receive("F0 16 02 14 00 02 01 00 00 00 00 00 F7");
    EXPECT_EQ(Record16()[130], 0x04);
    EXPECT_EQ(Host.Calls, Calls{"StripPhantomMark(0,2,1)"});
}

// Pair 2 is channels 4 and 5. The fader value 100 is copied to channel 5, but the bytes at 168 are
// not copied: 30 gives way to 0 on the left and 60 on the right. The editor shows channel 0,
// outside the pair, so the copy is done here.
TEST_F(SyncFixture, LinkingAnInputPairCopiesTheLeftChannelWhenTheEditorShowsNeither)
{
    SelectFamily(0);
    Record16()[152 + 4] = 100;  // fader of channel 4
    Record16()[168 + 4] = 30;
    Host.Input[0] = 0;
    Host.Image().InputParShown[0] = true;
    Receive("F0 16 02 15 00 02 01 00 00 00 00 00 F7");
    EXPECT_EQ(Record16()[131], 0x04);
    EXPECT_EQ(Record16()[152 + 5], 100);
    EXPECT_EQ(Record16()[168 + 4], 0);
    EXPECT_EQ(Record16()[168 + 5], 60);
    EXPECT_EQ(Host.PairLinked[0][2], 1);
    EXPECT_EQ(Host.CallsOf("InitFrmInputMix"), Calls{"InitFrmInputMix(0)"});
    ASSERT_FALSE(Host.Calls.empty());
    EXPECT_EQ(Host.Calls.back(), "StripLinkMarks(0,2,1)");

    // Shown in the editor: the editor applies the link itself.
    Host.Calls.clear();
    // Channel 5 is the right member of pair 2, so showing either member is enough to hand the link
    // over to the editor.
    Host.Input[0] = 5;
    Receive("F0 16 02 15 00 02 01 00 00 00 00 00 F7");
    EXPECT_EQ(Host.Calls, (Calls{"SetPairLinked(0,0,2,1)", "LabelLinkInExtenal(0,2,1)", "StripLinkMarks(0,2,1)"}));

    // Unlinking copies nothing.
    Host.Calls.clear();
    Host.Input[0] = 0;
    // The two faders are made to differ first, so that an unwanted copy on unlinking would turn
    // the 100 of channel 5 into 7.
    Record16()[152 + 4] = 7;
    Receive("F0 16 02 15 00 02 00 00 00 00 00 00 F7");
    EXPECT_EQ(Record16()[152 + 5], 100);
    EXPECT_EQ(Host.PairLinked[0][2], 0);
}

// Pair 1 is effects 1 and 5, reached as buses 8 and 12. Linking makes the two move as one, so a
// view on bus 12 is moved to bus 8 and both members are marked as shown. Unlinking clears the mark
// of the second member and leaves the bus where it is.
TEST_F(SyncFixture, EffectPairLinkWithTheEditorClosedMovesTheViewToTheFirstMember)
{
    SelectFamily(1);
    Host.Bus[0] = 12;
    Receive("F0 16 02 15 01 01 01 00 00 00 00 00 F7");
    EXPECT_EQ(Record28()[2046], 0x02);
    EXPECT_EQ(Host.Bus[0], 8);
    EXPECT_TRUE(Host.MemberShown[1]);
    EXPECT_TRUE(Host.MemberShown[5]);
    EXPECT_EQ(Host.Calls, (Calls{"CopyEfxPair(1)", "InitFrmFaderSelect(1)", "LoadButtonBus(1,8)"}));

    Host.Calls.clear();
    Receive("F0 16 02 15 01 01 00 00 00 00 00 00 F7");
    EXPECT_FALSE(Host.MemberShown[5]);
    EXPECT_EQ(Host.Calls, Calls{"LoadButtonBus(1,8)"});

    // Open editor: its own link operation runs with effect sends held.
    Host.Calls.clear();
    Host.Efx[0] = true;
    // Pair 2 is used here so that the link state left by the frames above plays no part.
    Receive("F0 16 02 15 01 02 01 00 00 00 00 00 F7");
    EXPECT_EQ(Host.Calls, Calls{"SetEfxLink(2)"});
    EXPECT_FALSE(Host.EfxSending);
}

// The ducker frame for channel 5 writes at 2747 + 5, while the settings frame fills four bytes in
// a row from 2739 with 1, 2, 3 and 4. Each frame calls the refresh of its own page.
TEST_F(SyncFixture, MonitorDuckerAndAnalyserSettings)
{
    SelectFamily(1);
    Receive("F0 16 02 19 00 00 02 00 00 00 00 00 F7");
    Receive("F0 16 02 2C 00 00 0D 00 00 00 00 00 F7");
    EXPECT_EQ(Record28()[2661], 2);  // MonToAux
    EXPECT_EQ(Record28()[2662], 13);
    Receive("F0 16 02 1F 01 05 21 09 09 09 09 09 F7");
    EXPECT_EQ(Record28()[2747 + 5], 0x21);
    Receive("F0 16 02 20 01 02 03 04 00 00 00 00 F7");
    EXPECT_EQ(Record28()[2739], 1);
    EXPECT_EQ(Record28()[2742], 4);
    EXPECT_EQ(Host.Calls, (Calls{"MonitorToAuxOptions(1)", "MonitorSourceOptions(1)", "InitFrmDuckerExternal(1,1)",
                                 "InitFrmDuckerExternal(1,2)"}));

    // The samples value 3 goes both to the setup of the slot and to the index in use. The next
    // frame has target 1, and its source 7 must not replace the 5.
    Receive("F0 16 02 21 00 01 05 03 08 00 00 00 F7");
    EXPECT_TRUE(Host.Rta);
    EXPECT_EQ(Host.RtaSrc, 5);
    EXPECT_EQ(Host.Image().DeviceSetup28[0].RtaSamples, 3);
    EXPECT_EQ(Host.Image().RtaSamplesIndex, 3);
    Receive("F0 16 02 21 01 00 07 01 08 00 00 00 F7");
    EXPECT_EQ(Host.RtaSrc, 5);
}

// The channel's bit follows the on/off byte, channel 1 being 0x02. The displacement text fits 2 +
// code / 2: code 1 reads 2.5 and code 12 reads 8. The text is refreshed even when the frame
// switches the function off.
TEST_F(SyncFixture, FeedbackEliminatorTexts)
{
    SelectFamily(0);
    Receive("F0 16 02 2A 00 01 04 01 01 00 00 00 F7");
    EXPECT_EQ(Record16()[800], 0x02);
    EXPECT_EQ(Host.CallsOf("FeedbackDisplacement"), Calls{"FeedbackDisplacement(0,1,1,2.5) *"});
    Host.Calls.clear();
    Receive("F0 16 02 2A 00 01 04 00 0C 00 00 00 F7");
    EXPECT_EQ(Record16()[800], 0x00);
    EXPECT_EQ(Host.CallsOf("FeedbackDisplacement"), Calls{"FeedbackDisplacement(0,1,12,8) *"});
    Receive("F0 16 02 2A 01 00 00 02 03 00 00 00 F7");
    EXPECT_EQ(Record16()[1125], 2);  // the main byte as received
}

// The third box joins two bytes as a delay does: 0x0C and 7 give 12 * 20 + 7 = 247 steps, or
// 12.35. The frame's order differs from the boxes: 0x32 = 50 feeds box 0 and the 3 before it feeds
// box 1.
TEST_F(SyncFixture, EffectParametersOfTheSmallFamilyEditor)
{
    SelectFamily(0);
    Host.Efx[0] = true;
    Receive("F0 16 02 26 0C 03 32 07 09 00 00 00 F7");
    EXPECT_EQ(Record16()[1532], 12);
    EXPECT_EQ(Host.Calls, (Calls{"EfxParBox(0,50,50) *", "EfxParBox(1,3,1.25) *", "EfxParBox(2,247,12.35) *"}));

    Host.Calls.clear();
    Receive("F0 16 02 29 02 0C 00 00 00 00 00 00 F7");
    EXPECT_EQ(Host.Calls, (Calls{"ComboEfx4(2) *", "EfxParBox(9,12,9.75) *"}));
}

// Both the record and the list of calls are checked, since a rejected frame must neither write a
// byte nor repaint a page. The limits are tested one step past the last valid index, such as band
// 4 of 0 to 3 and graphic band 31 of 0 to 30.
TEST_F(SyncFixture, BadFramesChangeNothing)
{
    for (int family : {0, 1}) {
        SelectFamily(family);
        const std::vector<uint8_t> before(Record(family).begin(), Record(family).end());
        const std::vector<std::string> frames = {
            "F0 16 02 00 01 01 01 00 00 00 00 00 F7",  // codes without a handler
            "F0 16 02 0F 01 01 01 00 00 00 00 00 F7", "F0 16 02 16 01 01 01 00 00 00 00 00 F7",
            "F0 16 02 2D 01 01 01 00 00 00 00 00 F7", "F0 16 02 FF 01 01 01 00 00 00 00 00 F7",
            "F0 16 02 01 03 01 01 00 00 00 00 00 F7",  // sub-codes without a leaf
            "F0 16 02 02 01 01 01 00 00 00 00 00 F7", "F0 16 02 03 00 01 01 00 00 00 00 00 F7",
            "F0 16 02 01 01 01 20 00 00 00 00 00 F7",  // channel 32
            "F0 16 02 01 05 01 01 06 00 00 00 00 F7",  // aux 6
            "F0 16 02 02 25 01 01 04 00 00 00 00 F7",  // DCA 4
            "F0 16 02 0A 00 01 04 00 00 00 00 00 F7",  // band 4
            "F0 16 02 0D 00 00 1F 00 00 00 00 00 F7",  // graphic band 31
            "F0 16 02 15 00 0F 01 00 00 00 00 00 F7",  // pair 15
            "F0 16 02 01 01 01 01 00",                 // short
        };
        // The member index in this frame picks one of the two effects of a pair, so 2 is the first
        // invalid one. It applies to the larger family alone.
        if (family == 1)
            Receive("F0 16 02 26 01 01 01 01 01 02 00 00 F7");  // member 2
        for (const std::string& frame : frames)
            Receive(frame);
        // Calling the leaf directly bypasses the dispatcher, so the leaf's own length check has to
        // stop this nine-byte frame.
        Params.RC_EqBandIn(Frame("00 00 00 00 00 01 01 00 00"));  // short payload of a leaf
        EXPECT_TRUE(std::equal(before.begin(), before.end(), Record(family).begin())) << family;
        EXPECT_TRUE(Host.Calls.empty()) << family;
    }
}

// In this fader frame the value comes before the channel: 0xBF = 191 for channel 3, stored at 304
// + 3 = 307. The same channel's byte in the small family is 152 + 3 = 155 and must stay 0 in all
// slots, slot 3 included.
TEST_F(SyncFixture, OnlyTheSelectedSlotOfTheSelectedFamilyChanges)
{
    SelectFamily(1, 3);
    Receive("F0 16 02 01 01 BF 03 00 00 00 00 00 F7");
    EXPECT_EQ(Record28(3)[307], 191);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        EXPECT_EQ(Record16(slot)[155], 0) << slot;
        if (slot != 3) {
            EXPECT_EQ(Record28(slot)[307], 0) << slot;
        }
    }
    // Neither family: nothing.
    Host.Image().SelectedFamily = static_cast<MixerFamily>(2);
    Params.RC_LevelInFader(3, 5);
    EXPECT_EQ(Record28(3)[307], 191);
}

// Looping over the table itself means a code added there without a handler fails here, with its
// name in the message. Code 17 is the exception and must have an empty entry.
TEST_F(SyncFixture, EveryCodeOfTheTableButTheMemoryBlockHasAHandler)
{
    for (const ReceivedCommand& command : kReceivedCommands)
        EXPECT_EQ(static_cast<bool>(Handlers.Entry(command.code)), command.code != 17) << command.handlerName;
}

} // namespace
} // namespace qz::sync::test
