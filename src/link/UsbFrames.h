#pragma once
// Frames and answer lengths of the USB stick commands 48..54: names and paths of variable
// length, padded to 13 bytes where short, and answers that may come in two parts.

#include "link/CommandFrame.h"

namespace qz {

enum UsbCommandCode : int {
    CmdUsbBrowse = 48,
    CmdUsbTransport = 49,
    CmdUsbStatus = 50,
    CmdUsbFileSpan = 52,
    CmdUsbPlaylistRead = 53,
    CmdUsbPlaylistWrite = 54,
};

std::vector<uint8_t> BuildUsbFrame(uint8_t id, int code, const CommandArgs& args,
                                   const LinkBuffer& sendBuffer, int family);

// Length of the first (or only) part of the answer.
std::size_t UsbFirstPartLength(int code, const CommandArgs& args, int family);

// Number of bytes that follow the 13-byte first part, judged from that part alone. A name answer
// is sized from its length byte only, so whatever the mixer sends is read and the link never
// holds a stale rest.
std::size_t UsbRestLength(int code, const CommandArgs& args, const LinkBuffer& reply);

// Index in the reply buffer at which the rest of a two-part answer is stored.
inline constexpr std::size_t kUsbRestOffset = 13;

}  // namespace qz
