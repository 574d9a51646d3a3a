#pragma once
// The one application context: the device image, the link state, the networking objects, the
// lookup tables (state/LookupTables.h), the state each area shares, the main window's flags and
// every screen. Code reaches another screen through it; a screen that does not exist is a null
// entry that callers skip. Each area reaches it only through the host interface it declares; the
// adapters that implement those interfaces on the context live in shell/wiring.

#include "link/LinkContext.h"
#include "link/LinkScreens.h"
#include "link/connect/ConnectContext.h"
#include "link/connect/ConnectScreens.h"
#include "screens/effects/EfxEditorState.h"
#include "screens/output_eq/AnalyserState.h"
#include "screens/outputs/OutputEqShared.h"
#include "setup/SetupContext.h"
#include "shell/ShellState.h"
#include "shell/wiring/AppBusHost.h"
#include "shell/wiring/AppChannelHost.h"
#include "shell/wiring/AppDuckerFeedbackHost.h"
#include "shell/wiring/AppEfxHost.h"
#include "shell/wiring/AppEqEditorHost.h"
#include "shell/wiring/AppEqHost.h"
#include "shell/wiring/AppOutputHost.h"
#include "shell/wiring/AppOverviewHost.h"
#include "shell/wiring/AppRefreshHost.h"
#include "shell/wiring/AppRtaHost.h"
#include "shell/wiring/AppStripHost.h"
#include "shell/wiring/AppSyncHost.h"
#include "shell/wiring/AppUsbHost.h"
#include "state/DeviceImage.h"
#include "state/LookupTables.h"
#include "sync/MemorySync.h"
#include "sync/ReceivedParameters.h"

#include <memory>

class QWidget;

