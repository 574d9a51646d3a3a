#pragma once
// Switch masks in a mix record: one bit per channel (or bus), stored high byte first in 1, 2 or 4
// bytes. Every screen and handler that switches a channel reads, changes and writes its mask
// here, so a switch changes only its own bit and every other bit the mixer holds (bit 31 of a
// 4-byte mask included) is written back as it was.

#include <cstdint>
#include <span>

namespace qz {

// A mask whose byte j (0 = high) lies at record offset first + step * j.
struct MaskRef {
    int first = 0;
    int step = 1;
    int bytes = 2; // 1, 2 or 4
};

// The whole stored value, every bit of every byte.
uint32_t ReadMask(std::span<const uint8_t> record, const MaskRef& ref);
void WriteMask(std::span<uint8_t> record, const MaskRef& ref, uint32_t mask);

// Bits 0..31; any other bit number reads clear and is never changed.
bool MaskBit(uint32_t mask, int bit);
uint32_t ToggleMaskBit(uint32_t mask, int bit);
uint32_t SetMaskBit(uint32_t mask, int bit, bool on);
// The partner's bit becomes a copy of the channel's bit (not flipped).
uint32_t CopyMaskBit(uint32_t mask, int from, int to);

} // namespace qz
