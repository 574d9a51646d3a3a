#pragma once
// Text forms of the names the records keep as fixed-width, space-padded Windows-1252 bytes.
// Each Get rebuilds one table of the DeviceImage from the given slot's records.

#include "state/DeviceImage.h"

#include <span>
#include <string>

namespace qz {

// The bytes as UTF-8 with trailing blanks (code 32 only) removed.
std::string NameFromBytes(std::span<const uint8_t> bytes);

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
