#pragma once
// The oldest firmware each family's screens can serve, and the texts that refuse an older one.

#include <array>
#include <cstdint>
#include <string>

namespace qz::connect {

// Bytes weighted 100, 10, 1 as they come: 0.0.12 gives 12, 0.12.0 gives 120.
int FirmwareValue(uint8_t major, uint8_t minor, uint8_t patch);
// 119 (1.1.9) for family 0, 8 (0.0.8) for family 1.
int MinimumFirmwareValue(int16_t family);
bool FirmwareAccepted(int16_t family, uint8_t major, uint8_t minor, uint8_t patch);

// Setup bytes 1..3 as shown to the user: "1.1.9", or "?" for 0.0.0 (no version known).
std::string ShownFirmwareVersion(const std::array<uint8_t, 3>& version);

// "The software supports version v1.1.9 or higher," and its family-1 twin.
std::string FirmwareMinimumText(int16_t family);
// The whole refusal shown when a mixer's firmware is too old (title kFirmwareRefusalTitle).
std::string FirmwareRefusalText(int16_t family, uint8_t major, uint8_t minor, uint8_t patch);
inline constexpr const char* kFirmwareRefusalTitle = "Can't connect device";

} // namespace qz::connect
