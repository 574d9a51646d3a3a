/*
 * Reads, writes and edits switch masks held as high-byte-first bytes in a record.
 */
#include "state/ChannelMask.h"

#include <cstddef>

namespace qz {

namespace {
// Shifting a 32-bit value by a negative count or by 32 or more is undefined, so bit numbers are
// checked first.
bool ValidBit(int bit) { return bit >= 0 && bit < 32; }
} // namespace

uint32_t ReadMask(std::span<const uint8_t> record, const MaskRef& ref)
{
    uint32_t mask = 0;
    // Bytes 0x12 and 0x34 give 0x12, then 0x1234. The record must reach to first + step * (bytes -
    // 1), as nothing checks it.
    for (int j = 0; j < ref.bytes; ++j)
        mask = (mask << 8) | record[static_cast<size_t>(ref.first + ref.step * j)];
    return mask;
}

void WriteMask(std::span<uint8_t> record, const MaskRef& ref, uint32_t mask)
{
    for (int j = 0; j < ref.bytes; ++j) {
        // With two bytes the shifts are 8 and 0, so bits 16 and up are not stored.
        const int shift = 8 * (ref.bytes - 1 - j);
        record[static_cast<size_t>(ref.first + ref.step * j)] = static_cast<uint8_t>(mask >> shift);
    }
}

bool MaskBit(uint32_t mask, int bit)
{
    return ValidBit(bit) && (mask & (1u << bit)) != 0;
}

uint32_t SetMaskBit(uint32_t mask, int bit, bool on)
{
    if (!ValidBit(bit))
        return mask;
    return on ? (mask | (1u << bit)) : (mask & ~(1u << bit));
}

uint32_t ToggleMaskBit(uint32_t mask, int bit)
{
    return SetMaskBit(mask, bit, !MaskBit(mask, bit));
}

uint32_t CopyMaskBit(uint32_t mask, int from, int to)
{
    // An invalid source bit reads as clear, so it clears the target bit.
    return SetMaskBit(mask, to, MaskBit(mask, from));
}

} // namespace qz
