/*
 * Recovers a link on which a send or a receive failed, and shuts the slot down when recovery
 * fails. The send routine makes one LinkAttempts per exchange, calls Reconnect or
 * RepeatGarbledRead after a failure, and calls GiveUpLink when either returns false. Both methods
 * draw on the same attempt count, so reconnections also use up the allowance for garbled reads.
 * The state of the retry window is held in LinkContext and outlasts the object, so the constructor
 * of the next exchange clears it.
 */
#include "link/LinkAttempts.h"

#include "link/DeviceSlots.h"
#include "link/LinkContext.h"
#include "link/LinkScreens.h"
#include "link/MixerIdentity.h"
#include "link/ReconnectDisplay.h"
#include "platform/net/LinkClient.h"
#include "platform/ui/PromptService.h"

#include <QString>

#include <optional>
#include <vector>

namespace qz {

namespace {

constexpr int kMaxAttempts = 11;
constexpr int kGarbledReadLimit = 3;
constexpr int kReopenTimeoutMs = 2000;
constexpr int kCommandPort = 1001;

void CloseRetryWindow(LinkContext& link)
{
    // RetryFailed is raised only after RetryWindow() has been used, so testing it first avoids
    // making a window just to hide it.
    if (link.RetryFailed)
        link.RetryWindow().HideRetryWindow();
    link.RetryInfoShown = false;
    link.RetryFailed = false;
}

// SendFailed and AnswerFailed send Reconnect round again with the matching step; AnotherMixer ends
// it at once.
enum class ReopenedAnswer { Identified, SendFailed, AnswerFailed, AnotherMixer };

// Identifies on a link just reopened and takes the client id the mixer gives it. The answer must
// arrive whole, carry the identify marker and come from the slot's mixer: another one at the
// same address (another unit, or the other family) is not acknowledged.
ReopenedAnswer IdentifyReopenedLink(LinkContext& link, int slot)
{
    const int family = SelectedFamilyOf(*link.Image);
    const auto frame = BuildCommandFrame(0, CmdIdentify, kIdentifyArgs, link.SendBuffer, family);
    if (link.TraceOn && link.TraceSink)
        link.TraceSink(TraceLine(*frame));
    if (link.Link->SendBytes(slot, *frame) != 0)
        return ReopenedAnswer::SendFailed;
    std::vector<uint8_t> answer(ExpectedAnswerLength(CmdIdentify, kIdentifyArgs, family), 0);
    if (link.Link->ReceiveBytes(slot, answer, link.ReceiveTimeout) != 0)
        return ReopenedAnswer::AnswerFailed;
    if (answer.back() != kFrameEnd || answer[kIdentifyMarkerIndex] != kIdentifyMarker)
        return ReopenedAnswer::AnswerFailed;
    // A slot without an identify on record has no mixer to compare with, so whichever one answers
    // is accepted.
    const std::optional<MixerIdentity>& slotMixer = link.SlotMixer[static_cast<std::size_t>(slot)];
    if (slotMixer && IdentityOf(answer) != *slotMixer)
        return ReopenedAnswer::AnotherMixer;
    if (link.Link->SendBytes(slot, {0x00}) != 0)
        return ReopenedAnswer::SendFailed;
    // The id is taken last, so a failure at an earlier step leaves the old one in place.
    link.ClientId = answer[2];
    return ReopenedAnswer::Identified;
}

}  // namespace

LinkAttempts::LinkAttempts(LinkContext& link, int slot, ReopenedLink reopened)
    : link_(link), slot_(slot), reopened_(reopened)
{
    CloseRetryWindow(link_);
}

bool LinkAttempts::RepeatGarbledRead()
{
    // With garbled answers alone the count runs 1, 2, 3, so a read is sent at most three times.
    // After two reconnections in the same exchange, the first garbled answer already reaches 3 and
    // ends it.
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
        // Closing first also drops a link that opened in the previous round but failed its
        // identify.
        link_.Link->CloseLink(slot_);
        link_.Link->WaitMs(link_.ReopenPauseMs);
        const bool opened = link_.Link->OpenLink(slot_, QString::fromStdString(SlotHost(*link_.Image, slot_)),
                                                 kCommandPort, kReopenTimeoutMs) == 0;
        // A failed identify changes step further down, so this flag and the counters follow the
        // latest failure, not the one the caller reported.
        if (step == FailedStep::Answer)
            link_.AnnounceBlocked = true;
        // RetryTxCount grows with every attempt after a failed send, while RetryCount grows only
        // when the link opened.
        if (step == FailedStep::Send)
            ++link_.RetryTxCount;
        if (opened) {
            if (step == FailedStep::Answer)
                ++link_.RetryCount;
            // The caller repeats its own identify on the new link and takes the client id from
            // that answer.
            if (reopened_ == ReopenedLink::IdentifiedByExchange) {
                ++link_.LinksReopened[static_cast<std::size_t>(slot_)];
                return true;
            }
            switch (IdentifyReopenedLink(link_, slot_)) {
            case ReopenedAnswer::Identified:
                ++link_.LinksReopened[static_cast<std::size_t>(slot_)];
                // Whatever changed while the link was down was not forwarded to this program.
                link_.ResyncRequested = true;
                return true;
            case ReopenedAnswer::AnotherMixer:
                // Nothing of it may reach the slot's records: the link ends as a lost one.
                return false;
            case ReopenedAnswer::SendFailed:
                step = FailedStep::Send;
                continue;
            case ReopenedAnswer::AnswerFailed:
                step = FailedStep::Answer;
                continue;
            }
        }
        ReconnectDisplay& window = link_.RetryWindow();
        // The first failed opening only raises RetryFailed at the end of the round. With eleven
        // failed openings the second shows retry 1 and the eleventh retry 10; the twelfth round
        // stops at the attempt limit. Alt is read only once the window is in use.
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
    // The slot goes off line before the message box opens, so code that runs while the box is up
    // already finds it disconnected.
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
    // After a USB loss the playlist windows stay up until the link is closed, and the USB window
    // is left alone.
    if (message == LossMessage::Usb && link.Screens)
        link.Screens->ClosePlaylistWindows();
    link.AnnounceBlocked = false;
    return SendResult::Lost;
}

}  // namespace qz
