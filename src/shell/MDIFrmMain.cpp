/*
 * Builds and runs the main window, a scrolling workspace that holds the console screens of two
 * mixer families. MDIForm_Load does the work in a fixed order: shared state and menus, network
 * objects, then for each family its default state, its screens and their places, and last the
 * timers. The screens are published through the shared context, so other code reaches them there
 * and the destructor has to clear them. After loading, two timers drive the meters and the
 * polling, and the window's resize, state and close events go through MDIForm_Resize and
 * MDIForm_QueryUnload.
 */
#include "shell/MDIFrmMain.h"

#include "link/FrmTestCmd.h"
#include "link/FrmshowInfo.h"
#include "link/ReceiveDispatch.h"
#include "link/ScopedFlag.h"
#include "link/SendCommand.h"
#include "link/SyncPoll.h"
#include "link/connect/BusPanelStatus.h"
#include "link/connect/DeviceAnnounce.h"
#include "link/connect/NameEdits.h"
#include "platform/net/AnnounceListener.h"
#include "platform/net/LinkClient.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/Twips.h"
#include "screens/buses/FrmBus.h"
#include "screens/buses/FrmBusButton.h"
#include "screens/buses/FrmBusEfx.h"
#include "screens/buses/FrmBusGroup.h"
#include "screens/buses/FrmEditButton.h"
#include "screens/buses/FrmFaderMonitor.h"
#include "screens/buses/FrmFaderSelect.h"
#include "screens/buses/FrmMainOut.h"
#include "screens/buses/FrmOutput28.h"
#include "screens/channel/FrmInputPar.h"
#include "screens/channel_eq/EqPage.h"
#include "screens/effects/FrmDucker.h"
#include "screens/effects/FrmEditEfx.h"
#include "screens/effects/FrmEditFeeback.h"
#include "screens/output_eq/FrmMonitorRTA.h"
#include "screens/outputs/FrmAux.h"
#include "screens/outputs/FrmMaster.h"
#include "screens/overview/FrmInfoMain.h"
#include "screens/strips/FrmInputMix.h"
#include "screens/strips/FrmInputMix28.h"
#include "setup/FrmSetup.h"
#include "shell/AppContext.h"
#include "shell/WorkspaceFrame.h"
#include "shell/wiring/BusScreens.h"
#include "shell/wiring/ChannelMeterPainters.h"
#include "shell/wiring/OutputMeterPainters.h"
#include "shell/wiring/StripMeterPainters.h"
#include "state/DeviceKeys.h"
#include "state/PresetFiles.h"
#include "usb/FrmUSB.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QResizeEvent>

#include <algorithm>
#include <filesystem>

