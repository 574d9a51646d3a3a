#pragma once
// The list of known mixers, one entry per device slot, and its file "StartPrj.lst".

#include "state/MixerFamily.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace qz {

// One known device. The int16 flags hold -1 for raised and 0 for lowered, as in the file.
struct DeviceEntry {
    int16_t Connected = 0;  // -1 while the link to the slot's mixer is open
    int16_t Reserved = 0;   // -1 while a connection made after an announcement stands
    int16_t InUse = 0;      // -1 = the slot holds a device; any other value = free
    std::string Name;       // UTF-8 in memory, Windows-1252 in the file
    std::string Host;
    std::string Mask;
    std::string Gateway;
    std::string UniqueId;   // 12 upper-case hex digits, or empty
    std::string Mode;       // "LAN", "WLAN" or empty
    std::string ModelName;
    int16_t Family = 0;     // MixerFamily as a number

    bool operator==(const DeviceEntry&) const = default;
};

using DeviceEntries = std::array<DeviceEntry, kSlotCount>;

// A new entry's mask and gateway, kept until a connect reads the mixer's own.
inline constexpr const char* kDefaultMask = "255.255.255.0";
inline constexpr const char* kDefaultGateway = "192.168.0.1";

inline constexpr const char* kDeviceListFileName = "StartPrj.lst";

// File form: the 12 entries back to back, each its 11 fields in declaration order; an int16 as
// 2 bytes little-endian, a string as a 2-byte little-endian count and that many bytes.
std::vector<uint8_t> EncodeDeviceList(const DeviceEntries& table);

// Resets every entry, then reads entries from the bytes; an entry the bytes hold only in part,
// and every entry after it, stays reset. Returns the number of entries read whole.
int DecodeDeviceList(std::span<const uint8_t> bytes, DeviceEntries& table);

enum class DeviceListResult { Ok, CannotRead, CannotWrite };

// Resets the table and reads what the file holds. A missing file is created empty; a short,
// cut or corrupt file loads as far as it holds whole entries. CannotRead leaves the table reset.
DeviceListResult LoadDeviceList(const std::filesystem::path& file, DeviceEntries& table);

// Writes the 12 entries through a temporary file that then replaces the old one, so the file
// ends with the twelfth entry and a failed write keeps the previous file.
DeviceListResult SaveDeviceList(const std::filesystem::path& file, const DeviceEntries& table);

// Two upper-case hexadecimal digits: 0 -> "00", 10 -> "0A", 255 -> "FF".
std::string ByteToHex(uint8_t value);

}  // namespace qz
