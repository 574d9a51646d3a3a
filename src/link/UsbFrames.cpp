/*
 * Builds the frames of the USB commands and works out how many bytes each answer brings. Frames
 * with a name take it from the send buffer, and the others go to BuildCommandFrame. On the way
 * back the first-part length depends on command and family, while the rest is computed from bytes
 * of the first part, which must therefore be in the reply buffer already.
 */
#include "link/UsbFrames.h"


namespace qz {

namespace {

constexpr uint8_t kStatusAcknowledged = 224;
constexpr uint8_t kStatusNothingMore = 254;
constexpr uint8_t kStatusBusy = 255;

// Header bytes (from byte 4) followed by `count` name bytes and the end byte, never shorter
// than `padTo` bytes: a short name lies over zeros with the end byte at 12.
std::vector<uint8_t> NamedFrame(std::vector<uint8_t> frame, const LinkBuffer& sendBuffer,
                                std::size_t count, std::size_t padTo)
{
    frame.insert(frame.end(), sendBuffer.begin(), sendBuffer.begin() + count);
    // The 1 stands for the end byte still to come. With padTo 13, a 7-byte header and 3 name bytes
    // make 10, are zero-filled to 12, and the end byte lands at index 12.
    if (frame.size() + 1 < padTo)
        frame.resize(padTo - 1, 0);
    frame.push_back(kFrameEnd);
    return frame;
}

bool CarriesData(uint8_t status)
{
    return status != kStatusAcknowledged && status != kStatusNothingMore && status != kStatusBusy;
}

}  // namespace

std::vector<uint8_t> BuildUsbFrame(uint8_t id, int code, const CommandArgs& args,
                                   const LinkBuffer& sendBuffer, int family)
{
    std::vector<uint8_t> head{kFrameStart, kFrameMarker, id, static_cast<uint8_t>(code)};
    const uint8_t sub = args[0];
    if ((code == CmdUsbBrowse && sub == 2) || (code == CmdUsbPlaylistRead && sub == 0)) {
        head.insert(head.end(), {args[0], args[1], args[2]});
        return NamedFrame(std::move(head), sendBuffer, args[2], kOrdinaryFrameLength);
    }
    if (code == CmdUsbTransport && sub == 0) {
        head.insert(head.end(), {args[0], args[1]});
        return NamedFrame(std::move(head), sendBuffer, args[1], kOrdinaryFrameLength);
    }
    // A padTo of 0 turns padding off, so the end byte directly follows the last copied byte.
    if (code == CmdUsbPlaylistWrite && (sub == 0 || sub == 1)) {
        head.insert(head.end(), {args[0], args[1], args[2]});
        const std::size_t count = args[2] + (sub == 0 ? 4u : 0u);  // name plus date-time bytes
        return NamedFrame(std::move(head), sendBuffer, count, 0);
    }
    return *BuildCommandFrame(id, code, args, sendBuffer, family);
}

std::size_t UsbFirstPartLength(int code, const CommandArgs& args, int family)
{
    if (code == CmdUsbStatus && args[0] == 0)
        return family == 1 ? 36 : 32;
    if (code == CmdUsbSource)
        return family == 1 ? 14 : 13;
    return kOrdinaryFrameLength;
}

std::size_t UsbRestLength(int code, const CommandArgs& args, const LinkBuffer& reply)
{
    const uint8_t sub = args[0];
    const std::size_t nameLength = reply[6];
    switch (code) {
    case CmdUsbBrowse:
        if (!CarriesData(reply[4]))
            return 0;
        // Seven bytes precede the name and one follows it, so a length of 5 just fills the first
        // 13 bytes. Length 10 makes 18 in all and leaves 5 to read.
        if (sub == 0 || sub == 2 || sub == 3)
            return nameLength >= 6 ? nameLength - 5 : 0;
        if (sub == 1)
            return reply[5] <= 2 ? nameLength + 7 : 0;
        return 0;
    case CmdUsbPlaylistRead:
        return sub == 1 && CarriesData(reply[4]) && reply[5] != 0 ? nameLength + 7 : 0;
    case CmdUsbStatus:
        // Here the length stands in byte 4: a value of 20 leaves 13 bytes, 26 in all, and 7 or
        // less leaves none.
        if (sub == 1 || sub == 2)
            return reply[4] >= 8 ? reply[4] - 7u : 0;
        return 0;
    default:
        return 0;
    }
}

}  // namespace qz