namespace qz {

namespace net {
class AnnounceListener;
class LinkClient;
} // namespace net

namespace strips {
class FrmInputMix;
class FrmInputMix28;
} // namespace strips

namespace buses {
class FrmBus;
class FrmBusButton;
class FrmBusEfx;
class FrmBusGroup;
class FrmEditButton;
class FrmFaderMonitor;
class FrmFaderSelect;
class FrmMainOut;
class FrmOutput28;
} // namespace buses
namespace outputs {
class FrmAux;
class FrmMaster;
} // namespace outputs
namespace output_eq {
class FrmMonitorRTA;
class OutputEqEditor;
} // namespace output_eq
namespace channel {
class FrmInputPar;
} // namespace channel
namespace effects {
class FrmDucker;
class FrmEditEfx;
class FrmEditFeeback;
} // namespace effects
namespace usb {
class FrmUSB;
} // namespace usb

class FrmSetup;
class FrmTestCmd;
class FrmshowInfo;
class MDIFrmMain;

// Every child screen of the main window, by name. Null until the screen is created.
struct ShellScreens {
    // Family 0.
    buses::FrmEditButton* FrmEditButton = nullptr;
    QWidget* FrmInfoMain = nullptr;
    buses::FrmBusButton* FrmBusButton = nullptr;
    strips::FrmInputMix* FrmInputMix = nullptr;
    buses::FrmBusEfx* FrmBusEfx = nullptr;
    buses::FrmFaderSelect* FrmFaderSelect = nullptr;
    buses::FrmFaderMonitor* FrmFaderMonitor = nullptr;
    channel::FrmInputPar* FrmInputPar = nullptr;
    QWidget* FrmDucker = nullptr;
    QWidget* FrmEditFeeback = nullptr;
    qz::FrmSetup* FrmSetup = nullptr;
    // Both families.
    effects::FrmEditEfx* FrmEditEfx = nullptr;
    buses::FrmBusGroup* FrmBusGroup = nullptr;
    buses::FrmMainOut* FrmMainOut = nullptr;
    buses::FrmBus* FrmBus = nullptr;
    buses::FrmOutput28* FrmOutput28 = nullptr;
    outputs::FrmAux* FrmAux = nullptr;
    outputs::FrmMaster* FrmMaster = nullptr;
    // The output EQ editors, while one is shown.
    output_eq::OutputEqEditor* FrmEditOut = nullptr;
    output_eq::OutputEqEditor* FrmEditAuxGraph = nullptr;
    // Family 1.
    buses::FrmEditButton* FrmEditButton28 = nullptr;
    buses::FrmBusButton* FrmBusButton28 = nullptr;
    channel::FrmInputPar* FrmInputPar28 = nullptr;
    QWidget* FrmInfoMain28 = nullptr;
    strips::FrmInputMix28* FrmInputMix28 = nullptr;
    buses::FrmBusEfx* FrmBusEfx28 = nullptr;
    buses::FrmFaderSelect* FrmFaderSelect28 = nullptr;
    buses::FrmFaderMonitor* FrmFaderMonitor28 = nullptr;
    QWidget* FrmEditfeeback28 = nullptr;
    QWidget* FrmDucker28 = nullptr;
    // Windows created hidden at start-up.
    usb::FrmUSB* UsbWindow = nullptr;
    output_eq::FrmMonitorRTA* RtaWindow = nullptr;
    FrmTestCmd* TraceWindow = nullptr;
    FrmshowInfo* RetryInfo = nullptr;
};

// Screens reached from the link, the connect procedure and unpacking a memory image are
// forwarded to through the interfaces; until a screen exists, its entry does nothing.
class AppContext : public ConnectScreens, public LinkScreens, public SetupHost {
public:
    AppContext();
    ~AppContext() override;
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    DeviceImage Image;
    LinkContext Link;
    ConnectContext Connect;
    SetupContext Setup;
    AppStripHost Strips;
    AppOutputHost Outputs;
    AppChannelHost Channel;
    // Host of both channel editors' equaliser pages.
    AppEqHost Eq;
    AppEfxHost Efx;
    // Tempo values and pair members shown of the effects editor.
    EfxEditorState EfxState;
    buses::AppBusHost Buses;
    // Curve stores, view and send flags of the output equalisers, shared by the bus screens
    // and the output EQ editors.
    outputs::OutputEqShared OutputEq;
    // The analyser window and the output EQ editors' analyser panel, and the analyser's set-up
    // they share; the output EQ editors.
    output_eq::AppRtaHost Rta{*this};
    output_eq::AnalyserState Analyser;
    output_eq::AppEqEditorHost EqEditors{*this};
    ShellState Shell;
    LookupTables Tables;
    ShellScreens Screens;
    MDIFrmMain* MainWindow = nullptr;
    // The input overview panels of both families.
    AppOverviewHost Overview{*this};
    void InitStatusInfo(MixerFamily family) override;

    // Changes other clients make: the handlers of forwarded messages, installed on the link.
    AppSyncHost SyncScreens{*this};
    sync::ReceivedParameters Received{SyncScreens};
    // Memory blocks another client writes, or the re-read poll brings, are laid over the
    // selected slot's records through the block-apply entries installed on the link.
    AppRefreshHost RefreshScreens{*this};
    sync::MemorySync BlockSync{SyncScreens, RefreshScreens, Received};

    // Created by the main window's load; null before.
    std::unique_ptr<net::LinkClient> TcpLink;
    // Links the load asks the networking layer to prepare: one per device slot. Tests ask for
    // a count the layer refuses to see the start-up fail.
    int TcpLinkSlots = kSlotCount;
    std::unique_ptr<net::AnnounceListener> UDP;

    // The main window's part of the connect procedure.
    bool MainWindowMinimized() override;
    void MaximizeMainWindow() override;
    void SetMainCaption(const std::string& caption) override;
    void SetDefaultCursor() override;
    void BringPanelToFront(MixerFamily family, ConsolePanel panel) override;
    void HideFamilyScreens(MixerFamily family) override;

