/*
 * Runs one command and answer exchange with a mixer, from building the frame to acknowledging the
 * answer. ExchangeCommand holds LinkBusy throughout and loops: each pass builds and sends the
 * frame, receives the answer and judges it, and LinkAttempts decides whether a failed pass is
 * repeated. A complete answer goes through TakeValidAnswer, which updates the client id, the
 * slot's mixer and the resync request. SendCommand wraps the same exchange for callers that want a
 * status number.
 */
#include "link/SendCommand.h"

#include "link/DeviceSlots.h"
#include "link/LinkAttempts.h"
#include "link/LinkContext.h"
#include "link/MixerIdentity.h"
#include "link/ScopedFlag.h"
#include "platform/net/LinkClient.h"

#include <algorithm>

namespace qz {

namespace {

bool AllZero(const std::vector<uint8_t>& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; });
}

// Takes a valid answer's client id into account. Identify adopts the id, and the mixer that
// answered as the slot's, only from an answer that carries the marker; any other answer with a
// foreign id means another client changed the mixer.
SendResult TakeValidAnswer(LinkContext& link, int device, int code)
{
    const uint8_t answerId = link.ReplyBuffer[2];
    if (code != CmdIdentify && answerId != link.ClientId)
        link.ResyncRequested = true;
    // Comes after the foreign-id test so that a disconnect also cancels a request raised by its
    // own answer.
    if (code == CmdDisconnect)
        link.ResyncRequested = false;
    if (code == CmdIdentify) {
        if (link.ReplyBuffer[kIdentifyMarkerIndex] != kIdentifyMarker)
            return SendResult::Garbled;
        link.ClientId = answerId;
        // The slot's mixer is replaced without comparison here. Later reconnections inside other
        // exchanges are checked against this record.
        link.SlotMixer[static_cast<std::size_t>(device)] = IdentityOf(link.ReplyBuffer);
    }
    return SendResult::Done;
}

}  // namespace

SendResult ExchangeCommand(LinkContext& link, int device, int code, const CommandArgs& args)
{
    if (link.LinkBusy || !link.Link || !link.Image || !IsValidSlot(device))
        return SendResult::NotSent;
    // The flag drops on every return path. A call made from a message box during this exchange is
    // refused with NotSent instead of overwriting the shared buffers.
    const ScopedFlag busy(link.LinkBusy);
    const int family = SelectedFamilyOf(*link.Image);
    const std::size_t answerLength = ExpectedAnswerLength(code, args, family);
    if (answerLength > link.ReplyBuffer.size())
        return SendResult::NotSent;

    LinkAttempts attempts(link, device,
                          code == CmdIdentify ? ReopenedLink::IdentifiedByExchange : ReopenedLink::Identify);
    for (;;) {
        // The suppression flags and the slot's state are tested on each pass, so a change made
        // during a reconnection stops the repeat.
        if (link.SetupSendingSuppressed)
            return SendResult::NotSent;
        if (code == CmdIdentify)
            link.ResyncRequested = false;
        // Read again on each pass, because a reconnection may have brought a new client id that
        // the repeated frame must carry.
        const uint8_t id = code == CmdIdentify ? 0 : link.ClientId;
        const auto frame = BuildCommandFrame(id, code, args, link.SendBuffer, family);
        if (!frame)
            return SendResult::NotSent;
        if (code != CmdMeterPoll && link.TraceOn && link.TraceSink)
            link.TraceSink(TraceLine(*frame));
        if (link.SendingSuppressed || link.EfxSendingSuppressed || !SlotConnected(*link.Image, device))
            return SendResult::NotSent;

        if (link.Link->SendBytes(device, *frame) != 0) {
            if (attempts.Reconnect(FailedStep::Send))
                continue;
            return GiveUpLink(link, device, LossMessage::Command);
        }
        // Receiving into a local buffer keeps a failed or partial receive out of ReplyBuffer.
        std::vector<uint8_t> answer(answerLength, 0);
        if (link.Link->ReceiveBytes(device, answer, link.ReceiveTimeout) != 0) {
            if (attempts.Reconnect(FailedStep::Answer))
                continue;
            return GiveUpLink(link, device, LossMessage::Command);
        }
        std::copy(answer.begin(), answer.end(), link.ReplyBuffer.begin());

        if (answer.back() != kFrameEnd) {
            // An answer of nothing but zeros is handled like a missing one and leads to a
            // reconnection.
            if (AllZero(answer)) {
                if (attempts.Reconnect(FailedStep::Answer))
                    continue;
                return GiveUpLink(link, device, LossMessage::Command);
            }
            // A memory read can be repeated on the open link without changing the mixer. Other
            // commands return Garbled instead, since the mixer may already have carried them out
            // and a repeat would apply them twice.
            if (code == CmdMemRead) {
                if (attempts.RepeatGarbledRead())
                    continue;
                return GiveUpLink(link, device, LossMessage::Command);
            }
            link.GarbledReply = true;
            link.AnnounceBlocked = false;
            return SendResult::Garbled;
        }

        const SendResult result = TakeValidAnswer(link, device, code);
        link.AnnounceBlocked = false;
        // The mixer gets its acknowledgement only after the answer was evaluated. A failure here
        // ends the link without a reconnection, so the command is not sent a second time.
        if (link.Link->SendBytes(device, {0x00}) != 0)
            return GiveUpLink(link, device, LossMessage::Command);
        return result;
    }
}

int SendCommand(LinkContext& link, int device, int code, CommandArgs args)
{
    return ToStatus(ExchangeCommand(link, device, code, args), code);
}

}  // namespace qz
