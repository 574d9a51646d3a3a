#pragma once
// Where the program's records of a slot differ from a mixer's memory, byte for byte: the mix
// block as the records would be written to the mixer, and the setup bytes a re-read takes over
// (4 up to the current preset number).

#include "state/DeviceImage.h"
#include "state/MemoryImage.h"
#include "state/SetupPacking.h"
#include "state/StatePacking.h"

#include <vector>

namespace qz::faults {

// Device addresses at which they differ. Packs the slot's setup record into image.MemoryBuffer.
inline std::vector<int> RecordDifferences(DeviceImage& image, int slot, MixerFamily family,
                                          const std::vector<uint8_t>& memory)
{
    const bool big = family == MixerFamily::Family28;
    const auto index = static_cast<std::size_t>(slot);
    MemoryImage mix{};
    if (big)
        PackStateRecord28(image.DeviceState28[index], mix);
    else
        PackStateRecord16(image.DeviceState16[index], mix);
    if (big)
        PackSetup28(image, slot);
    else
        PackSetup16(image, slot);
    const int setupLast = big ? 222 : 218;
    const int mixEnd = big ? kMixBlockEnd28 : kMixBlockEnd16;

    std::vector<int> addresses;
    const auto compare = [&](int first, int last, const MemoryImage& record) {
        for (int a = first; a <= last && a < static_cast<int>(memory.size()); ++a)
            if (record[static_cast<std::size_t>(a)] != memory[static_cast<std::size_t>(a)])
                addresses.push_back(a);
    };
    compare(4, setupLast, image.MemoryBuffer);
    compare(kSetupBlockSize, mixEnd, mix);
    return addresses;
}

}  // namespace qz::faults