    // Re-initialisations after a memory image was unpacked.
    void InitFrmInputMix(MixerFamily family) override;
    // Strip captions come with the strips' fill.
    void ShowNameLabels(MixerFamily family) override;

    // The console's panels, bus masters and effect returns.
    void InitFrmBusEfx(MixerFamily family) override { Buses.InitFrmBusEfx(static_cast<int>(family)); }
    void InitFrmBusGroup(MixerFamily) override { Buses.InitFrmBusGroup(); }
    void InitFrmFaderSelect(MixerFamily family) override { Buses.InitFrmFaderSelect(static_cast<int>(family)); }
    void InitFrmOutput(MixerFamily) override { Buses.InitFrmOutput(); }
    void InitFrmMainOut(MixerFamily) override { Buses.InitFrmMainOut(); }
    void InitFrmFaderMonitor(MixerFamily family) override { Buses.InitFrmFaderMonitor(static_cast<int>(family)); }
    void InitFrmBus(MixerFamily) override { Buses.InitFrmBus(); }
    void LoadBusButton(MixerFamily family, int index) override { Buses.LoadBusButton(static_cast<int>(family), index); }
    void LoadEditButton(MixerFamily family, int index) override { Buses.LoadEditButton(static_cast<int>(family), index); }
    void SetTraceButtonVisible(bool visible) override { Buses.SetTraceButtonVisible(visible); }
    void BusStatusChanged() override { Buses.BusStatusChanged(); }
    // The main-bus and aux-bus processing screens (both families) fill from the selected slot.
    void InitFrmMaster(MixerFamily family) override;
    void InitFrmAux(MixerFamily family) override;
    // The family's name tables onto the screens and, for a connected slot, the device name.
    void ApplyNames(MixerFamily family, int slot) override;

    // What a lost link changes on the bus panel's status and the device grid.
    void PrintRemoteInfo(int slot) override;
    void ShowSlotOffLine(int slot) override;

    // The channel editor of the family: the walk over every channel, and the selected channel.
    void InitInputParPageInputMix(MixerFamily family) override;
    void InitFrmInputPar(MixerFamily family) override;
    channel::FrmInputPar* InputParOf(MixerFamily family) const;
    // The effects editor: refilled after a memory image was unpacked.
    void InitFrmEditEFX(MixerFamily family) override;

    // The setup window's part.
    void InitSetupPar() override;
    void GridChanged() override;
    bool RtaWindowOpen() override { return Shell.RtaWindowOpen; }
    bool UsbWindowOpen() override { return Shell.UsbWindowOpen; }
    void ShowFrmAddDevice() override;
    void ShowFrmIPSearch() override;
    void ShowFirmwareUpdate() override;

    // The ducker and feedback-eliminator editors of each family: refilled after a memory image
    // was unpacked and by the channel editor's eliminator assignment (InitFrmEditFeeback); the
    // EDIT panel shows the ducker as it is and the eliminators refilled.
    AppDuckerFeedbackHost DuckerFbk{*this};
    effects::FrmDucker* DuckerOf(MixerFamily family) const;
    effects::FrmEditFeeback* FeedbackEditorOf(MixerFamily family) const;
    void InitFrmDucker(MixerFamily family) override;
    void InitFrmEditFeeback(MixerFamily family) override;
    void ShowFrmDucker(MixerFamily family);
    void ShowFrmEditFeeback(MixerFamily family);

    // USB recorder: the state its windows share, the EDIT panels' USB button (shows the window or
    // brings it to the front), and the windows a lost link or a connect unloads.
    usb::AppUsbHost Usb{*this};
    // False while there is no USB window.
    bool ShowUsbWindow();
    void PaintUsbButtonIdle() { Buses.PaintUsbButtonIdle(); }
    void ClosePlaylistWindows() override;
    void CloseUsbWindow() override;
    void CloseUsbWindows() override;
};

} // namespace qz
