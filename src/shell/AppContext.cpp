/*
 * Builds the shared context and routes calls from the link, the connect procedure and the setup
 * code to the screen concerned. The constructor ties the link's message handlers to this object;
 * later calls arrive through the overridden interface methods, which pick a screen by family where
 * the families have separate ones. Screen pointers start null and are filled elsewhere, so a
 * forward to a screen's own method tests the pointer first.
 */
#include "shell/AppContext.h"

#include "link/connect/BusPanelStatus.h"
#include "link/connect/FrmAddDevice.h"
#include "link/connect/FrmIPSearch.h"
#include "link/connect/NameEdits.h"
#include "platform/net/AnnounceListener.h"
#include "platform/net/LinkClient.h"
#include "screens/buses/FrmBusButton.h"
#include "screens/buses/FrmBusEfx.h"
#include "screens/buses/FrmEditButton.h"
#include "screens/buses/FrmFaderMonitor.h"
#include "screens/buses/FrmFaderSelect.h"
#include "screens/channel/FrmInputPar.h"
#include "screens/effects/FrmDucker.h"
#include "screens/effects/FrmEditEfx.h"
#include "screens/effects/FrmEditFeeback.h"
#include "screens/outputs/FrmAux.h"
#include "screens/outputs/FrmMaster.h"
#include "screens/overview/FrmInfoMain.h"
#include "screens/strips/FrmInputMix.h"
#include "screens/strips/FrmInputMix28.h"
#include "setup/FrmSetup.h"
#include "setup/FwUpdateDemo.h"
#include "shell/MDIFrmMain.h"
#include "usb/FrmUSB.h"

#include <QApplication>

