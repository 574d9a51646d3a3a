// The bus screens in the started program: what start-up leaves them showing, the family
// selector, the trace button, the names, and the preset buttons reaching their operations.
#include "link/FrmTestCmd.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/ShapeSwitch.h"
#include "screens/buses/FrmBus.h"
#include "screens/buses/FrmBusButton.h"
#include "screens/buses/FrmBusEfx.h"
#include "screens/buses/FrmBusGroup.h"
#include "screens/buses/FrmEditButton.h"
#include "screens/buses/FrmFaderMonitor.h"
#include "screens/buses/FrmFaderSelect.h"
#include "screens/buses/FrmMainOut.h"
#include "screens/buses/FrmOutput28.h"
#include "setup/FrmSetup.h"
#include "shell/ShellFixture.h"
#include "usb/FrmUSB.h"

#include <QLabel>
#include <QTest>

using namespace qz;
using namespace qz::buses;
using ui::PromptAnswer;
using ui::PromptRecord;
using ui::ScopedPromptAnswers;

using AppWiringTest = test::ShellFixture;

TEST_F(AppWiringTest, StartUpPagesTraceAndPresetButtons)
{
    ASSERT_TRUE(Start());
    AppContext& c = Ctx();
    ShellScreens& s = c.Screens;
    for (FrmBusButton* bus : {s.FrmBusButton, s.FrmBusButton28}) {
        ASSERT_NE(bus, nullptr);
        EXPECT_TRUE(bus->ViewButton(0)->isActive());
    }
    for (FrmEditButton* edit : {s.FrmEditButton, s.FrmEditButton28}) {
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->PageButton(16)->isActive());
    }
    for (int slot = 0; slot < kSlotCount; ++slot)
        EXPECT_EQ(c.Connect.SelectedBus[static_cast<size_t>(slot)], 0);
    EXPECT_FALSE(c.Image.InputParShown[0] || c.Shell.AuxShown[0] || c.Shell.MasterShown[0] || c.Shell.OutputShown[0] ||
                 c.Shell.EditEfxShown[0]);
    // The aux output page and the setup window are editor pages: MIXER hid them.
    EXPECT_FALSE(s.FrmOutput28->isVisibleTo(&Main()));
    EXPECT_FALSE(s.FrmSetup->isVisibleTo(&Main()));
    EXPECT_TRUE(s.FrmBus->FamilySelector(1)->isActive());
    EXPECT_FALSE(s.FrmBus->TraceButton()->isVisibleTo(s.FrmBus));
    EXPECT_EQ(s.FrmMainOut->Console().Family(), 1);

    // The meter poll writes the reconnection counters into the status panel.
    c.Link.RetryCount = 3;
    Main().Meters().Tick();
    EXPECT_EQ(s.FrmBus->LabelRetry()->text(), QStringLiteral("3"));

    // EDIT pages show their windows; the USB button loads the USB window and stays lit until it
    // closes.
    FrmEditButton* edit = c.Screens.FrmEditButton28;
    edit->LoadButtonBus(15);
    EXPECT_TRUE(c.Screens.FrmOutput28->isVisibleTo(&Main()));
    EXPECT_TRUE(c.Shell.OutputShown[0]);
    edit->LoadButtonBus(26);
    EXPECT_FALSE(c.Screens.FrmOutput28->isVisibleTo(&Main()));
    EXPECT_TRUE(c.Screens.FrmSetup->isVisibleTo(&Main()));
    edit->LabelUSB_Click();
    EXPECT_TRUE(c.Shell.UsbWindowOpen);
    EXPECT_TRUE(edit->UsbButton()->isActive());
    ASSERT_NE(c.Screens.UsbWindow, nullptr);
    EXPECT_TRUE(c.Screens.UsbWindow->Loaded());
    edit->LabelUSB_Click();  // brings the loaded window to the front only
    EXPECT_TRUE(edit->UsbButton()->isActive());
    c.Screens.UsbWindow->close();
    EXPECT_FALSE(c.Shell.UsbWindowOpen);
    EXPECT_FALSE(edit->UsbButton()->isActive());

    // "Win" opens the trace window inside the main window.
    c.Connect.TraceButtonVisible = true;
    c.SetTraceButtonVisible(true);
    EXPECT_TRUE(c.Screens.FrmBus->TraceButton()->isVisibleTo(c.Screens.FrmBus));
    QTest::mouseClick(c.Screens.FrmBus->TraceButton(), Qt::LeftButton);
    EXPECT_TRUE(c.Link.TraceOn);
    EXPECT_TRUE(c.Screens.TraceWindow->isVisibleTo(&Main()));

    // The preset buttons reach their operations.
    ScopedPromptAnswers answers([](const PromptRecord&) { return PromptAnswer::Ok; });
    auto* update = c.Screens.FrmEditButton28->findChild<ui::ShapeSwitch*>(QStringLiteral("LabelUpdateGUI"));
    ASSERT_NE(update, nullptr);
    QTest::mouseClick(update, Qt::LeftButton);
    const auto& history = ui::PromptService::instance().history();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].text, QStringLiteral("Function not available in Off-line mode"));
}

TEST_F(AppWiringTest, FamilySelectorAndNames)
{
    ASSERT_TRUE(Start());
    AppContext& c = Ctx();
    c.Connect.SelectedBus[0] = 3;
    c.Connect.SelectedBus[4] = 2;
    c.Screens.FrmEditButton->LoadButtonBus(15);
    QTest::mouseClick(c.Screens.FrmBus->FamilySelector(0), Qt::LeftButton);
    EXPECT_EQ(c.Image.SelectedFamily, MixerFamily::Family16);
    EXPECT_TRUE(c.Screens.FrmBus->FamilySelector(0)->isActive());
    EXPECT_EQ(c.Connect.SelectedBus[0], 0);
    EXPECT_TRUE(c.Screens.FrmEditButton->PageButton(16)->isActive());
    EXPECT_FALSE(c.Shell.OutputShown[0]);
    EXPECT_EQ(c.Image.DcaNames16[0], "DCA1");
    EXPECT_EQ(c.Screens.FrmMainOut->Console().Family(), 0);

    // With a mixer on line the selector does nothing.
    c.Image.DeviceTable[2].Connected = -1;
    QTest::mouseClick(c.Screens.FrmBus->FamilySelector(1), Qt::LeftButton);
    EXPECT_EQ(c.Image.SelectedFamily, MixerFamily::Family16);

    // Names reach the captions as plain text up to a 0 byte, control bytes as blanks; the family
    // not shown leaves the shared screens alone.
    c.Image.FxNames28[6] = "Pl\tate";
    c.Image.AuxNames16[3] = "Wedge";
    c.Image.DcaNames16[1] = std::string("<b>Drums</b>\0\x01", 13);
    c.ShowNameLabels(MixerFamily::Family28);
    c.ShowNameLabels(MixerFamily::Family16);
    EXPECT_EQ(c.Screens.FrmBusEfx28->Console().Look().strips[6].caption, "Pl ate");
    EXPECT_EQ(c.Screens.FrmOutput28->Console().Look().caption[3], "Wedge");
    EXPECT_EQ(c.Screens.FrmBusGroup->Console().Look().caption[1], "<b>Drums</b>");
    c.Image.DcaNames28[1] = "Keys";
    c.ShowNameLabels(MixerFamily::Family28);
    EXPECT_EQ(c.Screens.FrmBusGroup->Console().Look().caption[1], "<b>Drums</b>");
}
