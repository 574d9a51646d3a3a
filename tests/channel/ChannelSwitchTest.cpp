// The editor's switches: the bit of the channel only, the command, the repeat on a linked
// partner after a done first send, the source rules, the feedback-eliminator units.
#include "ChannelFixture.h"

using qz::channel::ChannelConsole;
using qz::channel::InfoCell;

namespace {

struct SwitchCase {
    const char* name;
    int family;
    int channel;
    void (ChannelConsole::*click)();
    bool linked;
    int firstResult;
    std::vector<SentFrame> frames;
};

} // namespace

TEST_F(ChannelTest, SwitchEditsSendTheirBitAndRepeatOnlyAfterADoneSend)
{
    const SwitchCase cases[] = {
        {"polarity, last pair", 1, 29, &ChannelConsole::LabelCheckInPhase_Click, true, 0,
         {Cmd(4, {0, 1, 29}), Cmd(4, {0, 1, 28})}},
        {"solo off, odd onto even", 1, 29, &ChannelConsole::ImageInSolo_Click, true, 0,
         {Cmd(2, {8, 1, 29}), Cmd(2, {8, 1, 28})}},
        {"mute preset, unlinked", 0, 4, &ChannelConsole::InpMutePst_Click, false, 0, {Cmd(2, {39, 1, 4})}},
        {"+48V", 0, 7, &ChannelConsole::LabelCheckPhantom_Click, true, 0, {Cmd(20, {0, 7, 1}), Cmd(20, {0, 6, 1})}},
        {"lost first send", 0, 2, &ChannelConsole::LabelCheckInPhase_Click, true, -1, {Cmd(4, {0, 1, 2})}},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        host = FakeChannelHost();
        auto& editor = Console(c.family);
        if (c.linked)
            Link(c.family, c.channel / 2);
        Bytes(c.family)[static_cast<size_t>(c.family == 1 ? 256 : 128)] = 0xFF; // every channel on MIC
        Bytes(c.family)[static_cast<size_t>(c.family == 1 ? 257 : 129)] = 0xFF;
        Show(c.channel);
        host.results = {c.firstResult};
        (editor.*c.click)();
        EXPECT_EQ(host.sent, c.frames);
    }
}

TEST_F(ChannelTest, ASwitchChangesOnlyItsBitTheTopBitOfAFourByteMaskIncluded)
{
    auto& editor = Console(1);
    R28().InPhaseMask = {0x80, 0x00, 0x00, 0x00};
    Show(0);
    editor.LabelCheckInPhase_Click();
    EXPECT_EQ(R28().InPhaseMask, (std::array<uint8_t, 4>{0x80, 0x00, 0x00, 0x01}));
    editor.LabelCheckInPhase_Click();
    EXPECT_EQ(R28().InPhaseMask, (std::array<uint8_t, 4>{0x80, 0x00, 0x00, 0x00}));

    // +48V of channel 16: the first of the two bytes takes its top bit, the second stays.
    R28().InMicLineMask = {0, 0, 0x80, 0};
    R28().InPhantomMask = {0x00, 0x5A};
    Show(15);
    editor.LabelCheckPhantom_Click();
    EXPECT_EQ(R28().InPhantomMask, (std::array<uint8_t, 2>{0x80, 0x5A}));
    EXPECT_EQ(host.sent, (std::vector<SentFrame>{Cmd(20, {0, 15, 1})}));
}

TEST_F(ChannelTest, RepeatCopiesTheBitAndALostFirstSendLeavesThePartner)
{
    auto& editor = Console(0);
    Link(0, 1);
    R16().InPhaseMask = {0x00, 0x04}; // the partner already has the bit the edit will give
    Show(3);
    editor.LabelCheckInPhase_Click();
    EXPECT_EQ(R16().InPhaseMask, (std::array<uint8_t, 2>{0x00, 0x0C}));
    EXPECT_EQ(host.sent, (std::vector<SentFrame>{Cmd(4, {0, 1, 3}), Cmd(4, {0, 1, 2})}));
    EXPECT_TRUE(host.phaseMarks[2]);

    host.sent.clear();
    host.results = {-1};
    editor.LabelCheckInPhase_Click();
    EXPECT_EQ(R16().InPhaseMask, (std::array<uint8_t, 2>{0x00, 0x04}));
    EXPECT_EQ(host.sent.size(), 1u);
}

TEST_F(ChannelTest, PaintingOperationsNeitherSendNorRepeat)
{
    auto& editor = Console(0);
    Link(0, 2);
    Show(4);
    editor.LoadInPhase(0x0010, 4);
    editor.LoadMicLine(0x0010, 4);
    editor.LoadInpMutePst(0x0010, 4);
    editor.PrintLabelFeedback(4);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_TRUE(host.phaseMarks[4]);
    EXPECT_FALSE(host.phaseMarks[5]);
    EXPECT_EQ(host.sourceCaptions[4], "MIC");
    EXPECT_TRUE(editor.Look().mutePresetOn);
}

