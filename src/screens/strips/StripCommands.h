#pragma once
// The command codes and sub-codes the strips send, and the argument bytes of an ordinary command.

#include <array>
#include <cstdint>

namespace qz::strips {

inline constexpr int kCmdLevel = 1;
inline constexpr int kCmdSwitch = 2;
inline constexpr int kCmdPafl = 3;
inline constexpr uint8_t kSwitchInMute = 0;
inline constexpr uint8_t kSwitchInSolo = 8;
inline constexpr uint8_t kSwitchDcaAssign = 37;
inline constexpr uint8_t kPaflSolo = 3;
inline constexpr uint8_t kLevelInPan = 2;

inline std::array<uint8_t, 8> CommandArgs(uint8_t a1, uint8_t a2, uint8_t a3, uint8_t a4)
{
    return {a1, a2, a3, a4, 0, 0, 0, 0};
}

} // namespace qz::strips
