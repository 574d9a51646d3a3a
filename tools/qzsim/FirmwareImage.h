#pragma once
// The firmware image the simulated boot loader accepts: "QZSIMFW", the family (16 or 28), the
// version (major, minor, patch), then filler bytes. Tests and the demo write such files.

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace qzsim {

inline constexpr std::size_t kImageHeadLength = 11;

// An image of `size` bytes (at least the head).
std::vector<uint8_t> BuildFirmwareImage(int family, const std::array<uint8_t, 3>& version, std::size_t size);
// Writes it to `path`; false when the file could not be written.
bool WriteFirmwareImage(const QString& path, int family, const std::array<uint8_t, 3>& version, std::size_t size);
// The version an image carries when it is an image of `family`; empty otherwise.
std::optional<std::array<uint8_t, 3>> ImageVersion(const std::vector<uint8_t>& image, int family);

}  // namespace qzsim
