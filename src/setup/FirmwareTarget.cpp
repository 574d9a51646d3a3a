/*
 * Reads IPv4 addresses strictly and finds the grid rows that are connected to a given one. Typed
 * octets and dotted texts both end in WholeOctet, so they follow the same rules. Comparing the
 * resulting numbers makes different spellings of one address match.
 */
#include "setup/FirmwareTarget.h"

#include "link/connect/DeviceGrid.h"

#include <algorithm>
#include <charconv>

namespace qz {

namespace {

// Only digits name an octet: a text such as "1.5" is refused, never rounded to 2, so that no
// other mixer is freed and sent the image.
std::optional<uint8_t> WholeOctet(std::string_view text)
{
    // Three digits give at most 999, which fits an int, so from_chars cannot overflow and its
    // result needs no check.
    constexpr std::size_t kMostDigits = 3;
    if (text.empty() || text.size() > kMostDigits ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value > 255)
        return std::nullopt;
    return static_cast<uint8_t>(value);
}

}  // namespace

std::optional<Ipv4Octets> OctetsOf(const std::array<std::string, 4>& texts)
{
    Ipv4Octets octets{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto octet = WholeOctet(texts[i]);
        if (!octet)
            return std::nullopt;
        octets[i] = *octet;
    }
    return octets;
}

std::optional<Ipv4Octets> ParseDottedAddress(std::string_view text)
{
    std::array<std::string, 4> parts;
    std::size_t part = 0;
    for (const char c : text) {
        if (c != '.') {
            // A fourth dot returns at once, so part stays a valid index for the characters that
            // follow.
            parts[part] += c;
        } else if (++part == parts.size()) {
            return std::nullopt;
        }
    }
    // Too few dots fail here, while an empty part, as in "1..2.3", is refused later by WholeOctet.
    if (part != parts.size() - 1)
        return std::nullopt;
    return OctetsOf(parts);
}

std::string DottedAddress(const Ipv4Octets& octets)
{
    return std::to_string(octets[0]) + "." + std::to_string(octets[1]) + "." + std::to_string(octets[2]) + "." +
           std::to_string(octets[3]);
}

std::vector<int> RowsOnLineAt(const connect::DeviceGrid& grid, const DeviceEntries& table, const Ipv4Octets& host)
{
    std::vector<int> rows;
    for (int row = 1; row <= connect::DeviceGrid::kLastRow; ++row) {
        // Both conditions are needed: the grid's status text and the open link of slot row - 1.
        if (!grid.IsRowOnLine(row) || table[static_cast<std::size_t>(row - 1)].Connected != -1)
            continue;
        // A cell that does not parse gives an empty optional, which equals no address, so the row
        // is skipped.
        if (ParseDottedAddress(grid.Cell(row, connect::ColIpAddress)) == host)
            rows.push_back(row);
    }
    return rows;
}

}  // namespace qz
