/*
 * Gives the link access to device slots by number, with DeviceImage only forward-declared in the
 * header. A slot that IsValidSlot rejects reads as not connected with an empty host, and marking
 * it off line changes nothing.
 */
#include "link/DeviceSlots.h"

#include "state/DeviceImage.h"

namespace qz {

bool SlotConnected(const DeviceImage& image, int slot)
{
    // The validity test must stay first, as it guards the index.
    return IsValidSlot(slot) && image.DeviceTable[static_cast<std::size_t>(slot)].Connected != 0;
}

std::string SlotHost(const DeviceImage& image, int slot)
{
    return IsValidSlot(slot) ? image.DeviceTable[static_cast<std::size_t>(slot)].Host : std::string();
}

void MarkSlotOffLine(DeviceImage& image, int slot)
{
    if (!IsValidSlot(slot))
        return;
    DeviceEntry& entry = image.DeviceTable[static_cast<std::size_t>(slot)];
    entry.Connected = 0;
    entry.Reserved = 0;
}

int SelectedDeviceOf(const DeviceImage& image)
{
    return image.SelectedDevice;
}

int SelectedFamilyOf(const DeviceImage& image)
{
    return static_cast<int>(image.SelectedFamily);
}

}  // namespace qz
