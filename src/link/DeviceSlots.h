#pragma once
// The few facts about the device slots that the link reads and writes in the device image.

#include "state/MixerFamily.h"

#include <string>

namespace qz {

struct DeviceImage;

bool SlotConnected(const DeviceImage& image, int slot);
std::string SlotHost(const DeviceImage& image, int slot);
// Connected := 0 (and Reserved := 0): the slot stays off line until a connect opens it again.
void MarkSlotOffLine(DeviceImage& image, int slot);
int SelectedDeviceOf(const DeviceImage& image);
int SelectedFamilyOf(const DeviceImage& image);

}  // namespace qz
