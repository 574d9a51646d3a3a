// Every name and caption whole: each screen and window of both families is rendered at the
// program's font, and every label, button and text a painter draws must stand whole in its box
// and in the part of the window its parents leave visible, with the longest names the mixer can
// send on every name label.
#include "ShellFixture.h"
#include "UsbStates.h"
#include "WholeTextCheck.h"

#include "link/FrmTestCmd.h"
#include "link/FrmshowInfo.h"
#include "link/connect/BusPanelStatus.h"
#include "link/connect/FrmAddDevice.h"
#include "link/connect/FrmIPSearch.h"
#include "link/connect/FrmResetMemory.h"
#include "link/connect/FrmSycronize.h"
#include "screens/buses/EditPanelConsole.h"
#include "screens/buses/FamilySelector.h"
#include "screens/buses/FrmBus.h"
#include "screens/buses/FrmBusEfx.h"
#include "screens/buses/FrmOrderBusChn.h"
#include "screens/effects/FrmBPM.h"
#include "screens/effects/FrmBPMRate.h"
#include "screens/output_eq/EqEditorInstance.h"
#include "screens/output_eq/FrmMonitorRTA.h"
#include "screens/output_eq/OutputEqEditor.h"
#include "setup/FrmLabels.h"
#include "setup/FrmLabels28.h"
#include "setup/FrmStore.h"
#include "setup/FwUpdateDemo.h"
#include "shell/FrmSplash.h"
#include "usb/FrmEditPlayList.h"
#include "usb/FrmUSB.h"
#include "usb/FrmViewPlaylist.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qz {
namespace {

class TextFitTest : public test::ShellFixture {
protected:
    // Renders `window` and checks every text on view in it.
    void ExpectEveryTextWhole(QWidget* window, const QString& picture = {})
    {
        const QString path = picture.isEmpty() ? QString() : PicturePath(picture);
        const std::set<std::string> faults = check_.TextFaults(window, path);
        std::string list;
        for (const std::string& text : faults)
            list += "  " + text + "\n";
        EXPECT_TRUE(faults.empty()) << faults.size() << " texts cut or not legible:\n" << list;
    }

    // The same for a window the user may resize, at its size and at the smallest it allows.
    void ExpectEveryTextWholeAtEverySize(QWidget* window)
    {
        ExpectEveryTextWhole(window);
        const QSize shown = window->size();
        const QSize smallest = window->minimumSize();
        if (smallest.isEmpty() || smallest == shown)
            return;
        SCOPED_TRACE("at its smallest size");
        window->resize(smallest);
        ExpectEveryTextWhole(window);
        window->resize(shown);
    }

    void NameEverything(MixerFamily family, const std::string& name)
    {
        DeviceImage& image = Ctx().Image;
        const auto fill = [&](auto& names) { names.fill(name); };
        if (family == MixerFamily::Family16) {
            fill(image.InputNames16);
            fill(image.AuxNames16);
            fill(image.FxNames16);
            fill(image.DcaNames16);
        } else {
            fill(image.InputNames28);
            fill(image.AuxNames28);
            fill(image.FxNames28);
            fill(image.DcaNames28);
        }
        Ctx().ShowNameLabels(family);
    }

    // The status panel's lines as for a mixer on line with the given name.
    void ShowConnectedMixer(const std::string& name)
    {
        BusPanelStatus& status = Ctx().Buses.BusStatus();
        status.LabelRemoteIp = "192.168.100.200";
        status.LabelRemoteInfo = "On-line";
        status.LabelRemoteName = name;
        status.LabelRemoteVersion = "FW 10.10.10";
        Ctx().Buses.BusStatusChanged();
    }

