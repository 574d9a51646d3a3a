#pragma once
// The mute-group and solo-group tables as the mixer keeps them: the four group masks one
// after the other, each high byte first, written with one memory write (command 17).

#include "screens/strips/StripRecordMap.h"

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

} // namespace qz::strips
