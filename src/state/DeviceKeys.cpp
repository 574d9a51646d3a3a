/*
 * Searches device-key lists from element 1 on, since element 0 stays unused.
 */
#include "state/DeviceKeys.h"

#include <algorithm>

namespace qz {

DeviceKeyList NewDeviceKeyList()
{
    return DeviceKeyList(12);
}

void AddDeviceKey(DeviceKeyList& list, const std::string& uniqueId, const std::string& mode)
{
    // begin() + 1 is undefined on an empty vector, so element 0 must exist first.
    if (list.empty())
        list.resize(1);
    auto freeElement = std::find_if(list.begin() + 1, list.end(),
                                    [](const DeviceKey& k) { return k.UniqueId.empty(); });
    if (freeElement != list.end()) {
        *freeElement = DeviceKey{uniqueId, mode};
        return;
    }
    list.push_back(DeviceKey{uniqueId, mode});
}

bool ContainsDeviceKey(const DeviceKeyList& list, const DeviceKey& key)
{
    // An empty id would otherwise match a free element whose mode is empty too.
    if (list.size() < 2 || key.UniqueId.empty())
        return false;
    return std::find(list.begin() + 1, list.end(), key) != list.end();
}

}  // namespace qz