namespace qz {

namespace {

constexpr int kSlots = kSlotCount;
constexpr int kReceiveTimeoutMs = 4000;
constexpr const char* kDefaultName = "Default";
// The positions and gaps are in twips, the unit of the rectangles they are added to, not in
// pixels.
constexpr double kFirstTop = 10;
constexpr double kFirstLeft = 10;
constexpr double kStackGap = 30;
constexpr double kStripGap = 20;
constexpr double kMonitorGap = 50;

// The child window that carries a screen inside the area, or the screen itself.
QWidget* Frame(QWidget* screen)
{
    if (screen == nullptr) {
        return nullptr;
    }
    // Only the direct parent is tested, so a screen nested deeper inside a frame counts as having
    // none and is then moved or hidden by itself.
    auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
    return sub != nullptr ? static_cast<QWidget*>(sub) : screen;
}

ui::TwipsRect Geometry(QWidget* screen)
{
    QWidget* f = Frame(screen);
    return f != nullptr ? ui::TwipsGeometry(f) : ui::TwipsRect{};
}

double Below(QWidget* screen)
{
    // Reads the geometry as it is now, so the screen above must already be in place. One at top 10
    // with height 1000 puts the next at 10 + 1000 + 30 = 1040.
    const ui::TwipsRect r = Geometry(screen);
    return r.top + r.height + kStackGap;
}

double RightOf(QWidget* screen, double gap)
{
    const ui::TwipsRect r = Geometry(screen);
    return r.left + r.width + gap;
}

void Place(QWidget* screen, double top, double left)
{
    if (QWidget* f = Frame(screen)) {
        ui::MoveTwips(f, left, top);
    }
}

void SetShown(QWidget* screen, bool shown)
{
    if (QWidget* f = Frame(screen)) {
        // A child hidden on its own stays hidden when its parent is shown, so the screen has to be
        // switched along with its frame. Without a frame the two are the same widget and one call
        // is enough.
        if (screen != f) {
            screen->setVisible(shown);
        }
        f->setVisible(shown);
    }
}

void SetCurPresetName(std::array<uint8_t, 16>& field)
{
    // The field has a fixed width of 16 bytes and no closing zero: "Default" fills 7 of them and 9
    // spaces follow. A longer default name than 16 characters would write past the end.
    field.fill(' ');
    const std::string name = kDefaultName;
    std::copy(name.begin(), name.end(), field.begin());
}

} // namespace

// Only publishes the window and connects the timers. They stay stopped until the end of
// MDIForm_Load, so no tick runs before the screens exist.
MDIFrmMain::MDIFrmMain(AppContext& ctx, QWidget* parent) : QMdiArea(parent), ctx_(ctx), meters_(ctx)
{
    ctx_.MainWindow = this;
    // A window smaller than the console (a small screen, a title bar and a panel) scrolls, so
    // every control can still be brought on view.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(&TimerVuMeter, &QTimer::timeout, this, &MDIFrmMain::TimerVuMeter_Timer);
    connect(&TimerUdpSync, &QTimer::timeout, this, &MDIFrmMain::TimerUdpSync_Timer);
}

MDIFrmMain::~MDIFrmMain()
{
    // The screens and windows go with the main window; the context outlives them.
    ctx_.MainWindow = nullptr;
    ctx_.Screens = {};
    // The retry window is a child of this one, while the link lives on in the context and would
    // otherwise keep a pointer to a deleted widget.
    ctx_.Link.SetRetryWindow(nullptr);
    TimerVuMeter.stop();
    TimerUdpSync.stop();
}

// Returns false only when the TCP slots cannot be set up. That happens before any console screen
// is created, before listening begins and before the timers start, so the caller must not go on
// with a window in that state.
bool MDIFrmMain::MDIForm_Load()
{
    AppContext& c = ctx_;
    DeviceImage& image = c.Image;
    LinkContext& link = c.Link;
    ShellState& shell = c.Shell;
    EfxEditorState& efx = c.EfxState;
    ConnectContext& connection = c.Connect;

    setWindowState(Qt::WindowMinimized);
    image.NewMemoryMap.fill(true);
    // The folder is fixed once here. The device list and the factory presets are read from it, and
    // the list is written back to it on exit, even if the current directory changes in between.
    connection.StartFolder = std::filesystem::current_path();
    link.AnnounceBlocked = false;
    // Needed before the screens, because the setup screen is handed the device menu while family 0
    // is created.
    BuildPopupMenus();
    connection.AddDeviceIp = {192, 168, 0, 100};
    efx.BpmRateNoteIndex = 0;
    efx.BpmRateValue = 120;
    efx.BpmNoteIndex = 0;
    efx.BpmValue = 120;
    link.RetryCount = 0;
    link.RetryTxCount = 0;

    // A list that cannot be read starts empty and is kept as it is: this run never writes it.
    if (LoadDeviceList(connection.StartFolder / kDeviceListFileName, image.DeviceTable) ==
        DeviceListResult::CannotRead) {
        shell.DeviceListUnreadable = true;
        ui::PromptService::instance().tell(QStringLiteral("The device list could not be read."),
                                           QStringLiteral("Device List"), ui::PromptIcon::Warning, this);
    }
    // No link is open at this point, whatever the list brought along. On exit only entries with -1
    // here are sent a disconnect.
    for (DeviceEntry& entry : image.DeviceTable) {
        entry.Connected = 0;
    }
    link.ClientId = kNoClientId;

    c.UDP = std::make_unique<net::AnnounceListener>();
    // With this window as the receiver, Qt drops the connection when the window goes, though the
    // listener belongs to the context, which lives longer.
    connect(c.UDP.get(), &net::AnnounceListener::MsgReceived, this,
            [this](const QString& host, const QByteArray& msg) {
                const auto* bytes = reinterpret_cast<const uint8_t*>(msg.constData());
                UDP_MsgReceived(ctx_.Link, host.toStdString(),
                                Payload(bytes, static_cast<size_t>(msg.size())));
            });
    connect(c.UDP.get(), &net::AnnounceListener::DeviceAnnounce, this,
            [this](const QString& host, const QByteArray& msg, bool isReachable) {
                UDP_DeviceAnnounce(ctx_.Connect, host, msg, isReachable);
            });
    image.DisconnectedDevices = NewDeviceKeyList();
    image.DeletedDevices = NewDeviceKeyList();

    // The USB window, loaded only when the EDIT panel shows it; its meters paint while it is.
    auto* usbWindow = new usb::FrmUSB(c.Usb, this);
    // The window flag gives it a top-level window of its own, while the parent still ties its
    // lifetime to the main window.
    usbWindow->setWindowFlag(Qt::Window);
    usbWindow->hide();
    c.Screens.UsbWindow = usbWindow;
    // The painter keeps a bare pointer. That holds because meters_, a member, is destroyed before
    // Qt deletes this window's children.
    meters_.AddPainter(MeterPainterKind::Usb, [usbWindow](const MeterValues& values, int family, int) {
        usbWindow->PaintUsbMeters(values, family);
    });

    auto* rta = new output_eq::FrmMonitorRTA(c.Rta, {}, this);
    rta->hide();
    c.Screens.RtaWindow = rta;

    auto* trace = new FrmTestCmd(link, this);
    trace->setWindowFlag(Qt::Window);
    trace->hide();
    c.Screens.TraceWindow = trace;

    c.Tables = BuildLookupTables();

    c.TcpLink = std::make_unique<net::LinkClient>();
    // Zero means success, any other result ends the load.
    if (c.TcpLink->InitSlots(c.TcpLinkSlots) != 0) {
        ui::PromptService::instance().tell(QStringLiteral("Wrong TCP initialization!"),
                                           QStringLiteral("TCPLibDemo"), ui::PromptIcon::Critical);
        return false;
    }
    // The link borrows the client, the context keeps it.
    link.Link = c.TcpLink.get();

    // Family 0: its factory state and screens.
    image.SelectedFamily = MixerFamily::Family16;
    SetDefaultNames16(image);
    connection.SelectedBus.fill(0);
    connection.SelectedInput.fill(0);
    connection.SelectedAux.fill(0);
    // Here -1 means the preset was loaded. Slot 0 then serves as the pattern for all the other
    // slots, and after a failed load they keep what they had.
    if (LoadDefaultPreset(0) == -1) {
        std::fill(image.DeviceState16.begin() + 1, image.DeviceState16.end(), image.DeviceState16[0]);
    }
    // Creation and placing are separate passes, since a place is worked out from the frames of
    // other screens, which must all exist by then.
    CreateFamily0Screens();
    PlaceFamily0Screens();
    connection.SelectedBus[0] = 0;
    connection.SelectedInput[0] = 0;
    connection.SelectedAux[0] = 0;
    c.LoadBusButton(MixerFamily::Family16, 0);
    c.LoadEditButton(MixerFamily::Family16, 16);
    c.SetTraceButtonVisible(connection.TraceButtonVisible);

    // Family 1.
    image.SelectedFamily = MixerFamily::Family28;
    PrintSelectedFamily(connection.Bus, 1);
    c.BusStatusChanged();
    SetDefaultNames28(image);
    if (LoadDefaultPreset(0) == -1) {
        std::fill(image.DeviceState28.begin() + 1, image.DeviceState28.end(), image.DeviceState28[0]);
    }
    CreateFamily1Screens();
    PlaceFamily1Screens();

    link.ReceiveTimeout = kReceiveTimeoutMs;
    // Listening starts once the console screens of both families exist, so an announcement cannot
    // come in while they are half built.
    c.UDP->StartListen();

    // Ends the minimized state set at the start, under which all the screens were built, before
    // the window gets its normal size.
    setWindowState(Qt::WindowNoState);
    ResizeToNormal();

    // Runs after the factory presets, whose states may carry names of their own, so every slot
    // starts out as "Default".
    SetAllCurrentNamesDefault(0);
    connection.ProgramTitle = kProgramTitle;
    setWindowTitle(QString::fromLatin1(kDefaultName) + " - " + QString::fromStdString(connection.ProgramTitle));
    image.SelectedFamily = MixerFamily::Family28;
    PrintSelectedFamily(connection.Bus, 1);
    c.BusStatusChanged();
    // Family 1 was placed hidden, so this is what first brings its screens on view.
    BringFamily1ToFront();
    // Behind the 28-channel screens, the larger ones, the 16-channel ones would still stand out
    // and take clicks.
    HideFamilyScreens(MixerFamily::Family16);
    c.InitFrmBusGroup(MixerFamily::Family28);
    c.InitFrmMainOut(MixerFamily::Family28);
    SetAllCurrentNamesDefault(1);
    connection.SelectedBus[0] = 0;
    connection.SelectedInput[0] = 0;
    connection.SelectedAux[0] = 0;
    c.LoadBusButton(MixerFamily::Family28, 0);
    c.LoadEditButton(MixerFamily::Family28, 16);

    auto* info = new FrmshowInfo(this);
    info->setWindowFlag(Qt::Window);
    info->show();
    info->hide();
    link.RetryFailed = false;
    link.RetryInfoShown = false;
    info->BringToFront();
    // The link may use this window from now on, and the destructor takes it back.
    link.SetRetryWindow(info);
    c.Screens.RetryInfo = info;

    link.Poll.SyncIndex = 7;
    // The timers come last, so their first ticks find every screen and the retry window in place.
    // This interval holds for the first poll only, after which each poll sets the next one.
    TimerUdpSync.start(MemoryPoll::kStartIntervalMs);
    TimerVuMeter.start(kMeterIntervalMs);
    return true;
}

void MDIFrmMain::AddScreen(QWidget* screen)
{
    // The screens tile the console without frames of their own; each keeps its designed size.
    const ui::TwipsRect designed = ui::TwipsGeometry(screen);
    // The screen's size was read above, before the frame takes it in, because a frame may resize
    // the widget it holds.
    auto* frame = new WorkspaceFrame(*this, screen, Qt::FramelessWindowHint);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    addSubWindow(frame);
    // Restores the designed size on the frame. The corner 0, 0 is provisional until one of the
    // placing passes moves it.
    ui::SetTwipsGeometry(frame, {0, 0, designed.width, designed.height});
}

void MDIFrmMain::CreateFamily0Screens()
{
    // The output-processing pages serve both families and are created once, here.
    auto* aux = new outputs::FrmAux(ctx_.Outputs);
    // Loading comes before AddScreen, which takes whatever size the screen has then as its
    // designed size.
    aux->Form_Load();
    AddScreen(aux);
    ctx_.Screens.FrmAux = aux;
    auto* master = new outputs::FrmMaster(ctx_.Outputs);
    master->Form_Load();
    AddScreen(master);
    ctx_.Screens.FrmMaster = master;
    outputs::AddOutputMeterPainters(meters_, *master, *aux);

    auto* setup = new FrmSetup(ctx_.Setup);
    AddScreen(setup);
    setup->SetDeviceMenu(ConnectionDevice_);
    // A menu choice travels as an index: the menu action emits funDeviceChosen and the setup
    // screen receives it.
    connect(this, &MDIFrmMain::funDeviceChosen, setup, &FrmSetup::SendCommandToFrmSetup);
    ctx_.Screens.FrmSetup = setup;

    // The overview panel before the strips, which paint its cells and place its columns.
    auto* panel = new overview::FrmInfoMain(ctx_.Overview, 0);
    panel->Form_Load();
    AddScreen(panel);
    ctx_.Screens.FrmInfoMain = panel;

    auto* strips = new strips::FrmInputMix(ctx_.Strips);
    strips->Form_Load();
    AddScreen(strips);
    strips::AddStripMeterPainters(meters_, *strips);
    ctx_.Screens.FrmInputMix = strips;

    // Console panels, bus masters and effect returns, the screens both families share included.
    buses::CreateBusScreens(ctx_, 0, meters_, [this](QWidget* screen) { AddScreen(screen); });

    ctx_.Screens.FrmInputPar = CreateChannelEditor(0);

    // One effects editor serves both families; its load leaves it hidden.
    auto* editor = new effects::FrmEditEfx(ctx_.Efx);
    // Framed first and loaded second, unlike its neighbours, so the hidden state its load leaves
    // is not followed by AddScreen.
    AddScreen(editor);
    editor->Form_Load();
    ctx_.Screens.FrmEditEfx = editor;

    // Ducker and eliminator editors: created hidden, filled by their load.
    auto* ducker = new effects::FrmDucker(ctx_.DuckerFbk, 0);
    ducker->Form_Load();
    AddScreen(ducker);
    ctx_.Screens.FrmDucker = ducker;
    auto* feedback = new effects::FrmEditFeeback(ctx_.DuckerFbk, 0);
    feedback->Form_Load();
    AddScreen(feedback);
    ctx_.Screens.FrmEditFeeback = feedback;
}

channel::FrmInputPar* MDIFrmMain::CreateChannelEditor(int family)
{
    // After the strips, so that its walk paints their marks.
    auto* editor = new channel::FrmInputPar(ctx_.Channel, family);
    // The EQ page is attached before the editor loads, and as a child of the editor it is deleted
    // with it.
    editor->SetEqPage(new channel_eq::EqPage(ctx_.Eq, family, editor));
    editor->Form_Load();
    AddScreen(editor);
    channel::AddChannelMeterPainters(meters_, *editor);
    return editor;
}

// Creates only what this family has for itself. The output pages, the setup screen and the effects
// editor come from CreateFamily0Screens, which must have run before.
void MDIFrmMain::CreateFamily1Screens()
{
    auto* panel = new overview::FrmInfoMain(ctx_.Overview, 1);
    panel->Form_Load();
    AddScreen(panel);
    ctx_.Screens.FrmInfoMain28 = panel;

    auto* strips = new strips::FrmInputMix28(ctx_.Strips);
    strips->Form_Load();
    AddScreen(strips);
    strips::AddStripMeterPainters(meters_, *strips);
    ctx_.Screens.FrmInputMix28 = strips;
    ctx_.Screens.FrmInputPar28 = CreateChannelEditor(1);

    buses::CreateBusScreens(ctx_, 1, meters_, [this](QWidget* screen) { AddScreen(screen); });

    // Ducker and eliminator editors: created hidden, filled by their load.
    auto* ducker = new effects::FrmDucker(ctx_.DuckerFbk, 1);
    ducker->Form_Load();
    AddScreen(ducker);
    ctx_.Screens.FrmDucker28 = ducker;
    auto* feedback = new effects::FrmEditFeeback(ctx_.DuckerFbk, 1);
    feedback->Form_Load();
    AddScreen(feedback);
    ctx_.Screens.FrmEditfeeback28 = feedback;
}

void MDIFrmMain::BuildPopupMenus()
{
    ConnectionDevice_ = new QMenu(QStringLiteral("ConnectionDevice"), this);
    const char* deviceItems[] = {"Add Device", "Remove Device", "Connect Device", "Discconnect Device"};
    // The index is copied into each lambda, so an entry reports its position: "Connect Device"
    // emits 2. Reordering the captions changes what receivers are told.
    for (int i = 0; i < 4; ++i) {
        connect(ConnectionDevice_->addAction(QString::fromLatin1(deviceItems[i])), &QAction::triggered,
                this, [this, i] { emit funDeviceChosen(i); });
    }
    MenuAssignedChn_ = new QMenu(QStringLiteral("MenuAssignedChn"), this);
    // Each entry stands for a pair but emits one number counted from zero: 0 for "CH 1-2", 14 for
    // "CH 29-30".
    for (int i = 0; i < 15; ++i) {
        const QString caption = QStringLiteral("CH %1-%2").arg(2 * i + 1).arg(2 * i + 2);
        connect(MenuAssignedChn_->addAction(caption), &QAction::triggered, this,
                [this, i] { emit AssignedChChosen(i); });
    }
    MenuAssignedEfx_ = new QMenu(QStringLiteral("MenuAssignedEfx"), this);
    // The caption counts from one and the signal from zero, so "FX1" emits 0 and "FX8" emits 7.
    for (int i = 0; i < 8; ++i) {
        connect(MenuAssignedEfx_->addAction(QStringLiteral("FX%1").arg(i + 1)), &QAction::triggered,
                this, [this, i] { emit AssignedEfxChosen(i); });
    }
}

void MDIFrmMain::SetAllCurrentNamesDefault(int family)
{
    DeviceImage& image = ctx_.Image;
    for (int s = 0; s < kSlots; ++s) {
        // This list is shared by both families, so it is written on either call, while the name
        // inside the device state is written for the given family only.
        image.PresetNames[static_cast<size_t>(s)].Current = kDefaultName;
        if (family == 0) {
            SetCurPresetName(image.DeviceState16[static_cast<size_t>(s)].CurPresetName);
        } else {
            SetCurPresetName(image.DeviceState28[static_cast<size_t>(s)].CurPresetName);
        }
    }
}

int MDIFrmMain::LoadDefaultPreset(int idx)
{
    DeviceImage& image = ctx_.Image;
    const PresetFileStatus status =
        LoadFactoryPreset(image, image.SelectedFamily, idx, ctx_.Connect.StartFolder);
    // The values are the reverse of what one may expect: -1 for a loaded preset, 0 for any
    // failure. Callers compare with -1.
    return status == PresetFileStatus::Ok ? -1 : 0;
}

// The order of the calls matters: each place is computed from a screen placed just before, so
// moving a line up would use a position that is not final.
void MDIFrmMain::PlaceFamily0Screens()
{
    ShellScreens& s = ctx_.Screens;
    Place(s.FrmEditButton, kFirstTop, kFirstLeft);
    Place(s.FrmInfoMain, Below(s.FrmEditButton), kFirstLeft);
    Place(s.FrmBusButton, Below(s.FrmInfoMain), kFirstLeft);
    // The strip row takes its top from the bus buttons and grows to the right from there, each
    // screen starting 20 twips after the one before.
    const double stripTop = Geometry(s.FrmBusButton).top;
    Place(s.FrmInputMix, stripTop, RightOf(s.FrmBusButton, kStripGap));
    Place(s.FrmBusEfx, stripTop, RightOf(s.FrmInputMix, kStripGap));
    Place(s.FrmBusGroup, stripTop, RightOf(s.FrmBusEfx, kStripGap));
    Place(s.FrmFaderSelect, stripTop, RightOf(s.FrmBusGroup, kStripGap));
    const ui::TwipsRect info = Geometry(s.FrmInfoMain);
    Place(s.FrmFaderMonitor, info.top, RightOf(s.FrmInfoMain, kMonitorGap));
    Place(s.FrmMainOut, info.top, RightOf(s.FrmFaderMonitor, 0));
    Place(s.FrmBus, info.top, RightOf(s.FrmMainOut, 0));
    // These pages share one spot, the corner of the overview panel, so which of them is seen
    // depends on stacking and on which are shown.
    for (QWidget* page : std::initializer_list<QWidget*>{s.FrmOutput28, s.FrmInputPar, s.FrmAux, s.FrmEditEfx,
                                                         s.FrmMaster, s.FrmSetup, s.FrmEditFeeback, s.FrmDucker}) {
        Place(page, info.top, info.left);
    }
    // The effects editor is placed above but left out here, so it stays hidden until something
    // asks for it.
    for (QWidget* screen : std::initializer_list<QWidget*>{
             s.FrmEditButton, s.FrmInfoMain, s.FrmOutput28, s.FrmInputPar, s.FrmAux, s.FrmMaster, s.FrmSetup,
             s.FrmDucker, s.FrmFaderMonitor, s.FrmBus, s.FrmInputMix, s.FrmBusEfx,
             s.FrmBusGroup, s.FrmFaderSelect, s.FrmMainOut, s.FrmEditFeeback, s.FrmBusButton}) {
        SetShown(screen, true);
    }
}

void MDIFrmMain::PlaceFamily1Screens()
{
    ShellScreens& s = ctx_.Screens;
    // Hiding right after placing does no harm to the chain, because a hidden widget keeps its
    // geometry and the next place can still be read from it.
    const auto placeHidden = [](QWidget* screen, double top, double left) {
        Place(screen, top, left);
        SetShown(screen, false);
    };
    placeHidden(s.FrmEditButton28, kFirstTop, kFirstLeft);
    placeHidden(s.FrmInfoMain28, Below(s.FrmEditButton28), kFirstLeft);
    placeHidden(s.FrmBusButton28, Below(s.FrmInfoMain28), kFirstLeft);
    const double stripTop = Geometry(s.FrmBusButton28).top;
    placeHidden(s.FrmInputMix28, stripTop, RightOf(s.FrmBusButton28, kStripGap));
    placeHidden(s.FrmBusEfx28, stripTop, RightOf(s.FrmInputMix28, kStripGap));
    // Its place comes from the DCA screen both families share.
    placeHidden(s.FrmFaderSelect28, stripTop, RightOf(s.FrmBusGroup, kStripGap));
    const ui::TwipsRect info = Geometry(s.FrmInfoMain28);
    placeHidden(s.FrmFaderMonitor28, info.top, RightOf(s.FrmInfoMain28, kMonitorGap));
    // As in the other family, these pages lie over the overview panel's corner.
    for (QWidget* page : std::initializer_list<QWidget*>{s.FrmInputPar28, s.FrmDucker28, s.FrmEditfeeback28}) {
        placeHidden(page, info.top, info.left);
    }
}

void MDIFrmMain::BringFamily1ToFront()
{
    ShellScreens& s = ctx_.Screens;
    // The order is the stacking order, since each raise goes above the last. The channel editor
    // comes last and so ends up on top of the overview panel and the pages that share its corner.
    for (QWidget* screen : std::initializer_list<QWidget*>{
             s.FrmEditButton28, s.FrmBusButton28, s.FrmInputMix28, s.FrmInfoMain28, s.FrmBusEfx28,
             s.FrmFaderSelect28, s.FrmFaderMonitor28, s.FrmOutput28, s.FrmEditfeeback28, s.FrmDucker28,
             s.FrmInputPar28}) {
        BringScreenToFront(screen);
    }
}

void MDIFrmMain::BringScreenToFront(QWidget* screen)
{
    SetShown(screen, true);
    // The frame is raised, not the screen: siblings are stacked by frame, and raising a screen
    // inside its own frame would change nothing.
    if (QWidget* f = Frame(screen)) {
        f->raise();
    }
}

void MDIFrmMain::HideScreen(QWidget* screen) { SetShown(screen, false); }

// Takes away only the screens a family has for itself. Those that serve both, such as the setup
// screen or the output pages, are in neither list and stay as they are.
void MDIFrmMain::HideFamilyScreens(MixerFamily family)
{
    const ShellScreens& s = ctx_.Screens;
    const std::initializer_list<QWidget*> family16{
        s.FrmEditButton, s.FrmInfoMain,     s.FrmBusButton, s.FrmInputMix, s.FrmBusEfx,
        s.FrmFaderSelect, s.FrmFaderMonitor, s.FrmInputPar,  s.FrmDucker,   s.FrmEditFeeback};
    const std::initializer_list<QWidget*> family28{
        s.FrmEditButton28, s.FrmInfoMain28,     s.FrmBusButton28, s.FrmInputMix28, s.FrmBusEfx28,
        s.FrmFaderSelect28, s.FrmFaderMonitor28, s.FrmInputPar28,  s.FrmDucker28,   s.FrmEditfeeback28};
    for (QWidget* screen : family == MixerFamily::Family28 ? family28 : family16)
        HideScreen(screen);
}

// For windows that stand on their own, outside the area. A null window gives false, so the caller
// can tell that nothing was shown.
bool MDIFrmMain::ShowWindow(QWidget* window)
{
    if (window == nullptr)
        return false;
    window->show();
    window->raise();
    return true;
}

void MDIFrmMain::ShowInside(QWidget* window)
{
    if (window == nullptr)
        return;
    // Only the first call wraps the window. Later calls find the frame as its parent and go
    // straight on to showing it, so no second frame is made.
    if (qobject_cast<QMdiSubWindow*>(window->parentWidget()) == nullptr) {
        // The window stays ours when its frame is closed.
        addSubWindow(new WorkspaceFrame(*this, window));
    }
    BringScreenToFront(window);
}

void MDIFrmMain::ResizeToNormal()
{
    resize(ui::TwipsToPixelEdge(kNormalWidthTwips), ui::TwipsToPixelEdge(kNormalHeightTwips));
}

// Limits the window only on a screen larger than the limits, where a maximized console would leave
// empty space around it. Width and height are judged separately, and on a smaller screen the
// window may stay maximized.
void MDIFrmMain::MDIForm_Resize()
{
    const ShellState& shell = ctx_.Shell;
    // Does nothing unless the window is maximized, so the second call is harmless when the first
    // has already restored it.
    const auto toNormal = [this] {
        ScopedFlag settingControls(ctx_.Link.ControlsBeingSet);
        if (windowState() & Qt::WindowMaximized) {
            setWindowState(Qt::WindowNoState);
            ResizeToNormal();
        }
    };
    if (shell.ScreenWidthPx > kLimitAboveWidthPx) {
        toNormal();
        // Only a window that is too wide is cut back, so a narrower one keeps its width. The
        // height passes through unchanged here and has its own check below.
        if (ui::PixelsToTwips(width()) > kNormalWidthTwips) {
            resize(ui::TwipsToPixelEdge(kNormalWidthTwips), height());
        }
    }
    if (shell.ScreenHeightPx > kLimitAboveHeightPx) {
        toNormal();
        if (ui::PixelsToTwips(height()) > kNormalHeightTwips) {
            resize(width(), ui::TwipsToPixelEdge(kNormalHeightTwips));
        }
    }
}

void MDIFrmMain::resizeEvent(QResizeEvent* event)
{
    QMdiArea::resizeEvent(event);
    // MDIForm_Resize may itself resize the window or change its state, which leads back here or to
    // changeEvent. The flag, shared by both, stops that from recursing.
    if (!resizing_) {
        resizing_ = true;
        MDIForm_Resize();
        resizing_ = false;
    }
}

bool MDIFrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // The base class goes first and its answer is what gets returned, so the extra step below
    // never changes whether an event is passed on.
    const bool handled = QMdiArea::eventFilter(watched, event);
    // The area sizes its scroll bars when a screen moves or changes size, not when one is shown or
    // hidden (a page switch, a family switch): those count as a change of size as well.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && qobject_cast<QMdiSubWindow*>(watched)) {
        const QSize size = static_cast<QWidget*>(watched)->size();
        // Old and new size are equal, as nothing was resized. The event goes to the area's own
        // filter and not to the frame, so the frame never sees a resize.
        QResizeEvent unchanged(size, size);
        QMdiArea::eventFilter(watched, &unchanged);
    }
    return handled;
}

