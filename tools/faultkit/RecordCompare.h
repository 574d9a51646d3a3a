#pragma once
// Where the program's records of a slot differ from a mixer's memory, byte for byte: the mix
// block as the records would be written to the mixer, and the setup bytes a re-read takes over
// (4 up to the current preset number).

#include "state/DeviceImage.h"
#include "state/MemoryImage.h"

#include <span>
#include <string>
#include <vector>

namespace qz::faults {

// Device addresses at which the slot's records and the mixer's memory differ. Packs the slot's
// setup record into image.MemoryBuffer, as the program does before it writes or compares.
std::vector<int> RecordDifferences(DeviceImage& image, int slot, MixerFamily family,
                                   const std::vector<uint8_t>& memory);

// Empty while the slot's records equal the mixer's memory; else how many bytes differ and the
// first `shown` of them: "2 bytes differ: address 1825 (MonLink): record 1, mixer 0; ...".
std::string RecordMismatch(DeviceImage& image, int slot, MixerFamily family, const std::vector<uint8_t>& memory,
                           int shown = 1);

// As RecordMismatch, for the bytes of the mixer's memory from address `start` only (a block the
// re-read poll has just read, before it is applied).
std::string BlockMismatch(DeviceImage& image, int slot, MixerFamily family, int start,
                          std::span<const uint8_t> bytes, int shown = 1);

}  // namespace qz::faults
