/*
 * Packs a slot's setup and state records into one image in device order and lists the addresses
 * where it departs from a mixer's memory. The image is rebuilt for each comparison, so the result
 * follows the records as they stand at the call. A whole-memory check compares it with the memory
 * given, while a block check first lays the block over a copy of the image; both then use the same
 * address ranges and report text.
 */
#include "faultkit/RecordCompare.h"

#include "faultkit/RecordFieldNames.h"
#include "state/SetupPacking.h"
#include "state/StatePacking.h"

#include <algorithm>

namespace qz::faults {

namespace {

// The slot's records in device order, as the program writes them to the mixer.
MemoryImage RecordImage(DeviceImage& image, int slot, MixerFamily family)
{
    const auto index = static_cast<std::size_t>(slot);
    MemoryImage record{};
    if (family == MixerFamily::Family28) {
        PackStateRecord28(image.DeviceState28[index], record);
        PackSetup28(image, slot);
    } else {
        PackStateRecord16(image.DeviceState16[index], record);
        PackSetup16(image, slot);
    }
    // Setup packing fills image.MemoryBuffer, not the local record, so this copy has to come after
    // it. Only the first kSetupBlockSize bytes are replaced.
    std::copy_n(image.MemoryBuffer.begin(), kSetupBlockSize, record.begin());
    return record;
}

// Both ranges include their last address. Bytes the memory is too short to hold are not counted,
// so an empty memory gives an empty list.
std::vector<int> Differences(MixerFamily family, const MemoryImage& record, const std::vector<uint8_t>& memory)
{
    const bool big = family == MixerFamily::Family28;
    const int setupLast = big ? 222 : 218;
    const int mixEnd = big ? kMixBlockEnd28 : kMixBlockEnd16;
    std::vector<int> addresses;
    const auto compare = [&](int first, int last) {
        for (int a = first; a <= last && a < static_cast<int>(memory.size()); ++a)
            if (record[static_cast<std::size_t>(a)] != memory[static_cast<std::size_t>(a)])
                addresses.push_back(a);
    };
    compare(4, setupLast);
    compare(kSetupBlockSize, mixEnd);
    return addresses;
}

}  // namespace

std::vector<int> RecordDifferences(DeviceImage& image, int slot, MixerFamily family,
                                   const std::vector<uint8_t>& memory)
{
    return Differences(family, RecordImage(image, slot, family), memory);
}

namespace {

std::string MismatchText(MixerFamily family, const MemoryImage& record, const std::vector<uint8_t>& memory, int shown)
{
    const std::vector<int> addresses = Differences(family, record, memory);
    if (addresses.empty())
        return {};
    std::string text = std::to_string(addresses.size()) + (addresses.size() == 1 ? " byte differs" : " bytes differ");
    for (std::size_t k = 0; k < addresses.size() && k < static_cast<std::size_t>(shown); ++k) {
        const auto a = static_cast<std::size_t>(addresses[k]);
        text += (k == 0 ? ": " : "; ");
        text += "address " + std::to_string(a) + " (" + FieldNameAt(family, addresses[k]) + "): record " +
                std::to_string(record[a]) + ", mixer " + std::to_string(memory[a]);
    }
    return text;
}

}  // namespace

std::string RecordMismatch(DeviceImage& image, int slot, MixerFamily family, const std::vector<uint8_t>& memory,
                           int shown)
{
    return MismatchText(family, RecordImage(image, slot, family), memory, shown);
}

std::string BlockMismatch(DeviceImage& image, int slot, MixerFamily family, int start,
                          std::span<const uint8_t> bytes, int shown)
{
    const MemoryImage record = RecordImage(image, slot, family);
    // Starting from the record itself makes all bytes outside the block equal, so only the block
    // can be reported. With start 1800 and 3 bytes, addresses 1800 to 1802 are replaced.
    std::vector<uint8_t> memory(record.begin(), record.end());
    const auto first = static_cast<std::size_t>(std::max(start, 0));
    for (std::size_t k = 0; k < bytes.size() && first + k < memory.size(); ++k)
        memory[first + k] = bytes[k];
    return MismatchText(family, record, memory, shown);
}

}  // namespace qz::faults