void MDIFrmMain::changeEvent(QEvent* event)
{
    QMdiArea::changeEvent(event);
    // Maximizing arrives as a change of state, so the size rules are applied here too.
    if (event->type() == QEvent::WindowStateChange && !resizing_) {
        resizing_ = true;
        MDIForm_Resize();
        resizing_ = false;
    }
}

// Asks first and tears down only after a Yes, so a refusal leaves everything running. It sets
// cancel only to true, so the caller must pass it in as false.
void MDIFrmMain::MDIForm_QueryUnload(bool& cancel)
{
    AppContext& c = ctx_;
    const ui::PromptAnswer answer = ui::PromptService::instance().ask(
        QStringLiteral("               Are you sure ? "), QStringLiteral("Exit"), ui::PromptIcon::Question,
        ui::PromptButtons::YesNo, this);
    if (answer != ui::PromptAnswer::Yes) {
        cancel = true;
        return;
    }
    // The timers stop before anything is closed, so no meter tick or poll runs during the steps
    // below.
    TimerVuMeter.stop();
    TimerUdpSync.stop();
    // Their timers (the status poll, a playlist window's first read) would reach a mixer after
    // its disconnect, on a link the send routine opens again.
    c.CloseUsbWindows();

    c.Analyser.RtaOn = false;
    if (c.Shell.RtaWindowOpen && c.Screens.RtaWindow != nullptr) {
        c.Screens.RtaWindow->close();
    }
    if (c.Link.TraceOn && c.Screens.TraceWindow != nullptr) {
        c.Screens.TraceWindow->close();
    }
    // From here on no announcement is handled while the devices are being disconnected.
    if (c.UDP) {
        c.UDP->StopListen();
    }
    // The disconnect commands go out before the links are closed below, while there is still a
    // link to carry them.
    for (int s = 0; s < kSlots; ++s) {
        if (c.Image.DeviceTable[static_cast<size_t>(s)].Connected == -1) {
            SendCommand(c.Link, s, CmdDisconnect, CommandArgs{});
        }
    }
    if (c.TcpLink) {
        for (int s = 0; s < kSlots; ++s) {
            // Slots are checked by link and not by the device list, so a link that is open without
            // a connected entry is closed as well.
            if (c.TcpLink->IsLinkOpen(s)) {
                c.TcpLink->CloseLink(s);
            }
        }
    }
    // The first test skips the write altogether when the list could not be read at start, which
    // keeps that file as it was. A failed write is only reported: the exit goes on.
    if (!c.Shell.DeviceListUnreadable &&
        SaveDeviceList(c.Connect.StartFolder / kDeviceListFileName, c.Image.DeviceTable) != DeviceListResult::Ok) {
        ui::PromptService::instance().tell(QStringLiteral("The device list could not be written."),
                                           QStringLiteral("Exit"), ui::PromptIcon::Critical, this);
    }
}

void MDIFrmMain::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    MDIForm_QueryUnload(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    event->accept();
    // Accepting the event closes just this window. The explicit quit ends the program even if
    // another top-level window is still open.
    QCoreApplication::quit();
}

void MDIFrmMain::TimerVuMeter_Timer()
{
    meters_.Tick();
    // Setting the interval of a running timer restarts it, so the wait counts from the end of the
    // painting and slow ticks do not pile up.
    TimerVuMeter.setInterval(kMeterIntervalMs);
}

void MDIFrmMain::TimerUdpSync_Timer()
{
    // The poll returns the wait until its next run, so it sets its own pace. The namespace is
    // needed because the timer member of the same name hides the function.
    TimerUdpSync.setInterval(qz::TimerUdpSync(ctx_.Link));
}

} // namespace qz
