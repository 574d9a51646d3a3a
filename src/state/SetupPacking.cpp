/*
 * Moves a setup record to and from the memory image by way of the family's field table. The slot
 * versions ignore an invalid slot. Unpacking fills the record first, derives the analyser index
 * and, for 28 channels, the memory map flag from it, and calls the screens last, once all of these
 * are current; packing only writes the buffer.
 */
#include "state/SetupPacking.h"

#include <algorithm>

namespace qz {
namespace {

constexpr int kHighestRtaSamplesIndex = 4;

// The mixer's byte is kept in the record; the index that selects a window length stays in range.
int RtaSamplesIndexOf(uint8_t rtaSamples)
{
    // A stored 7 gives index 4, while the record keeps 7.
    return std::min<int>(rtaSamples, kHighestRtaSamplesIndex);
}

}  // namespace

bool UsesNewMemoryMap(const std::array<uint8_t, 3>& fwVersion)
{
    // 0.0.7 is still old; 0.0.8 and 0.1.0 are new, since the patch number counts only when major
    // and minor are both 0.
    return !(fwVersion[0] == 0 && fwVersion[1] == 0 && fwVersion[2] <= 7);
}

void PackSetupRecord16(const SetupRecord16& record, MemoryImage& image)
{
    PackFields(kSetupFields16, RecordBytes(record), image);
}

void UnpackSetupRecord16(const MemoryImage& image, SetupRecord16& record)
{
    UnpackFields(kSetupFields16, image, RecordBytes(record));
}

void PackSetupRecord28(const SetupRecord28& record, MemoryImage& image)
{
    PackFields(kSetupFields28, RecordBytes(record), image);
}

void UnpackSetupRecord28(const MemoryImage& image, SetupRecord28& record)
{
    UnpackFields(kSetupFields28, image, RecordBytes(record));
}

void UnpackSetup16(DeviceImage& image, int slot, StateScreens& screens)
{
    if (!IsValidSlot(slot))
        return;
    SetupRecord16& record = image.DeviceSetup16[slot];
    UnpackSetupRecord16(image.MemoryBuffer, record);
    image.RtaSamplesIndex = RtaSamplesIndexOf(record.RtaSamples);
    screens.InitSetupPar();
}

void UnpackSetup28(DeviceImage& image, int slot, StateScreens& screens)
{
    if (!IsValidSlot(slot))
        return;
    SetupRecord28& record = image.DeviceSetup28[slot];
    UnpackSetupRecord28(image.MemoryBuffer, record);
    // Kept per slot, whereas RtaSamplesIndex below is shared and follows the slot unpacked last.
    image.NewMemoryMap[slot] = UsesNewMemoryMap(record.FwVersion);
    image.RtaSamplesIndex = RtaSamplesIndexOf(record.RtaSamples);
    screens.InitSetupPar();
}

void PackSetup16(DeviceImage& image, int slot)
{
    if (!IsValidSlot(slot))
        return;
    PackSetupRecord16(image.DeviceSetup16[slot], image.MemoryBuffer);
}

void PackSetup28(DeviceImage& image, int slot)
{
    if (!IsValidSlot(slot))
        return;
    PackSetupRecord28(image.DeviceSetup28[slot], image.MemoryBuffer);
}

}  // namespace qz