    // The USB window of a mixer of the family (16 or 28) idle, playing, paused and recording.
    void ExpectEveryTextWholeInEveryUsbState(int family)
    {
        StartWithMixer(family);
        usb::FrmUSB* window = Ctx().Screens.UsbWindow;
        ASSERT_NE(window, nullptr);
        test::ForEachUsbState(*window, [this] { return Ctx().ShowUsbWindow(); }, [&](const char* state) {
            SCOPED_TRACE(state);
            ExpectEveryTextWhole(window, QStringLiteral("textfit_usb_%1_%2").arg(family).arg(QString::fromLatin1(state)));
        });
    }

private:
    test::WholeTextCheck check_;
};

// Every EDIT page and every strip view of both consoles, with names of up to eight characters
// on every strip, return and DCA: common ones and the widest the mixer's character set has in
// plain letters.
TEST_F(TextFitTest, EveryPageAndViewOfBothConsoles)
{
    ASSERT_TRUE(Start());
    Main().setAttribute(Qt::WA_DontShowOnScreen);
    Main().show();
    for (const std::string name : {"OVERHEAD", "Kick In", "WWWWWWWW", "Vocal 12"}) {
        for (const MixerFamily family : {MixerFamily::Family16, MixerFamily::Family28}) {
            const int f = static_cast<int>(family);
            SCOPED_TRACE(name + (f == 0 ? " on the 16-channel console" : " on the 28-channel console"));
            buses::LabelSelectMixer_Click(Ctx().Buses, f);
            ASSERT_EQ(Ctx().Image.SelectedFamily, family);
            NameEverything(family, name);
            for (const buses::EditButton& page : buses::EditButtonsOf(f)) {
                SCOPED_TRACE("EDIT " + std::string(page.caption));
                Ctx().LoadEditButton(family, page.index);
                const bool picture = page.index == buses::kEditMixer && name == "WWWWWWWW";
                ExpectEveryTextWhole(&Main(), picture ? QStringLiteral("textfit_console_%1").arg(f == 0 ? 16 : 28)
                                                      : QString());
            }
            Ctx().LoadEditButton(family, buses::kEditMixer);
            for (int view = 0; view < (f == 0 ? 9 : 15); ++view) {
                SCOPED_TRACE("BUS view " + std::to_string(view));
                Ctx().LoadBusButton(family, view);
                ExpectEveryTextWhole(&Main());
            }
            Ctx().LoadBusButton(family, 0);
        }
    }
}

// Every caption, time and name of the USB window in each state of its transport, with the source
// page of each family.
TEST_F(TextFitTest, UsbWindowOfThe16ChannelFamilyInEveryState) { ExpectEveryTextWholeInEveryUsbState(16); }
TEST_F(TextFitTest, UsbWindowOfThe28ChannelFamilyInEveryState) { ExpectEveryTextWholeInEveryUsbState(28); }

// The status panel's lines of the connected mixer, with device names of twenty characters.
TEST_F(TextFitTest, StatusPanelWithALongDeviceName)
{
    ASSERT_TRUE(Start());
    Main().setAttribute(Qt::WA_DontShowOnScreen);
    Main().show();
    for (const std::string name : {"FRONT OF HOUSE RACK1", "Main Stage Mixer 123", "Monitor World Left 2"}) {
        SCOPED_TRACE(name);
        ShowConnectedMixer(name);
        ExpectEveryTextWhole(Ctx().Screens.FrmBus,
                             name == "FRONT OF HOUSE RACK1" ? QStringLiteral("textfit_status_panel") : QString());
    }
}

// The effect-return type captions, with every modulation type the effects editor writes on FX3.
TEST_F(TextFitTest, EffectReturnTypeCaptions)
{
    ASSERT_TRUE(Start());
    for (buses::FrmBusEfx* returns : {Ctx().Screens.FrmBusEfx, Ctx().Screens.FrmBusEfx28}) {
        ASSERT_NE(returns, nullptr);
        ExpectEveryTextWhole(returns);
        for (const char* type : {"Chorus", "Flanger", "Phaser", "Tremolo", "Chorus + Tremolo", "Flanger + Tremolo",
                                 "Phaser + Tremolo"}) {
            SCOPED_TRACE(type);
            returns->SetTypeCaption(2, type);
            ExpectEveryTextWhole(returns);
        }
    }
}

// The analyser window at its smallest size and at larger ones: its frequency labels, "20kHz" at
// the plot's right edge among them.
TEST_F(TextFitTest, AnalyserWindowAtEverySize)
{
    ASSERT_TRUE(Start());
    output_eq::FrmMonitorRTA* window = Ctx().Screens.RtaWindow;
    ASSERT_NE(window, nullptr);
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    const QSize smallest = window->minimumSize();
    for (const QSize size : {smallest, smallest + QSize(1, 1), QSize(420, 300), QSize(640, 360), QSize(1200, 800)}) {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        window->resize(size);
        ExpectEveryTextWhole(window, size == smallest ? QStringLiteral("textfit_analyser_smallest") : QString());
    }
}

// The windows and dialogs of both families beside the console.
TEST_F(TextFitTest, WindowsAndDialogsOfBothFamilies)
{
    ASSERT_TRUE(Start());
    AppContext& c = Ctx();
    {
        FrmSplash splash(c, Main());
        ExpectEveryTextWholeAtEverySize(&splash);
    }
    for (const MixerFamily family : {MixerFamily::Family16, MixerFamily::Family28}) {
        const int f = static_cast<int>(family);
        SCOPED_TRACE(f == 0 ? "16-channel family" : "28-channel family");
        buses::LabelSelectMixer_Click(c.Buses, f);
        ASSERT_EQ(c.Image.SelectedFamily, family);
        NameEverything(family, "WWWWWWWW");
        for (const outputs::OutputBus bus : {outputs::OutputBus::Main, outputs::OutputBus::Aux}) {
            output_eq::OutputEqEditor editor(c.EqEditors, output_eq::EditorInstanceOf(bus), &Main());
            editor.Form_Load();
            ExpectEveryTextWholeAtEverySize(&editor);
        }
        for (const int page : {0, 1}) {
            c.Shell.OrderEditorMode = page;
            buses::FrmOrderBusChn order(c.Buses, Main().MenuAssignedChn(), Main().MenuAssignedEfx(), &Main());
            ExpectEveryTextWholeAtEverySize(&order);
        }
        if (family == MixerFamily::Family16) {
            FrmLabels names(c.Setup, &Main());
            ExpectEveryTextWholeAtEverySize(&names);
        } else {
            FrmLabels28 names(c.Setup, &Main());
            ExpectEveryTextWholeAtEverySize(&names);
        }
    }
    effects::FrmBPM delayTempo(*c.Screens.FrmEditEfx, c.EfxState, &Main());
    ExpectEveryTextWholeAtEverySize(&delayTempo);
    effects::FrmBPMRate rateTempo(*c.Screens.FrmEditEfx, c.EfxState, &Main());
    ExpectEveryTextWholeAtEverySize(&rateTempo);
    FrmStore store(c.Setup, &Main());
    ExpectEveryTextWholeAtEverySize(&store);
    FrmAddDevice addDevice(c.Connect, &Main());
    ExpectEveryTextWholeAtEverySize(&addDevice);
    FrmIPSearch search(c.Connect, {}, &Main());
    ExpectEveryTextWholeAtEverySize(&search);
    FwUpdateDemo update(c.Setup, &Main());
    ExpectEveryTextWholeAtEverySize(&update);
    int16_t direction = 0;
    FrmSycronize sync(direction, &Main());
    ExpectEveryTextWholeAtEverySize(&sync);
    FrmResetMemory reset(c.Link, 0, &Main());
    ExpectEveryTextWholeAtEverySize(&reset);
    ExpectEveryTextWholeAtEverySize(c.Screens.RetryInfo);
    ExpectEveryTextWholeAtEverySize(c.Screens.TraceWindow);
    usb::FrmUSB* usbWindow = c.Screens.UsbWindow;
    ASSERT_NE(usbWindow, nullptr);
    ExpectEveryTextWholeAtEverySize(usbWindow);
    usb::FrmEditPlayList playlist(*usbWindow);
    ExpectEveryTextWholeAtEverySize(&playlist);
    usb::FrmViewPlaylist viewer(*usbWindow);
    ExpectEveryTextWholeAtEverySize(&viewer);
}

} // namespace
} // namespace qz
