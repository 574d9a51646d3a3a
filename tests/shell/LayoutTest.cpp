// Every EDIT page of both families, and every window and dialog beside the console, laid out as
// the layout check asks: nothing on view overlaps what it does not hold, every frame and control
// lies whole in its page, every box stands by its label, a page is exactly its area and a
// dialog ends at what it shows. Pages and windows are checked in each state that shows other
// controls.
#include "LayoutCheck.h"
#include "ShellFixture.h"
#include "UsbStates.h"

#include "link/FrmTestCmd.h"
#include "link/FrmshowInfo.h"
#include "link/connect/FrmAddDevice.h"
#include "link/connect/FrmIPSearch.h"
#include "link/connect/FrmResetMemory.h"
#include "link/connect/FrmSycronize.h"
#include "platform/ui/PageArea.h"
#include "screens/buses/EditPanelConsole.h"
#include "screens/buses/FamilySelector.h"
#include "screens/buses/FrmOrderBusChn.h"
#include "screens/effects/FrmBPM.h"
#include "screens/effects/FrmBPMRate.h"
#include "screens/effects/FrmEditEfx.h"
#include "screens/output_eq/EqEditorInstance.h"
#include "screens/output_eq/FrmMonitorRTA.h"
#include "screens/output_eq/OutputEqEditor.h"
#include "setup/FrmLabels.h"
#include "setup/FrmLabels28.h"
#include "setup/FrmSetup.h"
#include "setup/FrmStore.h"
#include "setup/FwUpdateDemo.h"
#include "shell/FrmSplash.h"
#include "usb/FrmEditPlayList.h"
#include "usb/FrmUSB.h"
#include "usb/FrmViewPlaylist.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qz {
namespace {

class LayoutTest : public test::ShellFixture {
protected:
    void Expect(const std::set<std::string>& faults)
    {
        std::string list;
        for (const std::string& fault : faults)
            list += "  " + fault + "\n";
        EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:\n" << list;
    }

    void ExpectPageLaidOut(QWidget* page, bool wide, const QString& picture = {})
    {
        ASSERT_NE(page, nullptr);
        const QSizeF area(wide ? ui::kWidePageWidthTwips : ui::kPageWidthTwips, ui::kPageHeightTwips);
        Expect(check_.PageFaults(page, area, picture.isEmpty() ? QString() : PicturePath(picture)));
    }

    // A window the user may resize, or one that shows a picture of its own.
    void ExpectWindowLaidOut(QWidget* window, const QString& picture = {})
    {
        Expect(check_.WindowFaults(window, picture.isEmpty() ? QString() : PicturePath(picture)));
    }

    void ExpectDialogLaidOut(QWidget* dialog, const QString& picture = {})
    {
        Expect(check_.DialogFaults(dialog, picture.isEmpty() ? QString() : PicturePath(picture)));
    }

    // The page the last EDIT key brought to the front.
    QWidget* ShownPage()
    {
        const QList<QMdiSubWindow*> stack = Main().subWindowList(QMdiArea::StackingOrder);
        for (auto it = stack.crbegin(); it != stack.crend(); ++it)
            if ((*it)->isVisible())
                return (*it)->widget();
        return nullptr;
    }

