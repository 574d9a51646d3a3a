/*
 * Lets the USB recorder code use the application's link, device image, window state and prompts
 * through the UsbWindowHost interface. Calls go straight to the context, except that the pause and
 * the clock first look for a replacement function.
 */
#include "shell/wiring/AppUsbHost.h"

#include "platform/net/LinkClient.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/Twips.h"
#include "shell/AppContext.h"
#include "shell/MDIFrmMain.h"

#include <QDateTime>

#include <chrono>
#include <thread>

namespace qz::usb {

AppUsbHost::AppUsbHost(AppContext& ctx) : ctx_(ctx) {}

LinkContext& AppUsbHost::Link() { return ctx_.Link; }

DeviceImage& AppUsbHost::Image() { return ctx_.Image; }

void AppUsbHost::Wait(int ms)
{
    // The first available choice wins: the override, then the TCP link's own wait, then a plain
    // sleep, which blocks the calling thread.
    if (WaitOverride)
        WaitOverride(ms);
    else if (ctx_.TcpLink)
        ctx_.TcpLink->WaitMs(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

LocalTime AppUsbHost::Now()
{
    if (ClockOverride)
        return ClockOverride();
    // The clock is read once, so date and time belong to the same moment even across midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

void AppUsbHost::Warn(const std::string& text, const std::string& title)
{
    ui::PromptService::instance().tell(QString::fromStdString(text), QString::fromStdString(title),
                                       ui::PromptIcon::Warning);
}

bool& AppUsbHost::UsbWindowOpen() { return ctx_.Shell.UsbWindowOpen; }

void AppUsbHost::UsbButtonIdle() { ctx_.PaintUsbButtonIdle(); }

double AppUsbHost::MainWindowHeight() const
{
    // Before the main window exists the height is 0.0, which callers must expect.
    return ctx_.MainWindow != nullptr ? ui::PixelsToTwips(ctx_.MainWindow->height()) : 0.0;
}

}  // namespace qz::usb
