#pragma once
// Moves the mixer's memory between the mixer and MemoryBuffer in 256-byte blocks, one exchange
// per block. Each routine stops at the first block that fails and reports it; a read that fails
// leaves MemoryBuffer as it was, so it is never unpacked. A read needs a whole answer; a write
// the mixer confirmed without the answer's end byte is done all the same.

#include "link/SendResult.h"

#include <cstdint>
#include <span>
#include <vector>

namespace qz {

struct LinkContext;

bool ReadImage16(LinkContext& link, int slot);   // addresses 0..2047
bool ReadImage28(LinkContext& link, int slot);   // addresses 0..3359
// The mix block from 256 on; the setup block is never written.
bool WriteImage16(LinkContext& link, int slot);  // 256..2047
bool WriteImage28(LinkContext& link, int slot);  // 256..3359, or 256..3311 on the old map

// One memory write of `bytes` at `address`, staged in SendBuffer; not sent when the bytes do not
// fit it.
SendResult WriteMemory(LinkContext& link, int slot, int address, std::span<const uint8_t> bytes);

// Reads `count` bytes at `start` into a memory message of count + 8 bytes: [3] = 16, start at
// [4..5], count at [6..7], data from [8], as a forwarded memory write has them. On failure the
// message is left empty.
bool ReadSyncWindow(LinkContext& link, int slot, int start, int count, std::vector<uint8_t>& message);

// The names of the five presets stored in the mixer, into the slot's PresetNames.
bool ReadPresetNames16(LinkContext& link, int slot);
bool ReadPresetNames28(LinkContext& link, int slot);

}  // namespace qz
