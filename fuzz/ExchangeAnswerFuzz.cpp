// Answers of any content through the whole send routines on a loopback link: memory reads
// (image, preset names, sync window), the firmware gate, the meter poll, the analyser poll, image
// writes and the USB commands with their two-part answers, each
// answer of the length the routine waits for. A read that does not complete leaves the image as
// it was, and the flags raised for an exchange are down again afterwards.

#include "FuzzSupport.h"

#include "link/CommandFrame.h"
#include "link/LinkContext.h"
#include "link/MemoryTransfer.h"
#include "link/SendCommand.h"
#include "link/UsbFrames.h"
#include "link/UsbSendCommand.h"
#include "link/connect/ConnectContext.h"
#include "link/connect/ConnectScreens.h"
#include "link/connect/FirmwareGate.h"
#include "platform/net/LinkClient.h"
#include "platform/net/NetSettings.h"
#include "platform/ui/PromptService.h"
#include "qzsim/CommandProcessor.h"
#include "screens/output_eq/AnalyserSettings.h"
#include "screens/output_eq/RtaPlot.h"
#include "qzsim/FrameReader.h"
#include "state/DeviceImage.h"
#include "state/MeterDecode.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace {

constexpr int kSlot = 1;
constexpr int kOperations = 10;
constexpr int kUsbCodes[] = {qz::CmdUsbBrowse, qz::CmdUsbTransport, qz::CmdUsbStatus, qz::CmdUsbSource,
                             qz::CmdUsbFileSpan, qz::CmdUsbPlaylistRead, qz::CmdUsbPlaylistWrite};

// Bytes of the input an operation takes for its own arguments.
std::size_t ArgumentBytes(int operation)
{
    return operation == 4 ? 3 : operation == 8 ? 9 : 0;
}

// A mixer on 127.0.0.1 that answers each frame with the next bytes of a script, sized as the
// client waits for them. Lives for the whole process on a thread of its own.
class ScriptPeer {
public:
    ScriptPeer()
    {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        QZ_FUZZ_CHECK(::bind(listen_, reinterpret_cast<sockaddr*>(&address), length) == 0);
        QZ_FUZZ_CHECK(::listen(listen_, 8) == 0);
        QZ_FUZZ_CHECK(::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length) == 0);
        port_ = ntohs(address.sin_port);
        std::thread([this] { Serve(); }).detach();
    }

    int Port() const { return port_; }

    void Arm(std::span<const uint8_t> script, int family)
    {
        std::lock_guard lock(mutex_);
        script_.assign(script.begin(), script.end());
        used_ = 0;
        family_ = family;
    }

    // Waits until every connection accepted so far has been closed by the client.
    void WaitIdle()
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return open_ == 0; });
    }

    // True when the client on `port` waits for more than the peer sends: the peer has answered
    // every byte the client sent, and the client holds every byte of the answers. (A link's wait
    // ends here, never on its time-out, when the client miscounts an answer.)
    bool SentWhole(quint16 port, const qz::net::LinkTally& tally)
    {
        std::lock_guard lock(mutex_);
        const auto it = carried_.find(port);
        return it != carried_.end() && it->second.read == tally.sent && it->second.sent == tally.received;
    }