namespace qz {

// Members are built in the order of their declaration, so Image exists before Link takes its
// address, and Link before it is handed to Connect. Received and BlockSync come later still, which
// is why the handlers are installed in the body.
AppContext::AppContext()
    : Link(nullptr, &Image), Connect(Link, Image, *this), Setup(Connect, *this), Strips(*this), Outputs(*this),
      Channel(*this), Eq(*this), Efx(*this), Buses(*this)
{
    Link.Screens = this;
    Received.RegisterHandlers(Link.Handlers);
    for (int family : {0, 1})
        Link.Handlers.ApplyBlock[static_cast<std::size_t>(family)] = [this, family](int start, int count, Payload message) {
            BlockSync.ApplyBlock(family, start, count, message);
        };
}

// Defaulted here rather than in the header because deleting the unique_ptr members needs
// LinkClient and AnnounceListener as complete types.
AppContext::~AppContext() = default;

bool AppContext::MainWindowMinimized()
{
    return MainWindow != nullptr && MainWindow->isMinimized();
}

void AppContext::MaximizeMainWindow()
{
    if (MainWindow != nullptr) {
        MainWindow->showMaximized();
    }
}

void AppContext::SetMainCaption(const std::string& caption)
{
    if (MainWindow != nullptr) {
        MainWindow->setWindowTitle(QString::fromStdString(caption));
    }
}

void AppContext::BringPanelToFront(MixerFamily family, ConsolePanel panel)
{
    const bool is16 = family == MixerFamily::Family16;
    QWidget* screen = nullptr;
    switch (panel) {
    case ConsolePanel::EditButton: screen = is16 ? Screens.FrmEditButton : Screens.FrmEditButton28; break;
    case ConsolePanel::BusButton: screen = is16 ? Screens.FrmBusButton : Screens.FrmBusButton28; break;
    case ConsolePanel::FaderMonitor: screen = is16 ? Screens.FrmFaderMonitor : Screens.FrmFaderMonitor28; break;
    case ConsolePanel::InputMix:
        // The two strip screens are different classes, so both sides are cast to QWidget* to give
        // the conditional one type. The other panels use one class for both families.
        screen = is16 ? static_cast<QWidget*>(Screens.FrmInputMix) : static_cast<QWidget*>(Screens.FrmInputMix28);
        break;
    case ConsolePanel::BusEfx: screen = is16 ? Screens.FrmBusEfx : Screens.FrmBusEfx28; break;
    case ConsolePanel::FaderSelect: screen = is16 ? Screens.FrmFaderSelect : Screens.FrmFaderSelect28; break;
    }
    MDIFrmMain::BringScreenToFront(screen);
}

void AppContext::HideFamilyScreens(MixerFamily family)
{
    if (MainWindow != nullptr)
        MainWindow->HideFamilyScreens(family);
}

void AppContext::InitFrmInputMix(MixerFamily family)
{
    if (family == MixerFamily::Family16 && Screens.FrmInputMix != nullptr) {
        Screens.FrmInputMix->InitFrmInputMix();
    } else if (family == MixerFamily::Family28 && Screens.FrmInputMix28 != nullptr) {
        Screens.FrmInputMix28->InitFrmInputMix();
    }
}

void AppContext::InitStatusInfo(MixerFamily family)
{
    if (overview::FrmInfoMain* panel = Overview.Panel(static_cast<int>(family)))
        panel->InitStatusInfo();
}

void AppContext::InitFrmMaster(MixerFamily)
{
    if (Screens.FrmMaster != nullptr)
        Screens.FrmMaster->InitFrmMaster();
}

void AppContext::InitFrmAux(MixerFamily)
{
    if (Screens.FrmAux != nullptr)
        Screens.FrmAux->InitFrmAux();
}

channel::FrmInputPar* AppContext::InputParOf(MixerFamily family) const
{
    // Any value other than Family28 selects the first editor. The result is null until that editor
    // exists, so callers test it.
    return family == MixerFamily::Family28 ? Screens.FrmInputPar28 : Screens.FrmInputPar;
}

void AppContext::InitInputParPageInputMix(MixerFamily family)
{
    if (channel::FrmInputPar* editor = InputParOf(family))
        editor->InitInputParPageInputMix();
}

void AppContext::InitFrmInputPar(MixerFamily family)
{
    if (channel::FrmInputPar* editor = InputParOf(family))
        editor->InitFrmInputPar();
}

void AppContext::InitFrmEditEFX(MixerFamily)
{
    if (Screens.FrmEditEfx != nullptr) {
        Screens.FrmEditEfx->InitFrmEditEFX();
    }
}

void AppContext::ShowNameLabels(MixerFamily family)
{
    InitFrmInputMix(family);
    Buses.ShowNameLabels(static_cast<int>(family));
}

void AppContext::ApplyNames(MixerFamily family, int slot)
{
    if (family == MixerFamily::Family28) {
        ApplyNames28(Connect, slot);
    } else {
        ApplyNames16(Connect, slot);
    }
}

void AppContext::PrintRemoteInfo(int slot)
{
    // The qz:: is needed: the plain name would find this member, which hides the free function.
    qz::PrintRemoteInfo(Connect.Bus, Image, slot);
    BusStatusChanged();
}

void AppContext::ShowSlotOffLine(int slot)
{
    if (IsValidSlot(slot)) {
        // Slots count from 0 and grid rows from 1, so slot 3 is shown in row 4.
        Connect.Grid.SetCell(slot + 1, connect::ColStatus, connect::kOffLine);
        GridChanged();
    }
}

void AppContext::InitSetupPar()
{
    if (Screens.FrmSetup != nullptr) {
        Screens.FrmSetup->InitSetupPar();
    }
}

void AppContext::GridChanged()
{
    if (Screens.FrmSetup != nullptr) {
        Screens.FrmSetup->ShowGrid();
    }
}

void AppContext::ShowFrmAddDevice()
{
    FrmAddDevice dialog(Connect, MainWindow);
    dialog.exec();
}

void AppContext::ShowFrmIPSearch()
{
    // The lambda looks at TcpLink when it is called, not when the dialog is built; before the main
    // window's load has created the link it yields an empty address list.
    FrmIPSearch dialog(
        Connect, [this] { return TcpLink ? TcpLink->GetLocalAddresses() : QStringList(); }, MainWindow);
    dialog.exec();
}

void AppContext::ShowFirmwareUpdate()
{
    FwUpdateDemo dialog(Setup, MainWindow);
    dialog.exec();
}

bool AppContext::ShowUsbWindow()
{
    if (Screens.UsbWindow == nullptr) {
        return false;
    }
    Screens.UsbWindow->ShowOrRaise();
    return true;
}

void AppContext::ClosePlaylistWindows()
{
    if (Screens.UsbWindow != nullptr) {
        Screens.UsbWindow->ClosePlaylistWindows();
    }
}

void AppContext::CloseUsbWindow()
{
    // The window is created hidden at start-up, so a non-null pointer does not mean it is open;
    // the shell's flag decides that.
    if (Screens.UsbWindow != nullptr && Shell.UsbWindowOpen) {
        Screens.UsbWindow->close();
    }
}

void AppContext::CloseUsbWindows()
{
    ClosePlaylistWindows();
    CloseUsbWindow();
}

void AppContext::SetDefaultCursor()
{
    // Qt keeps override cursors on a stack, so one restore would only uncover the next. After two
    // nested waits the loop runs twice. It also removes the cursor of a WaitCursor still in scope,
    // whose own restore then finds an empty stack and does nothing.
    while (QApplication::overrideCursor() != nullptr) {
        QApplication::restoreOverrideCursor();
    }
}

// ---------------------------------------------------------------- ducker and eliminator editors

effects::FrmDucker* AppContext::DuckerOf(MixerFamily family) const
{
    // The screens are stored as plain QWidget*. The cast gives null both for a screen that does
    // not exist and for a widget of another class, so one test by the caller covers both.
    return qobject_cast<effects::FrmDucker*>(family == MixerFamily::Family28 ? Screens.FrmDucker28 : Screens.FrmDucker);
}

effects::FrmEditFeeback* AppContext::FeedbackEditorOf(MixerFamily family) const
{
    return qobject_cast<effects::FrmEditFeeback*>(family == MixerFamily::Family28 ? Screens.FrmEditfeeback28
                                                                                  : Screens.FrmEditFeeback);
}

void AppContext::InitFrmDucker(MixerFamily family)
{
    if (effects::FrmDucker* screen = DuckerOf(family))
        screen->InitFrmDucker();
}

void AppContext::InitFrmEditFeeback(MixerFamily family)
{
    if (effects::FrmEditFeeback* screen = FeedbackEditorOf(family))
        screen->InitFrmEditFeeback();
}

void AppContext::ShowFrmDucker(MixerFamily family) { MDIFrmMain::BringScreenToFront(DuckerOf(family)); }

void AppContext::ShowFrmEditFeeback(MixerFamily family)
{
    // Refilled before it is raised, so the editor comes up with current values.
    InitFrmEditFeeback(family);
    MDIFrmMain::BringScreenToFront(FeedbackEditorOf(family));
}

} // namespace qz
