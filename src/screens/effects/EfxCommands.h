#pragma once
// The command codes the effects editor sends and their target bytes.

#include <cstdint>

namespace qz::effects {

inline constexpr int kCmdEqOnOff = 8;
inline constexpr int kCmdEqBand = 10;
inline constexpr int kCmdStereoLink = 21;
inline constexpr int kCmdHpLp = 36;
inline constexpr int kCmdEfxModType = 37;
inline constexpr int kCmdEfxReverb = 38;
inline constexpr int kCmdEfxDelay = 39;
inline constexpr int kCmdEfxRoom = 41;

inline constexpr uint8_t kEqOnOffTargetEffects = 3;
inline constexpr uint8_t kEqBandTargetEffects = 4;
inline constexpr uint8_t kHpLpTargetEffects = 0;
inline constexpr uint8_t kStereoLinkEffectPair = 1;
// The modulation effect's number in the 16-channel type command.
inline constexpr uint8_t kModTypeEffect16 = 2;

} // namespace qz::effects
