// What the send routines judge from bytes the mixer sends back: the size of each answer and of
// the rest of a two-part USB answer (both must fit the reply buffer, whatever the first part
// says), the identify answer's fields and texts, and the frames and trace lines built from any
// arguments and send buffer.

#include "FuzzSupport.h"

#include "link/CommandFrame.h"
#include "link/UsbFrames.h"
#include "link/connect/AnnounceMessage.h"
#include "link/connect/FirmwareRules.h"

#include <algorithm>

namespace {

constexpr int kUsbCodes[] = {qz::CmdUsbBrowse, qz::CmdUsbTransport, qz::CmdUsbStatus, qz::CmdUsbSource,
                             qz::CmdUsbFileSpan, qz::CmdUsbPlaylistRead, qz::CmdUsbPlaylistWrite};

qz::LinkBuffer BufferFrom(std::span<const uint8_t> bytes)
{
    qz::LinkBuffer buffer{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), buffer.size()), buffer.begin());
    return buffer;
}

void CheckFrame(const std::vector<uint8_t>& frame, uint8_t id, int code)
{
    QZ_FUZZ_CHECK(frame.size() >= 5);
    QZ_FUZZ_CHECK(frame[0] == qz::kFrameStart && frame[1] == qz::kFrameMarker);
    QZ_FUZZ_CHECK(frame[2] == id && frame[3] == static_cast<uint8_t>(code));
    QZ_FUZZ_CHECK(frame.back() == qz::kFrameEnd);
    QZ_FUZZ_CHECK(qz::TraceLine(frame).size() <= 5 + 13 * 3);
}

}  // namespace

namespace qz::fuzz {

// Input: code, family flag, client id, 8 argument bytes, a send-buffer length byte and that many
// bytes, then the reply.
std::vector<std::vector<uint8_t>> Seeds()
{
    std::vector<std::vector<uint8_t>> seeds;
    auto seed = [&](uint8_t code, uint8_t family, std::vector<uint8_t> args, std::vector<uint8_t> reply) {
        std::vector<uint8_t> s{code, family, 5};
        args.resize(8, 0);
        s.insert(s.end(), args.begin(), args.end());
        s.push_back(16);
        for (uint8_t i = 0; i < 16; ++i)
            s.push_back(static_cast<uint8_t>('a' + i));
        s.insert(s.end(), reply.begin(), reply.end());
        seeds.push_back(s);
    };
    seed(0, 0, {}, {0xF0, 0x16, 3, 0, 0x16, 1, 0x00, 0x51, 0x5A, 0, 0, 1, 16, 0xF7});
    seed(CmdUsbBrowse, 1, {1}, {0xF0, 0x16, 3, 48, 0x10, 2, 0xFF, 0, 0, 0, 0, 0, 0xF7});
    seed(CmdUsbStatus, 0, {2}, {0xF0, 0x16, 3, 50, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0xF7});
    seed(CmdUsbPlaylistWrite, 1, {0, 0, 200}, {});
    seed(CmdMemWrite, 1, {0x01, 0x00, 0x03, 0x01}, {});
    seed(CmdMemRead, 0, {0x00, 0x00, 0x01, 0x00}, {});
    return seeds;
}

}  // namespace qz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qz;
    qz::fuzz::FuzzInput input(data, size);
    const uint8_t codeByte = input.Byte();
    const int family = input.Flag() ? 1 : 0;
    const uint8_t id = input.Byte();
    CommandArgs args{};
    const auto argBytes = input.Bytes(args.size());
    std::copy(argBytes.begin(), argBytes.end(), args.begin());
    const LinkBuffer sendBuffer = BufferFrom(input.Bytes(input.Byte()));
    const LinkBuffer reply = BufferFrom(input.Rest());

    // A frame of any length, shorter ones included, in the trace.
    QZ_FUZZ_CHECK(TraceLine(std::vector<uint8_t>(argBytes.begin(), argBytes.end())).size() <= 5 + 8 * 3);

    // Any code: an answer longer than the reply buffer is never waited for (the send routine
    // refuses it), every other one fits.
    const int code = codeByte % 64;
    (void)ExpectedAnswerLength(code, args, family);
    if (const auto frame = BuildCommandFrame(id, code, args, sendBuffer, family))
        CheckFrame(*frame, id, code);
    else
        QZ_FUZZ_CHECK(code == CmdMemWrite);

    // USB codes: both parts of the answer land inside the reply buffer.
    const int usbCode = kUsbCodes[codeByte % std::size(kUsbCodes)];
    CheckFrame(BuildUsbFrame(id, usbCode, args, sendBuffer, family), id, usbCode);
    const std::size_t first = UsbFirstPartLength(usbCode, args, family);
    QZ_FUZZ_CHECK(first >= kOrdinaryFrameLength && first <= kLinkBufferSize);
    const std::size_t rest = UsbRestLength(usbCode, args, reply);
    QZ_FUZZ_CHECK(rest == 0 || kUsbRestOffset + rest <= kLinkBufferSize);

    // The identify answer's fields, as the connect procedure and the firmware gate read them.
    const std::string mode = connect::ModeText(reply[5]);
    QZ_FUZZ_CHECK(mode.empty() || mode == "LAN" || mode == "WLAN");
    QZ_FUZZ_CHECK(connect::UniqueIdText(std::span(reply).subspan(6, 6)).size() == 12);
    const std::string model = connect::AnnouncedModelName(reply[12]);
    const int16_t modelFamily = connect::FamilyOfModelName(model).value_or(static_cast<int16_t>(family));
    const bool accepted = connect::FirmwareAccepted(modelFamily, reply[5], reply[6], reply[7]);
    QZ_FUZZ_CHECK(accepted == (connect::FirmwareValue(reply[5], reply[6], reply[7]) >=
                               connect::MinimumFirmwareValue(modelFamily)));
    if (!accepted)
        QZ_FUZZ_CHECK(!connect::FirmwareRefusalText(modelFamily, reply[5], reply[6], reply[7]).empty());
    return 0;
}