private:
    void Serve()
    {
        for (;;) {
            const int connection = ::accept(listen_, nullptr, nullptr);
            if (connection < 0)
                continue;
            const int on = 1;
            ::setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            sockaddr_in client{};
            socklen_t length = sizeof client;
            ::getpeername(connection, reinterpret_cast<sockaddr*>(&client), &length);
            const quint16 port = ntohs(client.sin_port);
            {
                std::lock_guard lock(mutex_);
                ++open_;
                carried_[port] = {};
            }
            Answer(connection, port);
            ::close(connection);
            std::lock_guard lock(mutex_);
            carried_.erase(port);
            --open_;
            idle_.notify_all();
        }
    }

    void Answer(int connection, quint16 port)
    {
        Carried carried;
        int family = 16;
        {
            std::lock_guard lock(mutex_);
            family = family_;
        }
        qzsim::FrameReader reader(family);
        bool ackExpected = false;
        uint8_t chunk[4096];
        for (;;) {
            const ssize_t got = ::recv(connection, chunk, sizeof chunk, 0);
            if (got <= 0)
                return;
            carried.read += static_cast<uint64_t>(got);
            reader.Append(chunk, static_cast<size_t>(got));
            while (const auto item = reader.Next(ackExpected)) {
                ackExpected = false;
                if (item->kind != qzsim::FrameReader::ItemKind::Frame)
                    continue;
                auto answer = NextAnswer(qzsim::CommandProcessor::AnswerLength(family, item->bytes));
                AppendUsbRest(item->bytes, answer);
                if (::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(answer.size()))
                    return;
                carried.sent += answer.size();
                ackExpected = true;
            }
            // Every byte read so far is answered.
            std::lock_guard lock(mutex_);
            carried_[port] = carried;
        }
    }

    // A USB answer whose first part announces more bytes gets them, as many as it announces.
    void AppendUsbRest(const std::vector<uint8_t>& frame, std::vector<uint8_t>& answer)
    {
        const int code = frame[3];
        if (code < qz::CmdUsbBrowse || code > qz::CmdUsbPlaylistWrite || answer.size() < qz::kUsbRestOffset)
            return;
        qz::LinkBuffer first{};
        std::copy(answer.begin(), answer.end(), first.begin());
        const qz::CommandArgs args{frame[4], 0, 0, 0, 0, 0, 0, 0};
        const std::size_t rest = qz::UsbRestLength(code, args, first);
        if (rest == 0)
            return;
        const auto more = NextAnswer(static_cast<int>(rest));
        answer.insert(answer.end(), more.begin(), more.end());
    }

    // The script's next bytes, padded with end bytes. An answer of only zeros is what a link
    // that died sends; it starts a reconnection with its pauses, so it is kept out of the run.
    std::vector<uint8_t> NextAnswer(int length)
    {
        std::lock_guard lock(mutex_);
        std::vector<uint8_t> answer(static_cast<std::size_t>(length), qz::kFrameEnd);
        for (uint8_t& b : answer)
            if (used_ < script_.size())
                b = script_[used_++];
        if (std::all_of(answer.begin(), answer.end(), [](uint8_t b) { return b == 0; }))
            answer.back() = qz::kFrameEnd;
        return answer;
    }

    // What a connection has carried: the bytes read from the client, the bytes of the answers.
    struct Carried {
        uint64_t read = 0;
        uint64_t sent = 0;
    };

    int listen_ = -1;
    int port_ = 0;
    std::map<quint16, Carried> carried_;  // by the client's port
    std::mutex mutex_;
    std::condition_variable idle_;
    std::vector<uint8_t> script_;
    std::size_t used_ = 0;
    int family_ = 16;
    int open_ = 0;
};

ScriptPeer& Peer()
{
    static ScriptPeer* peer = new ScriptPeer;  // its thread runs until the process ends
    return *peer;
}

void Operate(qz::ConnectContext& ctx, int operation, qz::fuzz::FuzzInput& input)
{
    using namespace qz;
    LinkContext& link = ctx.Link;
    DeviceImage& image = ctx.Image;
    const MemoryImage before = image.MemoryBuffer;
    switch (operation) {
    case 0:
    case 1: {
        const bool read = operation == 0 ? ReadImage16(link, kSlot) : ReadImage28(link, kSlot);
        if (!read)
            QZ_FUZZ_CHECK(image.MemoryBuffer == before);
        break;
    }
    case 2:
        ReadPresetNames16(link, kSlot);
        break;
    case 3:
        ReadPresetNames28(link, kSlot);
        break;
    case 4: {
        const int start = input.Word() % (kMemoryImageSize + 16);
        const int count = 1 + input.Byte();
        std::vector<uint8_t> message{1, 2, 3};
        if (ReadSyncWindow(link, kSlot, start, count, message))
            QZ_FUZZ_CHECK(message.size() == static_cast<std::size_t>(count) + 8);
        else
            QZ_FUZZ_CHECK(message.empty());
        break;
    }
    case 5:
        CheckFirmware(ctx, kSlot);
        break;
    case 6: {
        const int family = image.SelectedFamily == MixerFamily::Family28 ? 1 : 0;
        if (SendCommand(link, kSlot, CmdMeterPoll, {}) == 0) {
            MeterValues values;
            family == 1 ? DecodeMeters28(link.ReplyBuffer, values) : DecodeMeters16(link.ReplyBuffer, values);
        }
        break;
    }
    case 8: {
        const int code = kUsbCodes[input.Byte() % std::size(kUsbCodes)];
        CommandArgs args{};
        for (uint8_t& b : args)
            b = input.Byte();
        UsbSendCommand(link, kSlot, code, args);
        break;
    }
    case 9: {
        // The analyser poll: only a complete answer's band bytes are decoded.
        if (ExchangeCommand(link, kSlot, output_eq::kRtaLevelsCode, {}) == SendResult::Done)
            output_eq::DecodeRtaLevels(std::span<const uint8_t, output_eq::kRtaBands>(link.ReplyBuffer.data() + 4,
                                                                                       output_eq::kRtaBands));
        break;
    }
    default:
        image.SelectedFamily == MixerFamily::Family28 ? WriteImage28(link, kSlot) : WriteImage16(link, kSlot);
        break;
    }
}

}  // namespace

