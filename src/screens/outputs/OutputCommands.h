#pragma once
// The command codes the output-processing screens send.

namespace qz::outputs {

inline constexpr int kCmdPhase = 4;
inline constexpr int kCmdDelay = 5;
inline constexpr int kCmdCompressor = 7;
inline constexpr int kCmdEqOnOff = 8;
inline constexpr int kCmdEqFlat = 9;
inline constexpr int kCmdEqBand = 10;
inline constexpr int kCmdGeqBypass = 11;
inline constexpr int kCmdMainDLF = 19;
inline constexpr int kCmdHpLp = 36;
inline constexpr int kCmdFeedback = 42;

} // namespace qz::outputs
