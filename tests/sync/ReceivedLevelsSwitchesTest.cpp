// Codes 1 to 3: record bytes at the mixer's offsets and the repaints each view allows.

#include "sync/SyncFixture.h"

#include <cmath>

namespace qz::sync::test {

namespace {

using Calls = std::vector<std::string>;

// The handler has two separate duties. The level, frame byte 5, is stored whatever view is shown,
// while the strip is painted only when Host.Bus[0] is 0. 0xBF is 191 and channel 3 lands at 152 +
// 3 = 155.
TEST_F(SyncFixture, FaderRepaintsTheStripOnlyInTheMainView)
{
    SelectFamily(0);
    Host.Bus[0] = 0;
    Receive("F0 16 02 01 01 BF 03 00 00 00 00 00 F7");
    EXPECT_EQ(Record16()[155], 191);
    EXPECT_EQ(Host.Calls, Calls{"StripFader(0,3,191)"});

    Host.Calls.clear();
    Host.Bus[0] = 2;
    Receive("F0 16 02 01 01 00 03 00 00 00 00 00 F7");
    EXPECT_EQ(Record16()[155], 0);
    EXPECT_TRUE(Host.Calls.empty());
}

TEST_F(SyncFixture, EffectSendOfTheSecondHalfPaintsStripPlus16OnItsPageAndTheOverviewBar)
{
    SelectFamily(1);
    struct Case {
        int view, scroll;
        bool strip;
    };
    // The strip call needs both the effect's own view and a scroll of exactly 16. View 12 belongs
    // to effect index 5 and view 11 to index 4, and a scroll of 5 is not enough. The record byte
    // and the overview bar are expected in all four rows.
    for (const Case c : {Case{12, 16, true}, Case{12, 0, false}, Case{12, 5, false}, Case{11, 16, false}}) {
        Host.Calls.clear();
        Host.Bus[0] = c.view;
        Host.Scroll28 = c.scroll;
        Receive("F0 16 02 01 04 83 03 05 00 00 00 00 F7");
        EXPECT_EQ(Record28()[1650], 0x83);
        const Calls bar = Host.CallsOf("OverviewSendBar");
        // ASSERT, not EXPECT, because bar[0] is read next and an empty list would be indexed out
        // of range.
        ASSERT_EQ(bar.size(), 1u);
        // Label LabelEfxInfo6 (index 5), column 19, 131 * 240/131 twips wide.
        EXPECT_EQ(bar[0], "OverviewSendBar(1,1,5,19,240,0)");
        ASSERT_EQ(Host.CallsOf("StripFader").size(), c.strip ? 1u : 0u) << c.view << " " << c.scroll;
        if (c.strip) {
            EXPECT_EQ(Host.CallsOf("StripFader")[0], "StripFader(1,19,131)");
        }
    }
}

TEST_F(SyncFixture, AuxSendBarOfTheSmallerFamily)
{
    SelectFamily(0);
    Host.Bus[0] = 1;
    Receive("F0 16 02 01 05 83 07 02 00 00 00 00 F7");
    // Sends are stored channel by channel with four auxes each, so aux 2 of channel 7 is at 885 +
    // 2 + 28 = 915. The level 0x83 is 131, which makes the bar 131 * 580/131 = 580 wide.
    EXPECT_EQ(Record16()[885 + 2 + 4 * 7], 0x83);
    EXPECT_EQ(Host.Calls, Calls{"OverviewSendBar(0,0,2,7,580,0)"});
}

// A gain code counts half decibels from one of two starting points: 10 dB on the mic scale, -18 dB
// on the other. Code 40 therefore reads 40/2 + 10 = 30 or 40/2 - 18 = 2. The mic bit counts only
// below channel 12 of family 0 and channel 16 of family 1.
TEST_F(SyncFixture, GainTextFollowsTheChannelsScale)
{
    struct Case {
        int family, ch;
        bool mic;
        int code;
        const char* text;
    };
    const Case cases[] = {
        {0, 12, true, 40, "2"},    // channels 12.. of the small family have no mic scale
        {0, 2, true, 40, "30"},    {0, 3, false, 5, "-15.5"}, {0, 3, true, 41, "30.5"},
        {0, 3, false, 0, "-18"},   {1, 15, true, 40, "30"},   {1, 16, true, 40, "2"},
    };
    for (const Case& c : cases) {
        SelectFamily(c.family);
        Host.Calls.clear();
        const int maskBytes = c.family == 0 ? 2 : 4;
        const int maskAt = c.family == 0 ? 128 : 256;
        // Clearing the whole mask first keeps a mic bit set by an earlier row from choosing the
        // scale of this one.
        for (int i = 0; i < maskBytes; ++i)
            Record(c.family)[static_cast<std::size_t>(maskAt + i)] = 0;
        // The mask is stored with its highest byte first, so channels 0 to 7 are in the last byte.
        // Channel 12 of family 0 is bit 4 of byte 128 + 2 - 1 - 1 = 128.
        if (c.mic)
            Record(c.family)[static_cast<std::size_t>(maskAt + maskBytes - 1 - c.ch / 8)] =
                static_cast<uint8_t>(1 << (c.ch % 8));
        // The editor is painted only if it is shown and holds this very channel, so both
        // conditions are set up before the call.
        Host.Input[0] = c.ch;
        Host.Image().InputParShown[0] = true;
        Params.RC_LevelInGainSens(c.ch, c.code);
        EXPECT_EQ(Record(c.family)[static_cast<std::size_t>((c.family == 0 ? 134 : 268) + c.ch)], c.code);
        const std::string text = c.text;
        EXPECT_EQ(Host.CallsOf("EditorGainText"), Calls{"EditorGainText(" + std::to_string(c.family) + "," + text + ")"});
        // The editor's control shows the code of that level on the channel's own scale, set
        // with ControlsBeingSet raised.
        const double db = std::stod(text);
        // This inverts the text back to a code: 30 on the mic scale gives (30 - 10) * 2 = 40, and
        // -15.5 on the other gives (-15.5 + 18) * 2 = 5. The channel limit must match the one that
        // chose the text.
        const int editorCode = static_cast<int>(std::lround(c.mic && c.ch < (c.family == 0 ? 12 : 16) ? (db - 10) * 2 : (db + 18) * 2));
        EXPECT_EQ(Host.CallsOf("EditorGainCode"),
                  Calls{"EditorGainCode(" + std::to_string(c.family) + "," + std::to_string(editorCode) + ") *"});
        EXPECT_EQ(Host.CallsOf("OverviewGainCell"),
                  Calls{"OverviewGainCell(" + std::to_string(c.family) + "," + std::to_string(c.ch) + "," + text + " dB)"});
        // Read after the handler has returned: the flag raised around the control update must be
        // down again.
        EXPECT_FALSE(Host.Controls);
    }
}

// The editor is open on channel 4 while the change is for channel 5. Comparing the complete call
// list makes a stray editor repaint fail as well.
TEST_F(SyncFixture, GainOfAChannelTheEditorDoesNotShowPaintsOnlyTheOverview)
{
    SelectFamily(0);
    Host.Input[0] = 4;
    Host.Image().InputParShown[0] = true;
    Params.RC_LevelInGainSens(5, 40);
    EXPECT_EQ(Host.Calls, Calls{"OverviewGainCell(0,5,2 dB)"});
}

TEST_F(SyncFixture, LevelLeavesWriteTheirFieldsAtTheMixersOffsets)
{
    struct Case {
        int family;
        const char* frame;
        int offset, view;
        const char* repaint;
    };
    // Offsets are written as field base plus index, so the layout can be read off. Return sends
    // are grouped by return, with four auxes each in family 0 (1003 + 3 + 4 * 1 = 1010) and six in
    // family 1 (2070 + 5 + 6 * 7 = 2117). The views follow the bus: aux 3 is view 4, and effect 2
    // is view 7 in family 0.
    const Case cases[] = {
        {0, "F0 16 02 01 02 3C 05 00 00 00 00 00 F7", 168 + 5, 0, "StripPan(0,5,60)"},
        {0, "F0 16 02 01 0A 64 02 00 00 00 00 00 F7", 986 + 2, 7, "MasterStripFader(0,100)"},
        {1, "F0 16 02 01 0A 64 06 00 00 00 00 00 F7", 2038 + 6, 13, "MasterStripFader(1,100)"},
        {0, "F0 16 02 01 0B 50 03 00 00 00 00 00 F7", 991 + 3, 0, "ReturnFader(0,3,80)"},
        {1, "F0 16 02 01 0C 14 07 00 00 00 00 00 F7", 2056 + 7, 0, "ReturnPan(1,7,20)"},
        {0, "F0 16 02 01 0D 50 01 03 00 00 00 00 F7", 1003 + 3 + 4 * 1, 4, "ReturnFader(0,1,80)"},
        {1, "F0 16 02 01 0D 50 07 05 00 00 00 00 F7", 2070 + 5 + 6 * 7, 6, "ReturnFader(1,7,80)"},
        {0, "F0 16 02 01 0F 90 00 00 00 00 00 00 F7", 1030, 0, "MasterStripFader(0,144)"},
        {1, "F0 16 02 01 10 90 01 00 00 00 00 00 F7", 2131 + 1, 3, "MainOutFader(1,144)"},
        {0, "F0 16 02 01 12 90 03 00 00 00 00 00 F7", 1162 + 3, 4, "MasterStripFader(0,144)"},
        {1, "F0 16 02 01 1A 90 00 00 00 00 00 00 F7", 2660, 3, "MonitorFader(1,0,144)"},
        {0, "F0 16 02 01 1A 90 01 00 00 00 00 00 F7", 1568, 3, "MonitorFader(0,1,144)"},
        {1, "F0 16 02 01 1C 90 03 00 00 00 00 00 F7", 2732 + 3, 5, "DcaFader(3,144)"},
    };
    for (const Case& c : cases) {
        SelectFamily(c.family);
        Host.Calls.clear();
        Host.Bus[0] = c.view;
        // The frame is parsed here only to take the expected level from its byte 5, which saves a
        // column in the table.
        const std::vector<uint8_t> frame = Frame(c.frame);
        Receive(c.frame);
        EXPECT_EQ(Record(c.family)[static_cast<std::size_t>(c.offset)], frame[5]) << c.frame;
        EXPECT_EQ(Host.Calls, Calls{c.repaint}) << c.frame;
    }
}

// The record takes the level with the page hidden too. The second call uses another level, 101, so
// the painted value must come from that call.
TEST_F(SyncFixture, AuxOutputFaderPaintsElementAuxPlusOneOnlyWhileTheOutputPageIsShown)
{
    SelectFamily(0);
    Params.RC_LevelAuxOutput(0, 100);
    EXPECT_EQ(Record16()[1167], 100);
    EXPECT_TRUE(Host.Calls.empty());
    Host.Output[0] = true;
    Params.RC_LevelAuxOutput(0, 101);
    EXPECT_EQ(Host.Calls, Calls{"OutputFader(1,101)"});
}

TEST_F(SyncFixture, DcaMembershipChangesOnlyItsOwnInterleavedBits)
{
    SelectFamily(0);
    auto record = Record16();
    // The eight bytes hold two for each of four DCAs: first the bytes for channels 8 to 15 of all
    // DCAs, then those for channels 0 to 7. They start nonzero and different so that overwriting a
    // whole byte would show.
    for (int i = 1459; i <= 1466; ++i)
        record[static_cast<std::size_t>(i)] = static_cast<uint8_t>(0x40 + i - 1459);
    // A real copy is needed, since record looks into the live bytes that the handler changes.
    const std::vector<uint8_t> before(record.begin(), record.end());
    Receive("F0 16 02 02 25 01 09 02 00 00 00 00 F7");
    for (int i = 1459; i <= 1466; ++i) {
        const uint8_t expected = i == 1461 ? static_cast<uint8_t>(before[1461] | 0x02) : before[static_cast<std::size_t>(i)];
        EXPECT_EQ(record[static_cast<std::size_t>(i)], expected) << i;
    }
    EXPECT_EQ(Host.Calls, (Calls{"StripLoadImgDCAAFL(0,1,9,2)", "StripEnableDisbaleDCADest(0,2,9,1)"}));

    SelectFamily(1);
    Params.RC_SwitchDcaAssign(29, 1, 1);
    // Four bytes per DCA here, again interleaved with the highest first. Channel 29 is bit 29 - 24
    // = 5 of the top byte, and the next byte of the same DCA comes four further on, at 2721.
    EXPECT_EQ(Record28()[2717], 1 << 5);
    EXPECT_EQ(Record28()[2721], 0);
}

TEST_F(SyncFixture, PickOffBitsOfEffectAndAuxSends)
{
    SelectFamily(0);
    Host.Bus[0] = 7;
    Receive("F0 16 02 03 01 01 0A 02 00 00 00 00 F7");
    // Channel 10 is bit 2 of the upper byte of effect 2; the lower byte of that effect, four
    // further on, stays 0. The repaint gets the whole mask, 1 << 10 = 1024, not the stored byte.
    EXPECT_EQ(Record16()[807], 1 << 2);
    EXPECT_EQ(Record16()[811], 0);
    EXPECT_EQ(Host.Calls, Calls{"StripLoadInAuxPaflVal(0,1024,10)"});

    SelectFamily(1);
    Receive("F0 16 02 03 02 01 19 05 00 00 00 00 F7");
    EXPECT_EQ(Record28()[1754], 1 << 1);

    // FX6's pick-off of channel 3 sits on strip 19 in FX6's view.
    Host.Calls.clear();
    // Only the strip number is moved by 16; the mask handed over remains that of channel 3, 1 << 3
    // = 8.
    Host.Bus[0] = 12;
    Params.RC_ListenEfxPafl(3, 1, 5);
    EXPECT_EQ(Host.Calls, Calls{"StripLoadInAuxPaflVal(1,8,19)"});
}

TEST_F(SyncFixture, MaskUpdatesKeepEveryOtherBitBit31Included)
{
    SelectFamily(1);
    auto record = Record28();
    // Byte 300 is the most significant of the four and byte 303 holds channels 0 to 7, so
    // switching channel 0 must leave 300 alone.
    record[300] = 0x80;  // bit 31 of InMuteMask
    record[303] = 0x00;
    Params.RC_SwitchInMute(0, 1);
    EXPECT_EQ(record[300], 0x80);
    EXPECT_EQ(record[303], 0x01);
    Params.RC_SwitchInMute(0, 2);  // any value but 1 clears
    EXPECT_EQ(record[300], 0x80);
    EXPECT_EQ(record[303], 0x00);
}

TEST_F(SyncFixture, SwitchRepaintsByView)
{
    struct Case {
        int family;
        const char* frame;
        int view;
        Calls repaint;
    };
    // An empty list means that the frame may paint nothing in that view. The effect return solo
    // frame appears with several views because its target changes: a return strip in an aux view,
    // the master strip in the effect's own view, which is 7 in family 0 and 9 in family 1.
    const std::vector<Case> cases = {
        {0, "F0 16 02 02 00 01 03 00 00 00 00 00 F7", 0, {"StripLoadInMuteVal(0,8,3)"}},
        {0, "F0 16 02 02 00 01 03 00 00 00 00 00 F7", 3, {}},
        {0, "F0 16 02 02 08 01 03 00 00 00 00 00 F7", 5, {"StripLoadInSolo(0,8,3)"}},
        {0, "F0 16 02 02 12 01 02 00 00 00 00 00 F7", 2, {"ReturnLoadInSolo(0,4,2)"}},
        {0, "F0 16 02 02 12 01 02 00 00 00 00 00 F7", 7, {"MasterStripLoadInSolo(0,4,2)"}},
        {1, "F0 16 02 02 12 01 02 00 00 00 00 00 F7", 9, {"MasterStripLoadInSolo(1,4,2)"}},
        {0, "F0 16 02 02 13 01 00 00 00 00 00 00 F7", 0, {"MasterStripLoadInMuteVal(0,1,0)"}},
        {0, "F0 16 02 02 13 01 00 00 00 00 00 00 F7", 1, {}},
        {0, "F0 16 02 02 14 01 05 00 00 00 00 00 F7", 3, {"MainOutLoadInMuteVal(1,0)"}},
        {1, "F0 16 02 02 0E 01 03 02 00 00 00 00 F7", 3, {"ReturnLoadInMuteVal(1,8,3)"}},
        {1, "F0 16 02 02 21 05 00 00 00 00 00 00 F7", 3, {"PrintMonMute(1)"}},
        {0, "F0 16 02 02 23 01 02 00 00 00 00 00 F7", 3, {"DcaLoadInMuteVal(4,2)"}},
        {0, "F0 16 02 02 26 01 01 00 00 00 00 00 F7", 3, {"DcaLoadInSolo(2,1)"}},
        {0, "F0 16 02 02 27 01 06 00 00 00 00 00 F7", 3, {"OverviewOnOffCell(0,4,6,1)"}},
        {0, "F0 16 02 02 03 01 06 00 00 00 00 00 F7", 0, {}},
    };
    for (const Case& c : cases) {
        SelectFamily(c.family);
        Host.Bus[0] = c.view;
        Host.Calls.clear();
        // The expected calls carry whole masks, such as 8 for channel 3 alone, so bits left by
        // earlier rows would alter them.
        for (uint8_t& b : Record(c.family))
            b = 0;
        Receive(c.frame);
        EXPECT_EQ(Host.Calls, c.repaint) << c.frame << " view " << c.view;
    }
}

TEST_F(SyncFixture, SendBarWidthIsComputedInSinglePrecision)
{
    SelectFamily(0);
    Params.RC_LevelInAuxSend(0, 100, 0);
    // The ratio is divided first and then multiplied, all in float; another order or double could
    // round differently. The stream prints six significant digits, here 442.748.
    const float expected = 100.0f * (580.0f / 131.0f);
    std::ostringstream text;
    text << "OverviewSendBar(0,0,0,0," << expected << ",";
    ASSERT_EQ(Host.Calls.size(), 1u);
    // A search limited to position 0 is a prefix test, so the last argument of the call is left
    // unchecked.
    EXPECT_EQ(Host.Calls[0].rfind(text.str(), 0), 0u) << Host.Calls[0];
}

} // namespace
} // namespace qz::sync::test
