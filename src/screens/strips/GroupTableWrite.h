#pragma once
// The mute-group and solo-group tables as the mixer keeps them: the four group masks one
// after the other, each high byte first, written with one memory write (command 17).

#include "screens/strips/StripRecordMap.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qz::strips {

enum class GroupKind { Mute, Solo };

struct MemoryWrite {
    int address = 0;
    std::vector<uint8_t> bytes;
};

// Lays the table out in device order from the record (8 or 16 bytes).
MemoryWrite GroupTableWrite(const StripRecordMap& map, std::span<const uint8_t> record, GroupKind kind);
// a1, a2 the device address, a3, a4 the byte count, high bytes first.
std::array<uint8_t, 8> MemoryWriteArgs(const MemoryWrite& write);

} // namespace qz::strips
