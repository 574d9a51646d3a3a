// Filling the strips from the record for every view of both families.
#include "FakeStripHost.h"
#include "screens/strips/StripConsole.h"

#include <gtest/gtest.h>

using namespace qz::strips;

namespace {

// Fills the console from a prepared record and checks what the strips show, without any edit. A
// test writes bytes into the live record through this span, chooses the view in the fake host and
// then runs the fill, which turns codes into slider positions, texts and indicators. A fill must
// be silent: it may neither send nor write to the mixer, and it leaves the host's send suppression
// as it found it. The bytes shown are not altered either, even when a code is out of range.
std::span<uint8_t> Record(FakeStripHost& host, int family)
{
    if (family == 1)
        return qz::RecordBytes(host.image->DeviceState28[0]);
    return qz::RecordBytes(host.image->DeviceState16[0]);
}

// The effect link byte matters only to the large family, and the layout is checked only for a
// strip that is shown.
struct ViewCase {
    int family;
    int view;
    int strip;
    uint8_t efxLink;
    bool shown;
    StripLayout layout;
};

class FillViewTest : public ::testing::TestWithParam<ViewCase> {};

TEST_P(FillViewTest, ShowsTheViewsControlsAndSendsNothing)
{
    const auto& c = GetParam();
    FakeStripHost host;
    if (c.family == 1)
        Record(host, 1)[2046] = c.efxLink;
    StripConsole console(host, c.family);
    host.views[0] = 0;
    // The main view is filled first, so the second fill has to switch a strip that already has a
    // layout and content.
    console.InitFrmInputMix();
    host.views[0] = c.view;
    console.InitFrmInputMix();

    const StripLook& look = console.Look(c.strip);
    EXPECT_EQ(look.contentShown, c.shown);
    if (c.shown) {
        EXPECT_EQ(look.layout, c.layout);
        EXPECT_EQ(look.sliderMax, c.layout == StripLayout::Main ? 191 : 131);
        EXPECT_EQ(look.coverL.height, c.layout == StripLayout::Main ? 1510.0f : 2235.0f);
    }
    EXPECT_TRUE(host.sent.empty());
    EXPECT_TRUE(host.writes.empty());
    EXPECT_FALSE(host.sendingSuppressed);
}

// Strip 16 shows in view 7 only when the effect link is set. View 11 is the opposite half: strip
// 16 has content there without a link and strip 0 has none.
INSTANTIATE_TEST_SUITE_P(
    BothFamilies, FillViewTest,
    ::testing::Values(ViewCase{0, 0, 3, 0, true, StripLayout::Main}, ViewCase{0, 4, 3, 0, true, StripLayout::Send},
                      ViewCase{0, 8, 15, 0, true, StripLayout::Send}, ViewCase{1, 0, 29, 0, true, StripLayout::Main},
                      ViewCase{1, 6, 29, 0, true, StripLayout::Send}, ViewCase{1, 7, 15, 0, true, StripLayout::Send},
                      ViewCase{1, 7, 16, 0, false, StripLayout::Send}, ViewCase{1, 7, 16, 1, true, StripLayout::Send},
                      ViewCase{1, 11, 0, 0, false, StripLayout::Send}, ViewCase{1, 11, 16, 0, true, StripLayout::Send}));

TEST(StripConsoleFill, LevelsPicksAndIndicatorsComeFromTheRecord)
{
    FakeStripHost host;
    auto rec = Record(host, 0);
    rec[152 + 0] = 191;         // InFader ch 0 top
    rec[152 + 1] = 0;           // ch 1 bottom
    // Four send bytes per channel: channel 2 has its first at 885 + 8 = 893.
    rec[885 + 4 * 2 + 0] = 131; // AUX1 send of ch 2 at 0 dB
    rec[877 + 0 + 4] = 0x04;    // AUX1 pick of ch 2 after the fader
    rec[151] = 0x08;            // ch 3 muted
    // The solo bit is inverted, so the channels left at zero in this record show solo on.
    rec[952] = 0x10;            // ch 4 solo off
    rec[1463 + 1] = 0x20;       // ch 5 in DCA 2
    // Pair 3 is channels 6 and 7.
    host.pairLinked[0][0][3] = 1;
    // Without this the selected channel would not be marked in its caption.
    host.image->InputParShown[0] = true;
    host.selectedInput[0] = 6;
    StripConsole console(host, 0);
    console.InitFrmInputMix();

    // Position is range minus code: 191 - 191 = 0 at the top, and code 0 gives 191 at the bottom.
    EXPECT_EQ(console.Look(0).sliderPosition, 0);
    EXPECT_EQ(console.Look(0).levelText, "12");
    EXPECT_EQ(console.Look(1).sliderPosition, 191);
    EXPECT_DOUBLE_EQ(console.Look(1).knobTop, 3760.0);
    EXPECT_TRUE(console.Look(3).muteOn);
    EXPECT_FALSE(console.Look(4).soloOn);
    EXPECT_TRUE(console.Look(5).soloOn);
    // The fill also passes the solo state on to the host's cells.
    EXPECT_FALSE(host.soloCells[4]);
    EXPECT_TRUE(console.Look(5).dca[1]);
    EXPECT_EQ(console.Look(5).dcaEnabled, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(console.Look(4).dcaEnabled, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_TRUE(console.Look(6).linkShown && console.Look(7).linkShown);
    EXPECT_FALSE(console.Look(5).linkShown);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(console.Look(i).captionSelected, i == 6) << i;

    host.views[0] = 1;
    console.InitFrmInputMix();
    // The same channel now shows its send: 131 - 131 = 0, the top of the shorter range, which
    // reads 0 dB.
    EXPECT_EQ(console.Look(2).sliderPosition, 0);
    EXPECT_EQ(console.Look(2).levelText, "0");
    EXPECT_TRUE(console.Look(2).sendPickAfl);
    EXPECT_FALSE(console.Look(1).sendPickAfl);
    EXPECT_TRUE(host.sent.empty());
}

// The fill raises the suppression for its own work, so it has to put back the earlier value.
// Simply lowering it would let a caller's remaining steps send.
TEST(StripConsoleFill, KeepsARaisedSuppressionRaised)
{
    FakeStripHost host;
    host.sendingSuppressed = true;
    StripConsole console(host, 1);
    console.InitFrmInputMix();
    EXPECT_TRUE(host.sendingSuppressed);
}

TEST(StripConsoleFill, LinkedEffectPairShowsTheSecondMembersSends)
{
    FakeStripHost host;
    auto rec = Record(host, 1);
    rec[2046] = 0x01;                 // FX1 linked to FX5
    rec[1621 + 8 * 0 + 4] = 100;      // FX5 slot 0 (channel 16)
    rec[1621 + 8 * 0 + 0] = 50;       // FX1 slot 0 (channel 0)
    host.views[0] = 7;
    StripConsole console(host, 1);
    console.InitFrmInputMix();
    // In view 7 the link lets channels 16 and up show FX5 while the lower ones stay on FX1: 131 -
    // 100 = 31 and 131 - 50 = 81.
    EXPECT_EQ(console.Look(16).sliderPosition, 31);
    EXPECT_EQ(console.Look(0).sliderPosition, 81);
}

TEST(StripConsoleFill, OutOfRangeCodesShowClampedAndStayInTheRecord)
{
    FakeStripHost host;
    auto rec = Record(host, 0);
    rec[152] = 250;
    rec[168] = 99;
    StripConsole console(host, 0);
    console.InitFrmInputMix();
    // Code 250 is shown as 191, so the position is 191 - 191 = 0, and pan 99 is shown as its end,
    // 60.
    EXPECT_EQ(console.Look(0).sliderPosition, 0);
    EXPECT_EQ(console.Look(0).panPosition, 60);
    EXPECT_EQ(rec[152], 250);
    EXPECT_EQ(rec[168], 99);
}

TEST(StripConsoleFill, CaptionClickSelectsOnlyWhileTheEditorIsShown)
{
    FakeStripHost host;
    StripConsole console(host, 0);
    console.InitFrmInputMix();
    // With the editor hidden the click leaves the selection at 0.
    console.LabelInChn_Click(3);
    EXPECT_EQ(host.selectedInput[0], 0);
    EXPECT_EQ(host.editorLoads, 0);

    host.image->InputParShown[0] = true;
    console.LabelInChn_Click(3);
    EXPECT_EQ(host.selectedInput[0], 3);
    EXPECT_EQ(host.editorLoads, 1);
    EXPECT_TRUE(console.Look(3).captionSelected);
    // A click on the channel already selected does not load the editor again.
    console.LabelInChn_Click(3);
    EXPECT_EQ(host.editorLoads, 1);
    EXPECT_TRUE(host.sent.empty());
}

} // namespace
