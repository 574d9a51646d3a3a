#pragma once
// The 28-channel strip-order file "InpBusPos.pos": 30 input positions then 8 effect positions,
// 16-bit little-endian. The file is only used when both lists are valid orders; otherwise the
// identity order stands. Reading never creates or changes the file; the order editor's Apply
// writes both lists.

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace qz::strips {

inline constexpr const char* kStripOrderFileName = "InpBusPos.pos";
inline constexpr int kOrderedInputStrips = 30;
inline constexpr int kOrderedEfxStrips = 8;

struct StripOrder {
    std::array<int16_t, kOrderedInputStrips> input{};
    std::array<int16_t, kOrderedEfxStrips> efx{};
};

StripOrder IdentityStripOrder();
// Input: a permutation of 0..29 with each pair 2p, 2p+1 on positions 2k, 2k+1, even channel
// first. Effects: a permutation of 0..7.
bool IsValidStripOrder(const StripOrder& order);
// The order held by the file's bytes, or the identity order when they are short or invalid.
StripOrder ParseStripOrder(std::span<const uint8_t> bytes);
StripOrder ReadStripOrderFile(const std::filesystem::path& startFolder);
// The file's 76 bytes for an order.
std::vector<uint8_t> StripOrderBytes(const StripOrder& order);
// Replaces the file (written apart and renamed over it); false when it could not be written.
bool WriteStripOrderFile(const std::filesystem::path& startFolder, const StripOrder& order);

} // namespace qz::strips