    test::LayoutCheck check_;
};

// Every page of both families as its key shows it; the effects editor with each modulation type
// and the setup page with each of its tabs.
TEST_F(LayoutTest, EveryEditPageOfBothFamilies)
{
    ASSERT_TRUE(Start());
    Main().setAttribute(Qt::WA_DontShowOnScreen);
    Main().show();
    for (const MixerFamily family : {MixerFamily::Family16, MixerFamily::Family28}) {
        const int f = static_cast<int>(family);
        SCOPED_TRACE(f == 0 ? "16-channel family" : "28-channel family");
        buses::LabelSelectMixer_Click(Ctx().Buses, f);
        ASSERT_EQ(Ctx().Image.SelectedFamily, family);
        for (const buses::EditButton& key : buses::EditButtonsOf(f)) {
            SCOPED_TRACE("EDIT " + std::string(key.caption));
            Ctx().LoadEditButton(family, key.index);
            QWidget* page = ShownPage();
            // The output-processing pages (MAIN, AUX1..) reach across the side panels.
            const bool wide = key.index == buses::kEditMain || QString::fromLatin1(key.caption).startsWith(u"AUX");
            ExpectPageLaidOut(page, wide,
                              QStringLiteral("layout_%1_%2").arg(f == 0 ? 16 : 28).arg(QString::fromLatin1(key.caption))
                                  .replace(u' ', u'_'));
            if (key.index == buses::kEditFx) {
                QComboBox* types = Ctx().Screens.FrmEditEfx->ModTypeCombo();
                for (int type = 0; type < types->count(); ++type) {
                    SCOPED_TRACE(types->itemText(type).toStdString());
                    types->setCurrentIndex(type);
                    emit types->activated(type);
                    ExpectPageLaidOut(page, false);
                }
            }
            if (key.index == buses::kEditSetup) {
                for (int tab = 0; tab < FrmSetup::kPageCount; ++tab) {
                    SCOPED_TRACE("tab " + std::to_string(tab));
                    Ctx().Screens.FrmSetup->ShowSetupPage(tab);
                    ExpectPageLaidOut(page, false);
                }
                Ctx().Screens.FrmSetup->ShowSetupPage(0);
            }
        }
    }
}

// The windows and dialogs of both families beside the console: the name editor, Store and Recall
// Preset (also while the mixer recalls), the tempo dialogs, the connect dialogs and the others.
TEST_F(LayoutTest, EveryWindowAndDialog)
{
    ASSERT_TRUE(Start());
    AppContext& c = Ctx();
    {
        FrmSplash splash(c, Main());
        ExpectWindowLaidOut(&splash);
    }
    for (const MixerFamily family : {MixerFamily::Family16, MixerFamily::Family28}) {
        const int f = static_cast<int>(family);
        SCOPED_TRACE(f == 0 ? "16-channel family" : "28-channel family");
        buses::LabelSelectMixer_Click(c.Buses, f);
        ASSERT_EQ(c.Image.SelectedFamily, family);
        for (const outputs::OutputBus bus : {outputs::OutputBus::Main, outputs::OutputBus::Aux}) {
            output_eq::OutputEqEditor editor(c.EqEditors, output_eq::EditorInstanceOf(bus), &Main());
            editor.Form_Load();
            ExpectWindowLaidOut(&editor);
        }
        for (const int page : {0, 1}) {
            c.Shell.OrderEditorMode = page;
            buses::FrmOrderBusChn order(c.Buses, Main().MenuAssignedChn(), Main().MenuAssignedEfx(), &Main());
            ExpectDialogLaidOut(&order);
        }
        if (family == MixerFamily::Family16) {
            FrmLabels names(c.Setup, &Main());
            ExpectDialogLaidOut(&names, QStringLiteral("layout_names_16"));
        } else {
            FrmLabels28 names(c.Setup, &Main());
            ExpectDialogLaidOut(&names, QStringLiteral("layout_names_28"));
        }
    }
    for (const int recall : {0, 1}) {
        SCOPED_TRACE(recall == 1 ? "Recall Preset" : "Store Preset");
        c.Setup.PresetRecallMode = static_cast<int16_t>(recall);
        FrmStore store(c.Setup, &Main());
        ExpectDialogLaidOut(&store, recall == 1 ? QStringLiteral("layout_recall") : QStringLiteral("layout_store"));
        if (recall == 1) {
            SCOPED_TRACE("while the mixer recalls");
            store.Label2()->show();
            ExpectDialogLaidOut(&store);
        }
    }
    effects::FrmBPM delayTempo(*c.Screens.FrmEditEfx, c.EfxState, &Main());
    ExpectDialogLaidOut(&delayTempo);
    effects::FrmBPMRate rateTempo(*c.Screens.FrmEditEfx, c.EfxState, &Main());
    ExpectDialogLaidOut(&rateTempo);
    FrmAddDevice addDevice(c.Connect, &Main());
    ExpectDialogLaidOut(&addDevice);
    FrmIPSearch search(c.Connect, {}, &Main());
    ExpectDialogLaidOut(&search);
    FwUpdateDemo update(c.Setup, &Main());
    ExpectDialogLaidOut(&update);
    int16_t direction = 0;
    FrmSycronize sync(direction, &Main());
    ExpectDialogLaidOut(&sync);
    FrmResetMemory reset(c.Link, 0, &Main());
    ExpectDialogLaidOut(&reset);
    ExpectDialogLaidOut(c.Screens.RetryInfo);
    ExpectDialogLaidOut(c.Screens.TraceWindow);
    ExpectWindowLaidOut(c.Screens.RtaWindow);
    usb::FrmEditPlayList playlist(*c.Screens.UsbWindow);
    ExpectWindowLaidOut(&playlist);
    usb::FrmViewPlaylist viewer(*c.Screens.UsbWindow);
    ExpectWindowLaidOut(&viewer);
}

// The USB window of each family idle, playing, paused and recording.
class UsbLayoutStateTest : public LayoutTest, public ::testing::WithParamInterface<int> {};

TEST_P(UsbLayoutStateTest, UsbWindowInEveryState)
{
    const int family = GetParam();
    StartWithMixer(family);
    usb::FrmUSB* window = Ctx().Screens.UsbWindow;
    ASSERT_NE(window, nullptr);
    test::ForEachUsbState(*window, [this] { return Ctx().ShowUsbWindow(); }, [&](const char* state) {
        SCOPED_TRACE(state);
        ExpectWindowLaidOut(window, QStringLiteral("layout_usb_%1_%2").arg(family).arg(QString::fromLatin1(state)));
    });
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, UsbLayoutStateTest, ::testing::Values(16, 28));

} // namespace
} // namespace qz