TEST_F(ChannelTest, OverviewClicksEditTheirChannelAndLeaveTheEditorsMutePresetButton)
{
    auto& editor = Console(0);
    Show(2);
    editor.LoadMutePst(5);
    EXPECT_EQ(R16().InMutePstMask, (std::array<uint8_t, 2>{0x00, 0x20}));
    EXPECT_FALSE(editor.Look().mutePresetOn);
    EXPECT_TRUE((host.onOffCells[{InfoCell::MutePreset, 5}]));
    EXPECT_EQ(host.sent, (std::vector<SentFrame>{Cmd(2, {39, 1, 5})}));

    host.sent.clear();
    editor.UpdateInSolo(5);
    EXPECT_EQ(R16().InSoloMask, (std::array<uint8_t, 2>{0x00, 0x20}));
    EXPECT_FALSE(host.stripSolo[5]);
    EXPECT_FALSE(editor.Look().soloOn); // the button shows the channel just edited
    EXPECT_EQ(host.sent, (std::vector<SentFrame>{Cmd(2, {8, 1, 5})}));
}

TEST_F(ChannelTest, SourceClicks)
{
    // The USB inputs of the 16-channel family switch together, linked or not; one command.
    auto& editor = Console(0);
    R16().InGainSens[14] = 36;
    Show(14);
    editor.LabelCheckMicLineChn_Click(1);
    EXPECT_EQ(R16().InMicLineMask, (std::array<uint8_t, 2>{0xC0, 0x00}));
    EXPECT_EQ(host.sourceCaptions[14], "USB L");
    EXPECT_EQ(host.sourceCaptions[15], "USB R");
    EXPECT_EQ(host.sent, (std::vector<SentFrame>{Cmd(18, {0, 14, 1}), Cmd(1, {0, 36, 14})}));

    // The active choice does nothing.
    host.sent.clear();
    editor.LabelCheckMicLineChn_Click(1);
    EXPECT_TRUE(host.sent.empty());

    // A linked mic pair: the partner follows, then the gain again in the mic law.
    Link(0, 1);
    R16().InGainSens[3] = 20;
    Show(3);
    editor.LabelCheckMicLineChn_Click(1);
    EXPECT_EQ(host.sent, (std::vector<SentFrame>{Cmd(18, {0, 3, 1}), Cmd(18, {0, 2, 1}), Cmd(1, {0, 20, 3})}));
    EXPECT_EQ(editor.Look().gain.text, "20");
    EXPECT_EQ(host.gainCells[3], "20 dB");

    // A lost source command ends the click there.
    host.sent.clear();
    host.results = {-1};
    editor.LabelCheckMicLineChn_Click(0);
    EXPECT_EQ(host.sent.size(), 1u);
    EXPECT_EQ(R16().InMicLineMask[1] & 0x0C, 0x04);

    // The 28-channel family's line, network and USB channels take no source click.
    host = FakeChannelHost();
    auto& editor28 = Console(1);
    Show(20);
    editor28.LabelCheckMicLineChn_Click(0);
    editor28.LabelCheckMicLineChn_Click(1);
    EXPECT_TRUE(host.sent.empty());
}

TEST_F(ChannelTest, MicToLineShowsThePhantomOffAndKeepsItsBit)
{
    auto& editor = Console(0);
    R16().InMicLineMask = {0, 0x01};
    R16().InPhantomMask = 0x01;
    Show(0);
    EXPECT_TRUE(editor.Look().phantomOn);
    editor.LabelCheckMicLineChn_Click(0);
    EXPECT_FALSE(editor.Look().phantomOn);
    EXPECT_FALSE(editor.Look().phantomEnabled);
    EXPECT_FALSE(host.phantomMarks[0]);
    EXPECT_EQ(R16().InPhantomMask, 0x01);
    editor.LabelCheckPhantom_Click(); // disabled: nothing
    editor.LabelCheckMicLineChn_Click(1);
    EXPECT_TRUE(editor.Look().phantomOn);
    EXPECT_TRUE(host.phantomMarks[0]);
    for (const SentFrame& f : host.sent)
        EXPECT_NE(f.code, 20);
}

TEST_F(ChannelTest, FeedbackEliminatorUnits)
{
    auto& editor = Console(0);
    R16().FbkOffMask = 0x02;
    R16().FbkFreqDisp = {4, 7};
    Show(2);

    editor.LabelFeedback_Click(1);
    EXPECT_EQ(R16().FbkSrcChn[0], 3);
    EXPECT_EQ(editor.Look().feedbackOn, (std::array<bool, 2>{true, false}));
    EXPECT_EQ(host.sent, (std::vector<SentFrame>{Cmd(42, {0, 0, 3, 0, 4})}));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"InitFrmEditFeeback", "OverviewFeedbackCells"}));

    // The other unit while the channel has unit 1: nothing at all.
    host.sent.clear();
    editor.LabelFeedback_Click(2);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_TRUE(prompts.empty());

    // Again: released.
    editor.LabelFeedback_Click(1);
    EXPECT_EQ(R16().FbkSrcChn[0], 0);
    EXPECT_EQ(host.sent, (std::vector<SentFrame>{Cmd(42, {0, 0, 0, 0, 4})}));

    // Unit 2 (off) is free: its off bit and step go with it.
    host.sent.clear();
    editor.LabelFeedback_Click(2);
    EXPECT_EQ(host.sent, (std::vector<SentFrame>{Cmd(42, {0, 1, 3, 1, 7})}));

    // Unit 2 serves channel 3; channel 5 asks for it.
    host.sent.clear();
    Show(4);
    editor.LabelFeedback_Click(2);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].text, "Feedback Eliminator 2 already assigned to Input CH.3");
    EXPECT_EQ(prompts[0].title, "Feedback Eliminator");
    EXPECT_EQ(prompts[0].icon, qz::ui::PromptIcon::Information);
    EXPECT_EQ(R16().FbkSrcChn[1], 3);
    EXPECT_TRUE(host.sent.empty());
}
