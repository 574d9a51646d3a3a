#pragma once
// The device-list actions of the setup window's device menu that need no widget: the refusal
// while the analyser or USB window is open, and deleting a device.

#include <optional>
#include <string>

namespace qz {

struct SetupContext;

// The warning that refuses every device action while the analyser or USB window is open.
std::optional<std::string> DeviceActionRefusal(bool rtaWindowOpen, bool usbWindowOpen);

// Asks "Are you sure?"; on Yes records the row's key as deleted (unless it has none), empties
// the row, clears the slot's entry and reloads the slot's state from the factory file of the
// family the slot held. slot: 0..10.
void DeleteDevice(SetupContext& ctx, int slot);

}  // namespace qz
