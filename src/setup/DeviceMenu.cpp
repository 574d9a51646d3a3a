/*
 * Derives the menu from two flags of a device entry, InUse and Connected, in which -1 means yes: a
 * free slot offers only adding, while a used one offers either disconnecting or both connecting
 * and deleting.
 */
#include "setup/DeviceMenu.h"

#include "state/DeviceTable.h"

namespace qz {

std::optional<DeviceMenuItems> DeviceMenuFor(const DeviceEntry& entry, const std::string& ip)
{
    if (entry.InUse == 0)
        return DeviceMenuItems{{{"Add new ", true}, {"Delete ", false}, {"Connect ", false}, {"Disconnect ", false}}};
    if (entry.InUse != -1)
        return std::nullopt;
    const bool connected = entry.Connected == -1;
    return DeviceMenuItems{{{"Add new ", false},
                            {"Delete " + ip, !connected},
                            {"Connect " + ip, !connected},
                            {"Disconnect " + ip, connected}}};
}

}  // namespace qz
