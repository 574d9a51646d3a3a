#pragma once
// The four items of the device menu a click on a setup-grid row pops up: add, delete, connect,
// disconnect, captioned and enabled by the state of the row's slot.

#include <array>
#include <optional>
#include <string>

namespace qz {

struct DeviceEntry;

enum DeviceAction : int { ActionAdd = 0, ActionDelete, ActionConnect, ActionDisconnect };

struct DeviceMenuItem {
    std::string caption;
    bool enabled = false;
    bool operator==(const DeviceMenuItem&) const = default;
};

using DeviceMenuItems = std::array<DeviceMenuItem, 4>;

// `ip` is the row's "IP Address" cell. No menu for an InUse value other than 0 and -1.
std::optional<DeviceMenuItems> DeviceMenuFor(const DeviceEntry& entry, const std::string& ip);

}  // namespace qz
