#pragma once
// The 26-byte announcement a mixer sends to make itself known, and the texts derived from it.
// Qt-free so it can be checked and fuzzed without a display.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qz::connect {

inline constexpr std::size_t kAnnounceLength = 26;
inline constexpr uint8_t kAnnounceKind = 0x16;
inline constexpr uint8_t kBootLoaderModelCode = 255;
inline constexpr const char* kBootLoaderName = "QZ BOOTLOADER";

struct AnnounceMessage {
    uint8_t mode = 0;
    uint8_t modelCode = 0;
    std::array<uint8_t, 6> uniqueId{};
    std::array<uint8_t, 16> name{};  // single-byte text, padded with spaces
};

// Empty unless the message is exactly 26 bytes, starts with the announcement kind and its
// last byte is the low 8 bits of the sum of the others.
std::optional<AnnounceMessage> ParseAnnounce(std::span<const uint8_t> msg);

// "LAN" for 0, "WLAN" for 1, empty for any other mode byte.
std::string ModeText(uint8_t mode);
// Model name of an announced code: QZ16A/D/E, QZ28A/D/E, "QZ BOOTLOADER" for 255, else empty.
std::string AnnouncedModelName(uint8_t modelCode);
// Family a model name stands for: 0 for the QZ16 names, 1 for the QZ28 names, none otherwise.
std::optional<int16_t> FamilyOfModelName(std::string_view modelName);
// The six unique-id bytes as 12 upper-case hexadecimal digits.
std::string UniqueIdText(std::span<const uint8_t> idBytes);
// The name bytes with trailing spaces (only code 32) removed.
std::string TrimTrailingSpaces(std::string_view text);

} // namespace qz::connect
