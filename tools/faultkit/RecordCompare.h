#pragma once
// Where the program's records of a slot differ from a mixer's memory, byte for byte: the mix
// block as the records would be written to the mixer, and the setup bytes a re-read takes over
// (4 up to the current preset number).

#include "state/DeviceImage.h"
#include "state/MemoryImage.h"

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

}  // namespace qz::faults
