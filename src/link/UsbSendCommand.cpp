/*
 * Runs one USB command as a loop of build, send, receive and acknowledge. A failure before the
 * acknowledgement asks LinkAttempts for a reconnect and starts over with the whole command, or
 * gives up the link when that is refused. The answer is gathered in link.ReplyBuffer, which the
 * next exchange overwrites.
 */
#include "link/UsbSendCommand.h"

#include "link/DeviceSlots.h"
#include "link/LinkAttempts.h"
#include "link/LinkContext.h"
#include "link/ScopedFlag.h"
#include "link/UsbFrames.h"
#include "platform/net/LinkClient.h"

#include <algorithm>

namespace qz {

namespace {

enum class Received { Whole, Failed };

// Receives into a local part first, so a failed read leaves ReplyBuffer as it was. Offset plus
// count must stay within that buffer.
Received ReceiveInto(LinkContext& link, int device, std::size_t count, std::size_t offset)
{
    std::vector<uint8_t> part(count, 0);
    if (link.Link->ReceiveBytes(device, part, link.ReceiveTimeout) != 0)
        return Received::Failed;
    std::copy(part.begin(), part.end(), link.ReplyBuffer.begin() + static_cast<std::ptrdiff_t>(offset));
    return Received::Whole;
}

}  // namespace

SendResult ExchangeUsbCommand(LinkContext& link, int device, int code, const CommandArgs& args)
{
    if (link.LinkBusy || !link.Link || !link.Image || !IsValidSlot(device))
        return SendResult::NotSent;
    // Held until every return below, which keeps a second exchange and the sync poll off the link
    // meanwhile.
    const ScopedFlag busy(link.LinkBusy);
    const int family = SelectedFamilyOf(*link.Image);

    LinkAttempts attempts(link, device);
    for (;;) {
        // Built anew in each round, so a retry carries the ClientId that holds after the
        // reconnect.
        const std::vector<uint8_t> frame = BuildUsbFrame(link.ClientId, code, args, link.SendBuffer, family);
        if (link.TraceOn && link.TraceSink)
            link.TraceSink(TraceLine(frame));
        // Tested in each round, as suppression or the slot's state may have changed since the last
        // one. The trace comes first, so it can show a frame that is then not sent.
        if (link.SendingSuppressed || link.EfxSendingSuppressed || !SlotConnected(*link.Image, device))
            return SendResult::NotSent;

        if (link.Link->SendBytes(device, frame) != 0) {
            if (attempts.Reconnect(FailedStep::Send))
                continue;
            return GiveUpLink(link, device, LossMessage::Usb);
        }
        if (ReceiveInto(link, device, UsbFirstPartLength(code, args, family), 0) != Received::Whole) {
            if (attempts.Reconnect(FailedStep::Answer))
                continue;
            return GiveUpLink(link, device, LossMessage::Usb);
        }
        // Judged only now, because the length bytes it needs arrive with the first part.
        const std::size_t rest = UsbRestLength(code, args, link.ReplyBuffer);
        if (rest > 0 && ReceiveInto(link, device, rest, kUsbRestOffset) != Received::Whole) {
            if (attempts.Reconnect(FailedStep::Answer))
                continue;
            return GiveUpLink(link, device, LossMessage::Usb);
        }
        if (link.ReplyBuffer[2] != link.ClientId)
            link.ResyncRequested = true;
        link.AnnounceBlocked = false;
        // A failed acknowledgement is not retried, since another round would send the whole
        // command again after its answer has already arrived.
        if (link.Link->SendBytes(device, {0x00}) != 0)
            return GiveUpLink(link, device, LossMessage::Usb);
        return SendResult::Done;
    }
}

int UsbSendCommand(LinkContext& link, int device, int code, CommandArgs args)
{
    return ToStatus(ExchangeUsbCommand(link, device, code, args), code);
}

}  // namespace qz
