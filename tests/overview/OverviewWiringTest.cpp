// The overview panels in the running program: created at start-up under the EDIT panel, refreshed
// by the MIXER button and the strips, placed and scrolled with the 28-channel strips, and painted
// by the channel editor.
#include "shell/ShellFixture.h"

#include "platform/ui/Twips.h"
#include "screens/buses/FrmEditButton.h"
#include "screens/channel/FrmInputPar.h"
#include "screens/overview/FrmInfoMain.h"
#include "screens/strips/FrmInputMix.h"
#include "screens/strips/FrmInputMix28.h"
#include "state/RecordField.h"

#include <QMdiSubWindow>

namespace qz {
namespace {

using overview::Cell;
using overview::FrmInfoMain;

class OverviewWiringTest : public test::ShellFixture {
protected:
    FrmInfoMain* Panel(int family) { return Ctx().Overview.Panel(family); }
    uint8_t& At16(int offset) { return RecordBytes(Ctx().Image.DeviceState16[0])[static_cast<size_t>(offset)]; }
    uint8_t& At28(int offset) { return RecordBytes(Ctx().Image.DeviceState28[0])[static_cast<size_t>(offset)]; }
};

TEST_F(OverviewWiringTest, BothPanelsAreCreatedUnderTheEditPanel)
{
    ASSERT_TRUE(Start());
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        FrmInfoMain* panel = Panel(family);
        ASSERT_NE(panel, nullptr);
        QWidget* edit = family == 1 ? Ctx().Screens.FrmEditButton28 : Ctx().Screens.FrmEditButton;
        const ui::TwipsRect editFrame = ui::TwipsGeometry(edit->parentWidget());
        const ui::TwipsRect frame = ui::TwipsGeometry(panel->parentWidget());
        EXPECT_DOUBLE_EQ(frame.left, 10.0);
        EXPECT_DOUBLE_EQ(frame.top, editFrame.top + editFrame.height + 30.0);
    }
}

TEST_F(OverviewWiringTest, MixerButtonOfTheTwentyEightChannelPanelRefreshesIt)
{
    ASSERT_TRUE(Start());
    Ctx().Image.SelectedFamily = MixerFamily::Family28;
    At28(1773 + 2) = 131; // AUX3 of channel 1
    Ctx().LoadEditButton(MixerFamily::Family28, 1);
    EXPECT_NE(Panel(1)->Console().Column(0).bars[2].width, 580.0f);
    Ctx().LoadEditButton(MixerFamily::Family28, 16);
    EXPECT_FLOAT_EQ(Panel(1)->Console().Column(0).bars[2].width, 580.0f);
    EXPECT_FALSE(Panel(1)->parentWidget()->isHidden());
}

TEST_F(OverviewWiringTest, StripsRefreshPlaceAndScrollThePanel)
{
    ASSERT_TRUE(Start());
    // 16-channel strips: a mute click repaints the whole panel.
    At16(885 + 4 * 3) = 131; // AUX1 of channel 4
    Ctx().Screens.FrmInputMix->Console().ImageInMute_Click(3);
    EXPECT_FLOAT_EQ(Panel(0)->Console().Column(3).bars[0].width, 580.0f);

    // 28-channel strips: columns in strip order, scrolled with the strips.
    FrmInfoMain* panel = Panel(1);
    EXPECT_DOUBLE_EQ(ui::TwipsGeometry(panel->FrameInput(5)).left, 735.0 * 5 + 10);
    EXPECT_DOUBLE_EQ(ui::TwipsGeometry(panel->FrameInput(31)).left, 735.0 * 31 + 10);
    Ctx().Image.SelectedFamily = MixerFamily::Family28;
    Ctx().Screens.FrmInputMix28->Console().ScrollTo(16);
    EXPECT_DOUBLE_EQ(ui::TwipsGeometry(panel->FrameChMobile()).left, -11760.0);

    // A strip's solo paints the solo cell.
    At28(1969 + 3) = 0x00; // channel 1 solo on
    Ctx().Screens.FrmInputMix28->LoadInSolo(0, 0);
    EXPECT_EQ(panel->Console().Column(0).Of(Cell::Solo).caption, "ON");
}

TEST_F(OverviewWiringTest, ChannelEditorPaintsTheCellsItChanges)
{
    ASSERT_TRUE(Start());
    FrmInfoMain* panel = Panel(0);
    channel::FrmInputPar* editor = Ctx().Screens.FrmInputPar;
    At16(128) = 0;
    At16(129) = 0;
    editor->Console().UpDownInGainSens_Change(44); // channel 1, line scale
    EXPECT_EQ(panel->Console().Column(0).Of(Cell::Gain).caption, "4 dB");
    At16(736 + 0) = 0x80;
    editor->LoadInCmp(0);
    EXPECT_EQ(panel->Console().Column(0).Of(Cell::Cmp).caption, "OFF");
    editor->LoadMutePst(0);
    EXPECT_EQ(panel->Console().Column(0).Of(Cell::MutePst).caption, (At16(185) & 1) ? "ON" : "OFF");
}

} // namespace
} // namespace qz
