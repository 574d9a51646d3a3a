#pragma once
// Which mixer a firmware update goes to: the address chosen or typed, and the grid rows whose
// open links must be freed first. Addresses are compared as numbers, so "192.168.0.007" names
// the mixer listed as 192.168.0.7.

#include "state/DeviceTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

namespace connect {
class DeviceGrid;
}

using Ipv4Octets = std::array<uint8_t, 4>;

// Four octets from their texts (each one to three digits, at most 255); empty otherwise.
std::optional<Ipv4Octets> OctetsOf(const std::array<std::string, 4>& texts);
// A dotted address "a.b.c.d" read the same way.
std::optional<Ipv4Octets> ParseDottedAddress(std::string_view text);
std::string DottedAddress(const Ipv4Octets& octets);

// Grid rows 1..11 that show "On-line" for this address and whose slot's link is open.
std::vector<int> RowsOnLineAt(const connect::DeviceGrid& grid, const DeviceEntries& table, const Ipv4Octets& host);

}  // namespace qz
