#pragma once
// Keys that name a mixer independently of its slot, and the two run-time lists of mixers not
// to be offered again (DisconnectedDevices) and to be ignored (DeletedDevices).

#include <string>
#include <vector>

namespace qz {

struct DeviceKey {
    std::string UniqueId;  // 12 upper-case hex digits; empty marks a free element
    std::string Mode;      // "LAN", "WLAN" or empty

    bool operator==(const DeviceKey&) const = default;
};

// Element 0 is never used; elements 1.. hold keys. A new list has elements 0..11, all free.
using DeviceKeyList = std::vector<DeviceKey>;

DeviceKeyList NewDeviceKeyList();

// Stores the key in the first free element from 1 on, or grows the list by one element.
// Does not look for an equal key.
void AddDeviceKey(DeviceKeyList& list, const std::string& uniqueId, const std::string& mode);

// True when an element 1.. holds the key (same unique id and same mode text).
bool ContainsDeviceKey(const DeviceKeyList& list, const DeviceKey& key);

}  // namespace qz
