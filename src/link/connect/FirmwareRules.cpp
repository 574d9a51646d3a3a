/*
 * Reduces a three-byte version to one number and compares it with the family's minimum, and builds
 * the texts for a refusal.
 */
#include "link/connect/FirmwareRules.h"

namespace qz::connect {

int FirmwareValue(uint8_t major, uint8_t minor, uint8_t patch)
{
    // 1.1.9 gives 100 + 10 + 9 = 119, just enough for family 0, while 1.1.8 gives 118 and is
    // refused. The sum is an int, so three bytes of 255 cannot overflow it.
    return 100 * major + 10 * minor + patch;
}

int MinimumFirmwareValue(int16_t family)
{
    return family == 1 ? 8 : 119;
}

bool FirmwareAccepted(int16_t family, uint8_t major, uint8_t minor, uint8_t patch)
{
    return FirmwareValue(major, minor, patch) >= MinimumFirmwareValue(family);
}

std::string ShownFirmwareVersion(const std::array<uint8_t, 3>& version)
{
    if (version == std::array<uint8_t, 3>{0, 0, 0})
        return "?";
    return std::to_string(version[0]) + "." + std::to_string(version[1]) + "." + std::to_string(version[2]);
}

std::string FirmwareMinimumText(int16_t family)
{
    // The versions are spelled out here and must be changed together with MinimumFirmwareValue.
    return family == 1 ? "The software supports version v0.0.8 or higher,"
                       : "The software supports version v1.1.9 or higher,";
}

std::string FirmwareRefusalText(int16_t family, uint8_t major, uint8_t minor, uint8_t patch)
{
    return "Detected Fw version " + std::to_string(major) + "." + std::to_string(minor) + "." +
           std::to_string(patch) + ".\r\n" + FirmwareMinimumText(family) + "\r\nplease update the Fw.";
}

} // namespace qz::connect
