/*
 * Reads the command-line options and carries them out as a user would, reporting progress on
 * standard output. ParseStartOptions fills the options, and ArmStartOptions hands them to a
 * StartRunner, which watches the main window's events until its first show. The runner then
 * connects the hosts one after the other, opens the screens if asked and prints "ready". It has to
 * be armed before the main window is shown, because it learns of the show only through its event
 * filter.
 */
#include "shell/StartOptions.h"

#include "link/FrmTestCmd.h"
#include "link/FrmshowInfo.h"
#include "link/connect/FrmAddDevice.h"
#include "link/connect/FrmSycronize.h"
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
#include "screens/effects/FrmEditEfx.h"
#include "screens/output_eq/FrmMonitorRTA.h"
#include "screens/outputs/FrmAux.h"
#include "screens/outputs/FrmMaster.h"
#include "screens/strips/FrmInputMix.h"
#include "screens/strips/FrmInputMix28.h"
#include "setup/DeviceMenu.h"
#include "setup/FrmSetup.h"
#include "shell/AppContext.h"
#include "shell/FrmSplash.h"
#include "shell/MDIFrmMain.h"
#include "usb/FrmUSB.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QTimer>

#include <cstdio>

namespace qz {

namespace {

void Say(const QString& line)
{
    std::printf("qzconsole: %s\n", qPrintable(line));
    // Output to a pipe is buffered, so without the flush a waiting script would not see the line
    // until much later.
    std::fflush(stdout);
}

// Connects the mixer at `host` through the slot's grid row as a user would: the row's menu
// "Connect", and "MIXER --> GUI" in the direction dialog.
bool ConnectRow(AppContext& ctx, MDIFrmMain& mainWindow, int slot, const QString& host)
{
    FrmSetup* setup = ctx.Screens.FrmSetup;
    if (setup == nullptr)
        return false;
    constexpr int kUnknownFamily = -1;
    AddDeviceToSlot(ctx.Connect, slot, host.toStdString(), {}, kUnknownFamily);
    // The direction dialog is modal and comes up during the calls below, so it has to be answered
    // from a timer that fires while they are still running. The timer is local and stops when this
    // function returns.
    QTimer picker;
    QObject::connect(&picker, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<FrmSycronize*>(QApplication::activeModalWidget()))
            dialog->LabelBusClick(0);
    });
    picker.start(20);
    // Grid rows count from 1 here: slot 0 is row 1.
    setup->MSFlexGrid1Click(slot + 1);
    // The menu is not needed on screen, because the action is sent directly below.
    if (QMenu* menu = mainWindow.ConnectionDevice())
        menu->hide();
    setup->SendCommandToFrmSetup(ActionConnect);
    return ctx.Image.DeviceTable[static_cast<std::size_t>(slot)].Connected == -1;
}

void OpenScreens(AppContext& ctx)
{
    const ShellScreens& s = ctx.Screens;
    QWidget* screens[] = {
        s.FrmEditButton, s.FrmInfoMain, s.FrmBusButton, s.FrmInputMix, s.FrmBusEfx, s.FrmFaderSelect,
        s.FrmFaderMonitor, s.FrmInputPar, s.FrmDucker, s.FrmEditFeeback, s.FrmSetup, s.FrmEditEfx,
        s.FrmBusGroup, s.FrmMainOut, s.FrmBus, s.FrmOutput28, s.FrmAux, s.FrmMaster, s.FrmEditButton28,
        s.FrmBusButton28, s.FrmInputPar28, s.FrmInfoMain28, s.FrmInputMix28, s.FrmBusEfx28,
        s.FrmFaderSelect28, s.FrmFaderMonitor28, s.FrmEditfeeback28, s.FrmDucker28};
    // Screens that were not created are null and skipped; later entries end up in front of earlier
    // ones.
    for (QWidget* screen : screens)
        MDIFrmMain::BringScreenToFront(screen);
    QWidget* windows[] = {s.UsbWindow, s.RtaWindow, s.TraceWindow, s.RetryInfo};
    for (QWidget* window : windows)
        MDIFrmMain::ShowWindow(window);
}

// Waits for the main window's first show, then runs the options from the event loop.
class StartRunner : public QObject {
public:
    // The main window is the parent and deletes the runner. The options are copied, but the
    // context and the splash are held by reference and must outlive it.
    StartRunner(const StartOptions& options, AppContext& ctx, MDIFrmMain& mainWindow, const FrmSplash& splash)
        : QObject(&mainWindow), options_(options), ctx_(ctx), main_(mainWindow), splash_(splash)
    {
        mainWindow.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !started_) {
            started_ = true;
            watched->removeEventFilter(this);
            // Queued, so the window finishes handling its show before connecting starts, which can
            // block for a while.
            QTimer::singleShot(0, this, [this] { Run(); });
        }
        return false;
    }

private:
    void Run()
    {
        Say(QStringLiteral("shown held_ms=%1").arg(splash_.HeldMs()));
        // Quitting takes precedence: hosts and screens are then ignored and "ready" is not
        // printed.
        if (options_.quitWhenShown) {
            // Leaves the event loop without closing the windows: closing asks whether to quit.
            QCoreApplication::exit(0);
            return;
        }
        int slot = 0;
        for (const QString& host : options_.connectHosts) {
            // The slot advances after a failure too, so the second host goes to slot 1 even if the
            // first did not connect.
            const bool connected = ConnectRow(ctx_, main_, slot++, host);
            Say((connected ? QStringLiteral("connected ") : QStringLiteral("not connected ")) + host);
        }
        if (options_.openScreens)
            OpenScreens(ctx_);
        Say(QStringLiteral("ready"));
    }

    const StartOptions options_;
    AppContext& ctx_;
    MDIFrmMain& main_;
    const FrmSplash& splash_;
    bool started_ = false;
};

} // namespace

StartOptions ParseStartOptions(const QStringList& arguments)
{
    StartOptions options;
    // Starts at 1 to skip the program name; unknown arguments are ignored. "--connect A --connect
    // B" gives the hosts A and B, while a last "--connect" with no value adds none.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QLatin1String("--connect") && i + 1 < arguments.size())
            options.connectHosts << arguments[++i];
        else if (arg == QLatin1String("--open-screens"))
            options.openScreens = true;
        else if (arg == QLatin1String("--quit-when-shown"))
            options.quitWhenShown = true;
    }
    return options;
}

void ArmStartOptions(const StartOptions& options, AppContext& ctx, MDIFrmMain& mainWindow, const FrmSplash& splash)
{
    if (options.Any())
        new StartRunner(options, ctx, mainWindow, splash);
}

} // namespace qz
