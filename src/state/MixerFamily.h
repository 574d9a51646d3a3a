#pragma once

namespace qz {

// The two model families; every record, handler and family-only screen exists once per family.
enum class MixerFamily : int {
    Family16 = 0,  // QZ16A/D/E: 16 inputs, 4 aux buses, 4 effects
    Family28 = 1,  // QZ28A/D/E: 30 input strips, 6 aux buses, 8 effects in four pairs
};

// Number of device slots of every per-device array.
inline constexpr int kSlotCount = 12;

inline bool IsValidSlot(int slot) { return slot >= 0 && slot < kSlotCount; }

}  // namespace qz
