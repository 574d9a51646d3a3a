/*
 * Fills the plain status values that the bus panel paints, without painting anything itself.
 * PrintRemoteInfo also writes to the device image: it sets the slot's NewMemoryMap, so calling it
 * is more than a display refresh. It goes by SelectedFamily, which must be set before the call.
 */
#include "link/connect/BusPanelStatus.h"

#include "link/connect/FirmwareRules.h"
#include "state/DeviceImage.h"
#include "state/NameTables.h"
#include "state/SetupPacking.h"

namespace qz {

int16_t IsAnyDeviceConnected(const DeviceImage& image)
{
    for (const auto& entry : image.DeviceTable)
        if (entry.Connected == -1)
            return -1;
    return 0;
}

void PrintSelectedFamily(BusPanelStatus& status, int family)
{
    for (int i = 0; i < 2; ++i) {
        // A family other than 0 or 1 matches neither index and leaves both selectors grey.
        status.SelectorFill[i] = i == family ? kActiveOrange : kSelectorGrey;
        status.SelectorBorder[i] = i == family ? kActiveOrange : kSelectorBorder;
    }
}

void PrintRemoteInfo(BusPanelStatus& status, DeviceImage& image, int slot)
{
    if (!IsValidSlot(slot))
        return;
    const auto index = static_cast<std::size_t>(slot);
    const DeviceEntry& entry = image.DeviceTable[index];
    // An off-line slot gets empty labels, and its NewMemoryMap keeps the earlier value.
    if (entry.Connected == 0) {
        status.LabelRemoteIp.clear();
        status.LabelRemoteInfo.clear();
        status.LabelRemoteName.clear();
        status.LabelRemoteVersion.clear();
        return;
    }
    status.LabelRemoteIp = entry.Host;
    status.LabelRemoteInfo = "On-line";
    status.LabelRemoteName = NameForDisplay(entry.Name);

    const auto& fw = image.SelectedFamily == MixerFamily::Family28 ? image.DeviceSetup28[index].FwVersion
                                                                   : image.DeviceSetup16[index].FwVersion;
    const std::string version = connect::ShownFirmwareVersion(fw);
    // No version can be compared here, so the new memory map is assumed.
    if (version == "?") {
        image.NewMemoryMap[index] = true;
    } else {
        image.NewMemoryMap[index] = UsesNewMemoryMap(image.DeviceSetup28[index].FwVersion);
    }
    status.LabelRemoteVersion = "FW " + version;
}

}  // namespace qz
