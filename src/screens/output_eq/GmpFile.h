#pragma once
// Graphic-EQ files (".Gmp"): 32 bytes, no header: the switch byte, then the gain codes of the
// 31 bands (0..48, dB = code / 2 - 12), band 0 (20 Hz) first. The main editor writes its
// switch byte as stored (0 on, 3 off); the aux editor writes 1 for off, 0 for on.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace qz::output_eq {

inline constexpr std::size_t kGmpFileSize = 32;
inline constexpr int kGeqBandCount = 31;
inline constexpr int kHighestGeqCode = 48;

struct GmpContent {
    uint8_t switchByte = 0;
    std::array<uint8_t, kGeqBandCount> codes{};
};

// The file's bytes checked whole: exactly 32 bytes and every code within 0..48.
std::optional<GmpContent> ParseGmp(std::span<const uint8_t> bytes);
std::array<uint8_t, kGmpFileSize> GmpBytes(const GmpContent& content);

// How each editor reads the switch byte: the main one tests bit 0, the aux one any non-zero
// value. Both agree on every file either writes.
inline bool GmpMainOff(uint8_t switchByte) { return (switchByte & 1) != 0; }
inline bool GmpAuxOff(uint8_t switchByte) { return switchByte != 0; }

enum class GmpReadStatus { Loaded, Missing, BadFormat, Failed };
GmpReadStatus ReadGmpFile(const std::filesystem::path& file, GmpContent& content);
// Replaces the file through a temporary one: a failed write leaves the old file as it was.
bool WriteGmpFile(const std::filesystem::path& file, const GmpContent& content);

} // namespace qz::output_eq
