#include "link/LinkAttempts.h"

#include "link/DeviceSlots.h"
#include "link/LinkContext.h"
#include "link/LinkScreens.h"
#include "link/ReconnectDisplay.h"
#include "platform/net/LinkClient.h"
#include "platform/ui/PromptService.h"

#include <QString>

namespace qz {

namespace {

constexpr int kMaxAttempts = 11;
constexpr int kGarbledReadLimit = 3;
constexpr int kReopenTimeoutMs = 2000;
constexpr int kCommandPort = 1001;

void CloseRetryWindow(LinkContext& link)
{
    if (link.RetryFailed)
        link.RetryWindow().HideRetryWindow();
    link.RetryInfoShown = false;
    link.RetryFailed = false;
}

}  // namespace

LinkAttempts::LinkAttempts(LinkContext& link, int slot) : link_(link), slot_(slot)
{
    CloseRetryWindow(link_);
}

bool LinkAttempts::RepeatGarbledRead()
{
    ++attempts_;
    if (attempts_ >= kGarbledReadLimit)
        return false;
    link_.AnnounceBlocked = true;
    return true;
}

bool LinkAttempts::Reconnect(FailedStep step)
{
    for (;;) {
        ++attempts_;
        if (attempts_ > kMaxAttempts)
            return false;
        link_.Link->CloseLink(slot_);
        link_.Link->WaitMs(link_.ReopenPauseMs);
        const bool opened = link_.Link->OpenLink(slot_, QString::fromStdString(SlotHost(*link_.Image, slot_)),
                                                 kCommandPort, kReopenTimeoutMs) == 0;
        if (step == FailedStep::Answer)
            link_.AnnounceBlocked = true;
        if (step == FailedStep::Send)
            ++link_.RetryTxCount;
        if (opened) {
            if (step == FailedStep::Answer)
                ++link_.RetryCount;
            return true;
        }
        ReconnectDisplay& window = link_.RetryWindow();
        if (link_.RetryFailed) {
            if (!link_.RetryInfoShown) {
                window.ShowRetryWindow();
                link_.RetryInfoShown = true;
            }
            ++shown_;
            window.SetRetryText("Reconnection retry " + std::to_string(shown_) + " of 10");
            if (link_.IsAltKeyDown && link_.IsAltKeyDown())
                return false;
        }
        window.BringToFront();
        link_.RetryFailed = true;
    }
}

SendResult GiveUpLink(LinkContext& link, int slot, LossMessage message)
{
    link.AnnounceBlocked = true;
    CloseRetryWindow(link);
    MarkSlotOffLine(*link.Image, slot);
    if (message == LossMessage::Command && link.Screens) {
        link.Screens->ClosePlaylistWindows();
        link.Screens->CloseUsbWindow();
    }
    const QString text = message == LossMessage::Command
                             ? QStringLiteral("Connection lost.")
                             : QStringLiteral("Command Timeout Expired.\r\nConnection will be closed.");
    ui::PromptService::instance().tell(text, QStringLiteral("Communication Error"), ui::PromptIcon::Warning);
    if (link.Screens) {
        link.Screens->PrintRemoteInfo(slot);
        link.Screens->ShowSlotOffLine(slot);
    }
    link.Link->CloseLink(slot);
    if (message == LossMessage::Usb && link.Screens)
        link.Screens->ClosePlaylistWindows();
    link.AnnounceBlocked = false;
    return SendResult::Lost;
}

}  // namespace qz
