// Filling the editor from the record: the walk over every channel, the channel on show and the
// reload after a copy. Fills send nothing and leave the record as it is.
#include "ChannelFixture.h"

using qz::channel::InfoCell;

TEST_F(ChannelTest, WalkPutsTheSelectionBackAndRebuildsThePairsFromTheLinkMask)
{
    auto& editor = Console(0);
    R16().InLinkMask = 5;
    host.image->InputNames16[5] = std::string("Vox\0ab", 6); // shown up to its 0 byte
    host.selectedInput[0] = 5;
    host.pairLinked[0][0][1] = 1; // stale: the mask says otherwise
    editor.InitInputParPageInputMix();

    EXPECT_EQ(host.selectedInput[0], 5);
    EXPECT_EQ(editor.Look().headerNumber, "Input 6");
    EXPECT_EQ(editor.Look().headerName, "Vox");
    for (int p = 0; p < 8; ++p)
        EXPECT_EQ(host.pairLinked[0][0][static_cast<size_t>(p)], p == 0 || p == 2 ? 1 : 0) << "pair " << p;
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(host.linkMarks[c], c == 0 || c == 1 || c == 4 || c == 5) << "channel " << c;
    EXPECT_TRUE(host.sent.empty());
    std::vector<std::string> walked;
    for (int c = 0; c < 16; ++c)
        walked.push_back("walk " + std::to_string(c));
    EXPECT_EQ(eq.calls, walked);
}

TEST_F(ChannelTest, WalkPaintsEveryChannelsStripMarksAndOverviewCells)
{
    auto& editor = Console(1);
    R28().InPhaseMask = {0x20, 0, 0, 0x01};       // channels 30 and 1 inverted
    R28().InPhantomMask = {0x80, 0x00};            // channel 16
    R28().InMicLineMask = {0x00, 0x00, 0x80, 0x00}; // channel 16 on MIC
    R28().InGainSens[15] = 72;
    R28().InGainSens[24] = 13;
    R28().InDlyMsLo[3] = 12;
    R28().InDlyFrac[3] = 7;
    R28().InNGThr[7] = 0x83;
    R28().InCmpRatio[8] = 0x80;
    editor.InitInputParPageInputMix();

    EXPECT_TRUE(host.phaseMarks[29]);
    EXPECT_TRUE(host.phaseMarks[0]);
    EXPECT_FALSE(host.phaseMarks[1]);
    EXPECT_TRUE(host.phantomMarks[15]);
    EXPECT_FALSE(host.phantomMarks[14]);
    EXPECT_EQ(host.sourceCaptions[15], "MIC");
    EXPECT_EQ(host.sourceCaptions[14], "LINE");
    EXPECT_EQ(host.gainCells[15], "46 dB");
    EXPECT_EQ(host.gainCells[24], "-11.5 dB");
    EXPECT_EQ(host.delayCells[3], "12.35 ms");
    EXPECT_FALSE((host.onOffCells[{InfoCell::Gate, 7}]));
    EXPECT_TRUE((host.onOffCells[{InfoCell::Gate, 6}]));
    EXPECT_FALSE((host.onOffCells[{InfoCell::Compressor, 8}]));
    EXPECT_TRUE(host.sent.empty());
}

// Nothing a fill shows goes back into the record, values beyond their fields' ranges included;
// the flags are as the caller had them afterwards.
TEST_F(ChannelTest, FillsLeaveTheRecordAndTheCallersFlagsAsTheyWere)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        auto& editor = Console(family);
        FillDistinct(Bytes(family));
        const auto before = Snapshot(family);
        for (bool callerSuppressed : {false, true}) {
            host.sendingSuppressed = callerSuppressed;
            host.selectedInput[0] = 3;
            editor.InitInputParPageInputMix();
            editor.InitFrmInputPar();
            editor.InitPageCopyed(5);
            EXPECT_EQ(host.sendingSuppressed, callerSuppressed);
            EXPECT_FALSE(host.controlsBeingSet);
        }
        EXPECT_EQ(Snapshot(family), before);
        EXPECT_TRUE(host.sent.empty());
    }
}

// The delay is the one value shown as the record holds it; its arrows stop at their end.
TEST_F(ChannelTest, OutOfRangeCodesAreShownAtTheEndsOfTheirFields)
{
    auto& editor = Console(0);
    R16().InGainSens[2] = 200;
    R16().InDlyMsLo[2] = 40;
    R16().InNGThr[2] = 0x7F;
    R16().InNGAtk[2] = 90;
    R16().InCmpRatio[2] = 0x7F;
    R16().InCmpAtk[2] = 255;
    Show(2);
    const auto& look = editor.Look();
    EXPECT_EQ(look.gain.code, 72);
    EXPECT_EQ(look.gain.text, "18");
    EXPECT_EQ(look.delay.code, 300);
    EXPECT_EQ(look.delay.text, "40");
    EXPECT_EQ(host.delayCells[2], "40 ms");
    EXPECT_EQ(look.gate[0].text, "-50");
    EXPECT_EQ(look.gate[1].text, "1000");
    EXPECT_EQ(look.cmp[1].text, "32:1");
    EXPECT_EQ(look.cmp[4].text, "1000");

    // Channel 12 takes codes 12..60 (-12..+12 dB) only.
    const struct {
        int stored;
        int code;
        const char* text;
    } narrow[] = {{3, 12, "-12"}, {70, 60, "12"}, {30, 30, "-3"}};
    for (const auto& c : narrow) {
        R16().InGainSens[12] = static_cast<uint8_t>(c.stored);
        Show(12);
        EXPECT_EQ(look.gain.code, c.code) << c.stored;
        EXPECT_EQ(look.gain.text, c.text) << c.stored;
        EXPECT_EQ(host.gainCells[12], std::string(c.text) + " dB") << c.stored;
        EXPECT_EQ(R16().InGainSens[12], c.stored);
    }
}

TEST_F(ChannelTest, ShowingAChannelSetsUpItsSourceFeedbackAndEqualiser)
{
    auto& editor = Console(0);
    R16().FbkSrcChn = {0, 3}; // unit 2 serves channel 3
    R16().InMicLineMask = {0x00, 0x04};
    Show(2);
    EXPECT_TRUE(editor.Look().feedbackShown);
    EXPECT_EQ(editor.Look().feedbackOn, (std::array<bool, 2>{false, true}));
    EXPECT_TRUE(editor.Look().phantomEnabled);
    EXPECT_TRUE(editor.Look().source[1].active);
    ASSERT_FALSE(eq.calls.empty());
    EXPECT_EQ(eq.calls.back(), "shown 2");

    Show(9);
    EXPECT_FALSE(editor.Look().feedbackShown);
    EXPECT_FALSE(editor.Look().phantomEnabled);
    EXPECT_FALSE(editor.Look().source[1].labelShown);

    // A slot of a mixer in firmware-update mode: no choice on the network rows, whatever the
    // channel shown before.
    R16().InMicLineMask = {0, 0};
    host.image->DeviceSetup16[0].ModelCode = 1;
    Show(12);
    EXPECT_EQ(editor.Look().source[0].caption, "DANTE");
    host.image->DeviceSetup16[0].ModelCode = 255;
    Show(13);
    EXPECT_FALSE(editor.Look().source[0].labelShown);
    EXPECT_FALSE(editor.Look().source[1].labelShown);
    Show(2);
    EXPECT_EQ(editor.Look().source[0].caption, "LINE");
}
