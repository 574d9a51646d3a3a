// The output EQ editors' analyser panel against the simulated mixer: the switch, the fields and
// what an editor's close switches off.

#include "RtaFixture.h"

#include "screens/output_eq/RtaPanel.h"
#include "state/RecordField.h"

using qz::output_eq::RtaPanel;
using qz::output_eq::RtaPanelLook;

// Calls the panel's handlers directly and checks the result in three places: the context's
// analyser flags, the panel's Look, and the code 33 frames the simulated mixer logged. The
// parameter is the mixer family, 0 for 16 channels and 1 for 28. The panel and the analyser window
// share the context's flags, so a test can play the window's part by setting them, without
// creating one.
class RtaPanelTest : public SimRtaTest, public testing::WithParamInterface<int> {
protected:
    RtaPanel MakePanel(int source)
    {
        return RtaPanel(ctx.Rta, [source] { return source; }, RtaPanelLook::LabelColour::Grey);
    }
    // Writes one raw byte of the setup record on the application's side, not in the simulated
    // mixer's memory; the two families keep that record in different types.
    void SetSetup(int offset, uint8_t value)
    {
        if (family_ == 1)
            qz::RecordBytes(ctx.Image.DeviceSetup28[kSlot])[static_cast<size_t>(offset)] = value;
        else
            qz::RecordBytes(ctx.Image.DeviceSetup16[kSlot])[static_cast<size_t>(offset)] = value;
    }
};

TEST_P(RtaPanelTest, SwitchTurnsTheAnalyserOnAndOff)
{
    StartMixer(GetParam());
    // These three bytes come back in the frames expected below: 40 as the sixth argument, 2 as the
    // fourth and 25 as the seventh.
    SetSetup(203, 40);
    SetSetup(204, 2);
    SetSetup(206, 25);
    RtaPanel panel = MakePanel(0);
    panel.ImageRTAEn_Click();
    EXPECT_TRUE(ctx.Analyser.RtaOn);
    EXPECT_TRUE(ctx.Analyser.RtaFromEditor);
    EXPECT_FALSE(panel.Look().graphInFront);
    EXPECT_TRUE(panel.Look().timerRunning);
    EXPECT_EQ(panel.Look().labelColour, RtaPanelLook::LabelColour::Orange);
    panel.ImageRTAEn_Click();
    EXPECT_FALSE(ctx.Analyser.RtaOn);
    EXPECT_TRUE(panel.Look().graphInFront);
    EXPECT_EQ(panel.Look().label, "RTA Disabled");
    WaitForAcks(2);
    // The first argument is 1 in the panel's frames and 0 in the window's. The second is the
    // switch, the one value that differs between the two clicks.
    EXPECT_EQ(FramesOf(33), (std::vector<std::vector<uint8_t>>{Expected(33, {1, 1, 0, 2, 8, 40, 25, 0}),
                                                               Expected(33, {1, 0, 0, 2, 8, 40, 25, 0})}));
    StopMixer();
}

TEST_P(RtaPanelTest, SwitchRefusesWhileTheWindowIsOpen)
{
    StartMixer(GetParam());
    ctx.Shell.RtaWindowOpen = true;
    std::vector<qz::ui::PromptRecord> asked;
    // Must be in place before the click: it answers the warning with Ok and keeps a copy of what
    // was asked.
    const qz::ui::ScopedPromptAnswers answer([&](const qz::ui::PromptRecord& r) {
        asked.push_back(r);
        return qz::ui::PromptAnswer::Ok;
    });
    RtaPanel panel = MakePanel(5);
    panel.ImageRTAEn_Click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "Before to continue, please close the RTA window");
    EXPECT_EQ(asked[0].title, "Warning");
    EXPECT_FALSE(ctx.Analyser.RtaOn);
    EXPECT_TRUE(sim->Log().empty());
    StopMixer();
}

TEST_P(RtaPanelTest, FieldsStoreShowAndSend)
{
    StartMixer(GetParam());
    RtaPanel panel = MakePanel(5);
    // The field shows a converted value, but the frame below carries the raw one: 43 shows as 3.5,
    // and 20 further down as -10.
    panel.MicChanged(43);
    EXPECT_EQ(panel.Look().micText, "3.5");
    panel.PNoiseChanged(20);
    EXPECT_EQ(panel.Look().pNoiseText, "-10");
    // The microphone and noise fields leave this flag alone; the samples field sets it, even
    // though the analyser is still off.
    EXPECT_FALSE(ctx.Analyser.RtaFromEditor);
    panel.SamplesChanged(3);
    EXPECT_EQ(panel.Look().samplesText, "16384");
    EXPECT_EQ(ctx.Image.RtaSamplesIndex, 3);
    EXPECT_TRUE(ctx.Analyser.RtaFromEditor);
    // Three changes send three frames. The last one is enough to check, as it holds all three new
    // values.
    WaitForAcks(3);
    ASSERT_FALSE(FramesOf(33).empty());
    EXPECT_EQ(FramesOf(33).back(), Expected(33, {1, 0, 5, 3, 8, 43, 20, 0}));
    // The mixer keeps the samples window in its setup block.
    EXPECT_EQ(sim->MemoryAt(204), 3);
    StopMixer();
}

TEST_P(RtaPanelTest, CloseSwitchesOffOnlyWhatTheEditorSwitchedOn)
{
    StartMixer(GetParam());
    RtaPanel panel = MakePanel(0);
    // Switched on by the analyser window: the editor's close leaves it running.
    ctx.Analyser.RtaOn = true;
    ctx.Analyser.RtaFromEditor = false;
    EXPECT_TRUE(panel.SwitchOffAtClose());
    EXPECT_TRUE(ctx.Analyser.RtaOn);
    // Switched on by an editor while the window is open: still left alone.
    ctx.Analyser.RtaFromEditor = true;
    ctx.Shell.RtaWindowOpen = true;
    // SwitchOffAtClose returns true here too, so its result does not tell whether anything was
    // switched off; the flag and the empty log do.
    EXPECT_TRUE(panel.SwitchOffAtClose());
    EXPECT_TRUE(sim->Log().empty());
    // Switched on by the editor alone: off.
    ctx.Shell.RtaWindowOpen = false;
    EXPECT_TRUE(panel.SwitchOffAtClose());
    EXPECT_FALSE(ctx.Analyser.RtaOn);
    WaitForAcks(1);
    EXPECT_EQ(FramesOf(33), (std::vector<std::vector<uint8_t>>{Expected(33, {1, 0, 0, 0, 8, 0, 0, 0})}));
    StopMixer();
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, RtaPanelTest, testing::Values(0, 1));
