/*
 * Reads, checks and writes the strip order kept in a small binary file. Reading goes from file
 * bytes to words to a validity check, and a failure at any step yields the identity order, so
 * callers get a usable order without handling errors. Writing lays out the same words in the same
 * sequence.
 */
#include "screens/strips/StripOrderFile.h"

#include "state/FileAccess.h"

#include <vector>

namespace qz::strips {

namespace {

constexpr size_t kFileBytes = 2 * (kOrderedInputStrips + kOrderedEfxStrips);

template <size_t N>
bool IsPermutation(const std::array<int16_t, N>& values)
{
    // N values that are all in range and never repeat must fill every slot, so no final scan of
    // seen is needed.
    std::array<bool, N> seen{};
    for (int16_t v : values) {
        if (v < 0 || static_cast<size_t>(v) >= N || seen[static_cast<size_t>(v)])
            return false;
        seen[static_cast<size_t>(v)] = true;
    }
    return true;
}

} // namespace

StripOrder IdentityStripOrder()
{
    StripOrder order;
    for (int i = 0; i < kOrderedInputStrips; ++i)
        order.input[static_cast<size_t>(i)] = static_cast<int16_t>(i);
    for (int i = 0; i < kOrderedEfxStrips; ++i)
        order.efx[static_cast<size_t>(i)] = static_cast<int16_t>(i);
    return order;
}

bool IsValidStripOrder(const StripOrder& order)
{
    if (!IsPermutation(order.input) || !IsPermutation(order.efx))
        return false;
    // Pairs must stay together, even channel first: 12, 13 on positions 4 and 5 passes, while 13,
    // 12 or 12, 15 fails.
    for (size_t k = 0; k < order.input.size(); k += 2) {
        if (order.input[k] % 2 != 0 || order.input[k + 1] != order.input[k] + 1)
            return false;
    }
    return true;
}

StripOrder ParseStripOrder(std::span<const uint8_t> bytes)
{
    if (bytes.size() < kFileBytes)
        return IdentityStripOrder();
    // The cast through uint16_t keeps the sign bit, so bytes FF FF become -1, which the validity
    // check rejects. Bytes beyond the expected size are ignored.
    auto word = [&](size_t i) {
        return static_cast<int16_t>(static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
    };
    StripOrder order;
    for (size_t i = 0; i < order.input.size(); ++i)
        order.input[i] = word(i);
    for (size_t i = 0; i < order.efx.size(); ++i)
        order.efx[i] = word(order.input.size() + i);
    return IsValidStripOrder(order) ? order : IdentityStripOrder();
}

StripOrder ReadStripOrderFile(const std::filesystem::path& startFolder)
{
    std::vector<uint8_t> bytes;
    if (ReadFileBytes(startFolder / kStripOrderFileName, bytes, kFileBytes) != FileReadStatus::Ok)
        return IdentityStripOrder();
    return ParseStripOrder(bytes);
}

std::vector<uint8_t> StripOrderBytes(const StripOrder& order)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(kFileBytes);
    const auto put = [&](int16_t value) {
        const auto word = static_cast<uint16_t>(value);
        bytes.push_back(static_cast<uint8_t>(word & 0xFF));
        bytes.push_back(static_cast<uint8_t>(word >> 8));
    };
    for (int16_t v : order.input)
        put(v);
    for (int16_t v : order.efx)
        put(v);
    return bytes;
}

bool WriteStripOrderFile(const std::filesystem::path& startFolder, const StripOrder& order)
{
    // The order is not checked here; an invalid one would be read back as the identity order.
    return WriteFileReplacing(startFolder / kStripOrderFileName, StripOrderBytes(order));
}

} // namespace qz::strips
