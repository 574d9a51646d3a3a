#pragma once
// The command frame sent to a mixer, the answer length each command calls for and the trace
// text of a frame. Pure byte work, shared by both send routines.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qz {

using CommandArgs = std::array<uint8_t, 8>;

inline constexpr std::size_t kLinkBufferSize = 769;  // ReplyBuffer / SendBuffer, indexes 0..768
using LinkBuffer = std::array<uint8_t, kLinkBufferSize>;

inline constexpr uint8_t kFrameStart = 0xF0;
inline constexpr uint8_t kFrameMarker = 0x16;
inline constexpr uint8_t kFrameEnd = 0xF7;
inline constexpr std::size_t kOrdinaryFrameLength = 13;

enum CommandCode : int {
    CmdIdentify = 0,
    CmdDisconnect = 15,
    CmdMemRead = 16,
    CmdMemWrite = 17,
    CmdApplyImage = 22,
    CmdFactoryRecall = 23,
    CmdMeterPoll = 26,
    CmdRtaData = 34,
    CmdEfxModulation = 40,
    CmdUsbSource = 51,
    CmdPresetRecall = 55,
    CmdPresetStore = 56,
};

// The arguments of the identify sent when a connect takes a mixer over, or a link is reopened.
inline constexpr CommandArgs kIdentifyArgs{0, 0, 0, 0, 0, 0, 0, 1};
// Byte 4 of an identify answer; without it the answer's client id is not taken.
inline constexpr std::size_t kIdentifyMarkerIndex = 4;
inline constexpr uint8_t kIdentifyMarker = 0x16;

// Builds the frame of `code` for client `id` (the caller passes 0 for identify). The long forms
// (17, 40, 51 in family 1) take their payload from `sendBuffer`. Empty when a memory write names
// more data than the send buffer holds.
std::optional<std::vector<uint8_t>> BuildCommandFrame(uint8_t id, int code, const CommandArgs& args,
                                                      const LinkBuffer& sendBuffer, int family);

// Number of answer bytes `code` calls for in `family`.
std::size_t ExpectedAnswerLength(int code, const CommandArgs& args, int family);

// "TX:  " and the first 13 bytes of the frame in upper-case hexadecimal without leading zeros.
std::string TraceLine(const std::vector<uint8_t>& frame);

}  // namespace qz
