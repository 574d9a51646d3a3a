#pragma once
// Text forms of the names the records keep as fixed-width, space-padded Windows-1252 bytes.
// Each Get rebuilds one table of the DeviceImage from the given slot's records.

#include "state/DeviceImage.h"

#include <span>
#include <string>
#include <string_view>

namespace qz {

// The bytes as UTF-8 with trailing blanks (code 32 only) removed.
std::string NameFromBytes(std::span<const uint8_t> bytes);

// The text a screen shows for a name as the mixer keeps it: what stands before the first 0
// byte (a fresh or reset mixer fills its name fields with them), every other control byte shown
// as a blank. The records and the tables keep the bytes themselves.
std::string NameForDisplay(std::string_view name);

void GetInputNames16(DeviceImage& image, int slot);
void GetAuxNames16(DeviceImage& image, int slot);
void GetFxNames16(DeviceImage& image, int slot);
void GetDcaNames16(DeviceImage& image, int slot);
void GetDeviceName16(DeviceImage& image, int slot);
// CurPresetName with blanks removed at both ends.
std::string GetPresetName16(const DeviceImage& image, int slot);

void GetInputNames28(DeviceImage& image, int slot);
void GetAuxNames28(DeviceImage& image, int slot);
void GetFxNames28(DeviceImage& image, int slot);
void GetDcaNames28(DeviceImage& image, int slot);
void GetDeviceName28(DeviceImage& image, int slot);
std::string GetPresetName28(const DeviceImage& image, int slot);

// The 16 characters of a CurPresetName field, blanks removed at both ends.
std::string PresetNameFromField(const std::array<uint8_t, 16>& field);

}  // namespace qz
