/*
 * Converts a scan range between its stored bytes, eight text boxes and a list of host addresses.
 * Bytes become octets, Load passes these through SetText, and Range reads the boxes back into a
 * value that can be written or expanded. SetText calls itself to apply a correction, so a
 * corrected value passes the same rules as a typed one.
 */
#include "link/connect/ScanRange.h"

#include "link/connect/TypedNumber.h"

#include <cmath>
#include <limits>

namespace qz::connect {

ScanRange ReadScanRange(std::span<const uint8_t> fileBytes, const ScanRange& current)
{
    if (fileBytes.size() < kScanRangeFileSize)
        return current;
    ScanRange range;
    for (std::size_t i = 0; i < range.spare.size(); ++i)
        range.spare[i] = fileBytes[i];
    // Each octet is a signed 16-bit number, low byte first: C0 00 gives 192 and FF FF gives -1.
    // Bytes past the 24th are ignored.
    for (std::size_t i = 0; i < range.octets.size(); ++i) {
        const auto low = fileBytes[8 + 2 * i];
        const auto high = fileBytes[9 + 2 * i];
        range.octets[i] = static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
    }
    return range;
}

std::array<uint8_t, kScanRangeFileSize> WriteScanRange(const ScanRange& range)
{
    std::array<uint8_t, kScanRangeFileSize> bytes{};
    for (std::size_t i = 0; i < range.spare.size(); ++i)
        bytes[i] = range.spare[i];
    for (std::size_t i = 0; i < range.octets.size(); ++i) {
        const auto value = static_cast<uint16_t>(range.octets[i]);
        bytes[8 + 2 * i] = static_cast<uint8_t>(value & 0xFF);
        bytes[9 + 2 * i] = static_cast<uint8_t>(value >> 8);
    }
    return bytes;
}

std::vector<std::string> ExpandScanRange(const ScanRange& range)
{
    const auto& o = range.octets;
    // Octets 4 to 6 are not checked, because the addresses take their prefix from octets 0 to 2.
    // With 192.168.0 as prefix, 10 in octet 3 and 12 in octet 7, three addresses result.
    for (int i : {0, 1, 2, 3, 7})
        if (o[i] < 0 || o[i] > 255)
            return {};
    if (o[7] < o[3])
        return {};
    const std::string prefix =
        std::to_string(o[0]) + "." + std::to_string(o[1]) + "." + std::to_string(o[2]) + ".";
    std::vector<std::string> hosts;
    for (int last = o[3]; last <= o[7]; ++last)
        hosts.push_back(prefix + std::to_string(last));
    return hosts;
}

namespace {

struct BoxLimits {
    int min;
    int max;
};

// Boxes 4 to 6 have no limits of their own. First octets from 224 up are multicast or reserved,
// and 0 and 255 are the network and broadcast addresses of a /24.
std::optional<BoxLimits> LimitsOf(int box)
{
    switch (box) {
    case 0: return BoxLimits{1, 223};
    case 1:
    case 2: return BoxLimits{0, 255};
    case 3:
    case 7: return BoxLimits{1, 254};
    default: return std::nullopt;
    }
}

} // namespace

std::optional<long long> ScanRangeBoxes::Value(int box) const
{
    return ReadTypedInteger(texts_.at(box));
}

void ScanRangeBoxes::SetText(int box, const std::string& text)
{
    auto& own = texts_.at(box);
    own = text;
    const auto number = ReadTypedNumber(own);
    // Emptying box 0, 1 or 2 returns here, so its partner keeps its last text.
    if (!number) {
        own.clear();
        return;
    }
    if (const auto limits = LimitsOf(box)) {
        // The rounded value is tested but the typed text is kept: in box 0, "223.4" stays, while
        // "223.5" rounds to 224 and becomes "223".
        const double rounded = RoundHalfEven(*number);
        if (rounded < limits->min) {
            SetText(box, std::to_string(limits->min));
            return;
        }
        if (rounded > limits->max) {
            SetText(box, std::to_string(limits->max));
            return;
        }
    }
    if (box >= 0 && box <= 2) {
        SetText(box + 4, own);
    } else if (box == 3) {
        const auto first = Value(3);
        const auto last = Value(7);
        // The box just changed gives way: with 20 in box 7, typing 50 into box 3 turns it into 20.
        // The values are then equal, which ends the recursion.
        if (first && last && *first > *last)
            SetText(3, texts_[7]);
    } else if (box == 7) {
        const auto first = Value(3);
        const auto last = Value(7);
        if (first && last && *last < *first)
            SetText(7, texts_[3]);
    }
}

void ScanRangeBoxes::Load(const ScanRange& range)
{
    for (int i = 0; i < 4; ++i) {
        SetText(i, std::to_string(range.octets[i]));
        // For the first three pairs this must come second, since setting box i has just
        // overwritten box i + 4.
        SetText(i + 4, std::to_string(range.octets[i + 4]));
    }
}

std::optional<ScanRange> ScanRangeBoxes::Range(const ScanRange& base) const
{
    ScanRange range = base;
    for (int i = 0; i < kBoxCount; ++i) {
        const auto value = Value(i);
        // Boxes 4 to 6 can hold numbers too large for an octet field, so the check comes before
        // the narrowing cast.
        if (!value || *value < std::numeric_limits<int16_t>::min() ||
            *value > std::numeric_limits<int16_t>::max())
            return std::nullopt;
        range.octets[i] = static_cast<int16_t>(*value);
    }
    return range;
}

} // namespace qz::connect
