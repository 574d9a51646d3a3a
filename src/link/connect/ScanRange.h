#pragma once
// The address range of the network scan: its 24-byte file form ("init.cfg"), the rules of the
// eight octet boxes that keep the range inside one /24 network, and its list of addresses.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qz::connect {

inline constexpr std::size_t kScanRangeFileSize = 24;
inline constexpr const char* kScanRangeFileName = "init.cfg";

struct ScanRange {
    std::array<uint8_t, 8> spare{};   // not interpreted; written back as read
    std::array<int16_t, 8> octets{};  // first address 0..3, last address 4..7, most significant first
};

// A file of fewer than 24 bytes is not taken: the range stays as it was.
ScanRange ReadScanRange(std::span<const uint8_t> fileBytes, const ScanRange& current);
std::array<uint8_t, kScanRangeFileSize> WriteScanRange(const ScanRange& range);

// The addresses from the first to the last, which differ only in the fourth octet. Empty when
// the range is not a valid one (octets outside 0..255, last below first).
std::vector<std::string> ExpandScanRange(const ScanRange& range);

// The eight octet boxes of the search window with the rules that run on every change of a box:
// non-numbers empty the box; boxes 0..3 and 7 are clamped to their ranges; boxes 4..6 follow
// boxes 0..2; the fourth octet of the last address is never below that of the first.
class ScanRangeBoxes {
public:
    static constexpr int kBoxCount = 8;

    const std::string& Text(int box) const { return texts_.at(box); }
    std::optional<long long> Value(int box) const;
    void SetText(int box, const std::string& text);

    // Sets the boxes from a range in load order (box i, then box i + 4).
    void Load(const ScanRange& range);
    // The range the boxes hold; empty when a box is empty or holds no 16-bit number.
    std::optional<ScanRange> Range(const ScanRange& base) const;

private:
    std::array<std::string, kBoxCount> texts_;
};

} // namespace qz::connect
