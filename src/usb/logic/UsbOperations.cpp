/*
 * Sends the stick's commands over the selected device's link and turns the answers into a return
 * value and the shared result members. Most operations go through Exchange, which notes whether
 * the link was reopened, and Attempts, which fills the buffers, repeats on busy and sorts the
 * answer by its Pattern. UsbEndListing and UsbReadStatus send once by themselves and leave
 * UsbStatus and repeated_ alone. Operations that open a sequence also record the link's reopen
 * count, which SequenceLost later compares. Results must be read before the next operation
 * overwrites them.
 */
#include "usb/logic/UsbOperations.h"

#include "link/DeviceSlots.h"
#include "link/LinkContext.h"
#include "link/ScopedFlag.h"
#include "link/UsbFrames.h"
#include "link/UsbSendCommand.h"
#include "state/DeviceImage.h"
#include "state/Windows1252.h"
#include "usb/logic/UsbFormats.h"

#include <algorithm>
#include <array>

namespace qz::usb {

namespace {

constexpr std::size_t kMaxNameBytes = 255;
constexpr uint8_t kEndRequest = 224;

// Sub-codes of the transport command.
constexpr uint8_t kPlayFile = 0;
constexpr uint8_t kRecordStart = 1;
constexpr uint8_t kPlayStop = 5;
constexpr uint8_t kRecordStop = 6;
constexpr int kLoopOff = 8;

// The answer a status read decodes when no answer came: an idle recorder.
constexpr std::array<uint8_t, 36> kIdleStatus{};

// Low byte first: 0x12345678 gives 78 56 34 12, so the time word goes out before the date word.
std::array<uint8_t, 4> StampBytes(uint32_t stamp)
{
    return {static_cast<uint8_t>(stamp), static_cast<uint8_t>(stamp >> 8), static_cast<uint8_t>(stamp >> 16),
            static_cast<uint8_t>(stamp >> 24)};
}

uint8_t Byte(std::size_t n) { return static_cast<uint8_t>(n); }

}  // namespace

std::optional<std::string> UsbWireName(const std::string& utf8)
{
    std::string bytes = Utf8ToWindows1252(utf8);
    // The limit counts converted bytes, not UTF-8 ones: 200 times "é" is 400 bytes of UTF-8 but
    // 200 here, and fits. The length must also fit the single argument byte that carries it.
    if (bytes.size() > kMaxNameBytes || !HasWindows1252Form(utf8))
        return std::nullopt;
    return bytes;
}

int UsbOperations::SelectedSlot() const { return SelectedDeviceOf(host_.Image()); }

int UsbOperations::LinksReopened() const
{
    const int slot = SelectedSlot();
    return IsValidSlot(slot) ? host_.Link().LinksReopened[static_cast<std::size_t>(slot)] : 0;
}

bool UsbOperations::OnLine() const { return SlotConnected(host_.Image(), SelectedSlot()); }

// The exchange is an argument, so it has finished before the count is read. A reopening inside the
// open itself is thus part of the mark and does not make the new sequence look lost.
int UsbOperations::Opened(UsbSequence sequence, int result)
{
    openedOn_[static_cast<std::size_t>(sequence)] = LinksReopened();
    return result;
}

// Both counts belong to the device selected when they were read, so the comparison holds only
// while the selection stays the same through the sequence.
bool UsbOperations::SequenceLost(UsbSequence sequence) const
{
    return openedOn_[static_cast<std::size_t>(sequence)] != LinksReopened();
}

// A lost link returns from Attempts without setting UsbStatus, so the busy preset is what the
// caller then sees. The cleared text keeps an earlier answer's name from passing for a new one.
void UsbOperations::Preset()
{
    UsbStatus = kUsbBusy;
    UsbText.clear();
}

std::optional<std::string> UsbOperations::NameToSend(const std::string& name)
{
    std::optional<std::string> bytes = UsbWireName(name);
    if (!bytes) {
        UsbStatus = kUsbNoStick;
        // No exchange will run to set this, and Repeated() would otherwise still speak of the
        // operation before.
        repeated_ = false;
    }
    return bytes;
}

int UsbOperations::Exchange(int code, CommandArgs args, const Payload& payload, Pattern pattern)
{
    const int links = LinksReopened();
    const int result = Attempts(code, args, payload, pattern);
    repeated_ = LinksReopened() != links;
    return result;
}

int UsbOperations::Attempts(int code, CommandArgs args, const Payload& payload, Pattern pattern)
{
    LinkContext& link = host_.Link();
    const ScopedFlag meterPaused(link.MeterPaused);
    // With 200 repeats the 201st busy answer ends the loop. The pause comes before the count, so
    // giving up takes at least 201 x 50 ms, about 10 seconds.
    for (int repeats = 0;;) {
        // Name and stamp are filled in anew for each attempt, so a command accepted after several
        // busy answers carries the current time, not that of the first try. The buffer needs room
        // for 259 bytes: a name of 255 and the 4 of the stamp.
        std::copy(payload.name.begin(), payload.name.end(), link.SendBuffer.begin());
        const auto stamp = StampBytes(payload.stamp == Stamp::None ? 0 : NowAsFatDateTime(host_));
        if (payload.stamp == Stamp::AfterName)
            std::copy(stamp.begin(), stamp.end(), link.SendBuffer.begin() + static_cast<std::ptrdiff_t>(payload.name.size()));
        else if (payload.stamp == Stamp::InArgs)
            std::copy(stamp.begin(), stamp.end(), args.begin() + 1);
        const SendResult result = ExchangeUsbCommand(link, SelectedSlot(), code, args);
        if (result == SendResult::Lost)
            return 0;
        // Nothing was sent (device off line, sending suppressed, another exchange under way):
        // no answer came, which reads as no stick, never as an earlier answer.
        const uint8_t status = result == SendResult::Done ? link.ReplyBuffer[4] : kUsbNoStick;
        // Transport commands leave UsbStatus as it was, here and below, so it still belongs to the
        // last browse or playlist operation.
        if (status == kUsbNoStick) {
            if (pattern != Pattern::Transport)
                UsbStatus = kUsbNoStick;
            return 0;
        }
        if (status == kUsbBusy) {
            host_.Wait(kUsbBusyWaitMs);
            if (++repeats <= kUsbBusyRepeats)
                continue;
            if (pattern == Pattern::Transport)
                host_.Warn(kUsbBusyText, kUsbTitle);
            else
                UsbStatus = kUsbBusy;
            return 0;
        }
        if (pattern == Pattern::Transport)
            return -1;
        // An acknowledgement carries no entry: Words keep those of an earlier one, so callers must
        // look at UsbStatus before using them.
        if (status == kUsbAcknowledged) {
            UsbStatus = kUsbAcknowledged;
            return -1;
        }
        if (pattern == Pattern::Playlist) {
            UsbStatus = 1;
            return -1;
        }
        return TakeData(code, pattern);
    }
}

// Byte 4 was the answer's status, judged in Attempts; byte 5 is the kind of data and replaces it
// in UsbStatus. An entry of a kind not wanted still returns -1, with UsbText empty and Words
// unchanged, and the reader skips it by UsbStatus.
int UsbOperations::TakeData(int code, Pattern pattern)
{
    const std::span<const uint8_t> answer = host_.Link().ReplyBuffer;
    UsbStatus = answer[5];
    if (pattern == Pattern::Entry) {
        const bool listed = code == CmdUsbBrowse ? UsbStatus <= kUsbPlaylistFile : UsbStatus == kUsbAudioFile;
        if (!listed)
            return -1;
        Words = AnswerEntryWords(answer);
    }
    UsbText = AnswerText(answer);
    return -1;
}

int UsbOperations::UsbReadFolder(int sub)
{
    Preset();
    // The next-entry request continues a listing, so it must not renew the mark: a reopening
    // inside it has to show as a lost sequence.
    if (sub == 1)
        return Exchange(CmdUsbBrowse, {1}, {}, Pattern::Entry);
    return Opened(UsbSequence::Listing, Exchange(CmdUsbBrowse, {static_cast<uint8_t>(sub)}, {}, Pattern::Browse));
}

int UsbOperations::NamedRequest(int code, uint8_t sub, const std::string& name, Stamp stamp, Pattern pattern)
{
    Preset();
    const auto bytes = NameToSend(name);
    if (!bytes)
        return 0;
    return Exchange(code, {sub, 0, Byte(bytes->size())}, {*bytes, stamp}, pattern);
}

int UsbOperations::UsbEnterFolder(const std::string& name)
{
    return Opened(UsbSequence::Listing, NamedRequest(CmdUsbBrowse, 2, name, Stamp::None, Pattern::Browse));
}

int UsbOperations::UsbParentFolder()
{
    Preset();
    return Opened(UsbSequence::Listing, Exchange(CmdUsbBrowse, {3}, {}, Pattern::Browse));
}

// Sent once, without busy repeats; a busy answer or a command that was not sent also returns -1.
// UsbStatus keeps what the read left there.
int UsbOperations::UsbEndListing()
{
    const ScopedFlag meterPaused(host_.Link().MeterPaused);
    return ExchangeUsbCommand(host_.Link(), SelectedSlot(), CmdUsbBrowse, {kEndRequest}) == SendResult::Lost ? 0 : -1;
}

int UsbOperations::UsbReadStatus(int sub)
{
    LinkContext& link = host_.Link();
    const ScopedFlag meterPaused(link.MeterPaused);
    const SendResult result = ExchangeUsbCommand(link, SelectedSlot(), CmdUsbStatus, {static_cast<uint8_t>(sub)});
    if (result == SendResult::Lost)
        return 0;
    // When nothing was sent, ReplyBuffer may still hold another command's answer, so zeros are
    // decoded instead and the call still returns -1.
    const std::span<const uint8_t> answer =
        result == SendResult::Done ? std::span<const uint8_t>(link.ReplyBuffer) : std::span<const uint8_t>(kIdleStatus);
    if (sub == 0)
        DecodeStatusAnswer(answer, SelectedFamilyOf(host_.Image()), UsbPlaying == 1, UsbRecording == 1, Report);
    else if (sub == 1 || sub == 2)
        Report.Name = NameAnswerText(answer);
    return -1;
}

int UsbOperations::UsbPlay(const std::string& name, int start)
{
    if (start != 1)
        return Exchange(CmdUsbTransport, {kPlayStop}, {}, Pattern::Transport);
    const auto bytes = NameToSend(name);
    if (!bytes)
        return 0;
    // The length goes into a2 here, while NamedRequest puts it into a3.
    return Exchange(CmdUsbTransport, {kPlayFile, Byte(bytes->size())}, {*bytes}, Pattern::Transport);
}

// Off sends 8 and on sends 7, so `on` must be 0 or 1: a 2 would send 6, the sub-code that stops a
// recording.
int UsbOperations::UsbSetLoop(int on)
{
    return Exchange(CmdUsbTransport, {static_cast<uint8_t>(kLoopOff - on)}, {}, Pattern::Transport);
}

int UsbOperations::UsbRecord(int start)
{
    if (start != 1)
        return Exchange(CmdUsbTransport, {kRecordStop}, {}, Pattern::Transport);
    // The stamp overwrites a2..a5 of the argument copy inside Attempts, behind the sub-code in a1.
    return Exchange(CmdUsbTransport, {kRecordStart}, {{}, Stamp::InArgs}, Pattern::Transport);
}

int UsbOperations::UsbTransportMode(int sub, int state)
{
    return Exchange(CmdUsbTransport, {static_cast<uint8_t>(sub), static_cast<uint8_t>(state)}, {}, Pattern::Transport);
}

int UsbOperations::UsbOpenPlaylist(const std::string& name)
{
    return Opened(UsbSequence::PlaylistRead, NamedRequest(CmdUsbPlaylistRead, 0, name, Stamp::None, Pattern::Playlist));
}

int UsbOperations::UsbReadPlaylistEntry()
{
    Preset();
    return Exchange(CmdUsbPlaylistRead, {1}, {}, Pattern::Entry);
}

// Unlike the end of a listing, this close repeats on busy and reports failure, so the caller can
// warn about it.
int UsbOperations::UsbClosePlaylistRead()
{
    return Exchange(CmdUsbPlaylistRead, {kEndRequest}, {}, Pattern::Playlist);
}

int UsbOperations::UsbCreatePlaylist(const std::string& name)
{
    // The stamp follows the name in the buffer, but the length in a3 counts the name alone.
    return Opened(UsbSequence::PlaylistWrite,
                  NamedRequest(CmdUsbPlaylistWrite, 0, name, Stamp::AfterName, Pattern::Playlist));
}

int UsbOperations::UsbAddPlaylistEntry(const std::string& path)
{
    return NamedRequest(CmdUsbPlaylistWrite, 1, path, Stamp::None, Pattern::Playlist);
}

int UsbOperations::UsbClosePlaylistWrite()
{
    return Exchange(CmdUsbPlaylistWrite, {kEndRequest}, {}, Pattern::Playlist);
}

}  // namespace qz::usb