namespace qz::fuzz {

// Input: a family flag, up to three operation bytes ended by a zero byte, the operations'
// arguments, then the answers.
std::vector<std::vector<uint8_t>> Seeds()
{
    std::vector<uint8_t> identify{0xF0, 0x16, 4, 0, 0x16, 0, 0x00, 0x51, 0x5A, 0, 0, 1, 16};
    identify.resize(30, ' ');
    identify.back() = kFrameEnd;
    std::vector<uint8_t> version{0xF0, 0x16, 4, 16, 1, 2, 0, 0, 0, 0, 0, 0, kFrameEnd};
    std::vector<uint8_t> gate{1, 5, 0};
    gate.insert(gate.end(), identify.begin(), identify.end());
    gate.insert(gate.end(), version.begin(), version.end());

    std::vector<uint8_t> names{0, 2, 0};
    for (int i = 0; i < 5; ++i) {
        const std::vector<uint8_t> block{0xF0, 0x16, 4, 16, 'P', 'r', 'e', 's', 'e', 't', ' ', 0xE9,
                                         ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', kFrameEnd};
        names.insert(names.end(), block.begin(), block.end());
    }
    std::vector<uint8_t> garbled{0, 4, 0x10, 0x00, 0x20, 6, 0};
    garbled.resize(garbled.size() + 3 * 37, 0x42);
    std::vector<uint8_t> meters{1, 6, 7, 0, 0xF0, 0x16, 4, 26};
    meters.resize(meters.size() + MeterReplyLength28 - 4, 0x85);
    // A browse answer whose first part announces a name of 200 bytes.
    std::vector<uint8_t> analyser{0, 9, 0, 0xF0, 0x16, 4, 34};
    analyser.resize(analyser.size() + 31, 0x45);
    analyser.push_back(kFrameEnd);
    std::vector<uint8_t> usb{0, 8, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x16, 4, CmdUsbBrowse, 0x10, 2, 200};
    usb.resize(usb.size() + 6 + 207, 'n');
    return {gate, names, garbled, meters, analyser, usb, {0, 0, 0}};
}

}  // namespace qz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qz;
    qz::fuzz::EnsureGuiApplication();
    ScriptPeer& peer = Peer();
    net::SetCommandPort(peer.Port());  // a reconnection comes back to the same peer
    ui::ScopedPromptAnswers answers([](const ui::PromptRecord&) { return ui::PromptAnswer::No; });

    qz::fuzz::FuzzInput input(data, size);
    const bool family28 = input.Flag();
    std::vector<int> operations;
    for (uint8_t op = input.Byte(); op != 0 && operations.size() < 3; op = input.Byte())
        operations.push_back(op % kOperations);
    const std::size_t argumentStart = size - input.Remaining();

    auto image = std::make_unique<DeviceImage>();
    image->SelectedDevice = kSlot;
    image->SelectedFamily = family28 ? MixerFamily::Family28 : MixerFamily::Family16;
    DeviceEntry& entry = image->DeviceTable[kSlot];
    entry.Host = "127.0.0.1";
    entry.InUse = -1;
    entry.Connected = -1;

    net::LinkClient client;
    client.InitSlots(kSlotCount);
    client.SetAnswerWaitEnd([&peer](quint16 port, const net::LinkTally& tally) { return peer.SentWhole(port, tally); });
    LinkContext link(&client, image.get());
    link.IsAltKeyDown = [] { return true; };  // a reconnection gives up at once
    link.ReceiveTimeout = 2000;
    link.ReopenPauseMs = 1;  // a failed exchange reopens the link without the program's pause
    ConnectScreens screens;
    ConnectContext ctx(link, *image, screens);

    // The operations' own argument bytes come first; the peer answers from what follows them.
    qz::fuzz::FuzzInput operationInput(data + argumentStart, size - argumentStart);
    std::size_t argumentBytes = 0;
    for (int op : operations)
        argumentBytes += ArgumentBytes(op);
    const auto script = std::span(data, size).subspan(std::min(size, argumentStart + argumentBytes));
    peer.Arm(script, family28 ? 28 : 16);
    if (client.OpenLink(kSlot, QStringLiteral("127.0.0.1"), peer.Port(), 2000) != 0)
        return 0;

    for (int op : operations) {
        Operate(ctx, op, operationInput);
        QZ_FUZZ_CHECK(!link.LinkBusy && !link.SendingSuppressed);
    }
    client.CloseLink(kSlot);
    peer.WaitIdle();
    return 0;
}
