#pragma once
// One image of a mixer's memory in device order, and the generic copy between a record and
// such an image that every pack and unpack is built from.

#include "state/RecordField.h"

#include <array>
#include <cstdint>
#include <span>

namespace qz {

// Indexes 0..3360: addresses 0..2047 in the 16-channel family, 0..3359 in the 28-channel family,
// 0..3311 on the old 28-channel map.
inline constexpr int kMemoryImageSize = 3361;
using MemoryImage = std::array<uint8_t, kMemoryImageSize>;

inline constexpr int kSetupBlockSize = 256;
inline constexpr int kMixBlockEnd16 = 2047;
inline constexpr int kMixBlockEnd28 = 3359;
inline constexpr int kOldMixBlockEnd28 = 3311;

// Record -> image, for every field of the table, in device order inside a grid.
void PackFields(std::span<const FieldInfo> fields, std::span<const uint8_t> record, MemoryImage& image);
// Image -> record, the exact inverse of PackFields.
void UnpackFields(std::span<const FieldInfo> fields, const MemoryImage& image, std::span<uint8_t> record);

}  // namespace qz
