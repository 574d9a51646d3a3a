#pragma once
// Conversion between a slot's setup record and MemoryBuffer 0..255.

#include "state/DeviceImage.h"
#include "state/StateScreens.h"

#include <array>
#include <cstdint>

namespace qz {

// Firmware 0.0.0 to 0.0.7 of the 28-channel family uses the old, shorter memory map.
bool UsesNewMemoryMap(const std::array<uint8_t, 3>& fwVersion);

// Record <-> image bytes 0..255, nothing else.
void PackSetupRecord16(const SetupRecord16& record, MemoryImage& image);
void UnpackSetupRecord16(const MemoryImage& image, SetupRecord16& record);
void PackSetupRecord28(const SetupRecord28& record, MemoryImage& image);
void UnpackSetupRecord28(const MemoryImage& image, SetupRecord28& record);

// MemoryBuffer 0..255 -> the slot's record; sets RtaSamplesIndex (and, 28-channel family, the
// slot's NewMemoryMap from the firmware version), then the setup window's network pages.
void UnpackSetup16(DeviceImage& image, int slot, StateScreens& screens);
void UnpackSetup28(DeviceImage& image, int slot, StateScreens& screens);

// The record -> MemoryBuffer 0..255. RtaSamples is packed as the record holds it: whatever
// chooses an analyser window length stores it there, and a stored byte beyond the list stays as
// the mixer holds it while RtaSamplesIndex shows it clamped.
void PackSetup16(DeviceImage& image, int slot);
void PackSetup28(DeviceImage& image, int slot);

}  // namespace qz
