#pragma once
// The bus panel's status area as plain state: the two family selector frames and the four
// remote-device labels. The bus panel paints it; the device status operations fill it.

#include <array>
#include <cstdint>
#include <string>

namespace qz {

struct DeviceImage;

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kActiveOrange{250, 160, 28};
inline constexpr Rgb kSelectorGrey{128, 128, 128};
inline constexpr Rgb kSelectorBorder{224, 224, 226};

struct BusPanelStatus {
    std::array<Rgb, 2> SelectorFill{kSelectorGrey, kSelectorGrey};
    std::array<Rgb, 2> SelectorBorder{kSelectorBorder, kSelectorBorder};
    std::string LabelRemoteIp = "192.168.0.100";
    std::string LabelRemoteInfo = "Off-line";
    std::string LabelRemoteName = "QZ16";
    std::string LabelRemoteVersion = "x";
};

// -1 when any slot's Connected is -1, else 0.
int16_t IsAnyDeviceConnected(const DeviceImage& image);
// Lights the selector of family 0 or 1, greys the other.
void PrintSelectedFamily(BusPanelStatus& status, int family);
// The four labels for the slot; also derives the slot's memory map from its firmware.
void PrintRemoteInfo(BusPanelStatus& status, DeviceImage& image, int slot);

}  // namespace qz
