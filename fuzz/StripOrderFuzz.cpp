// The strip-order file of any length and content: the order taken is always a valid one (the
// file's own when valid, else the identity), and the file reader agrees with the byte parser.

#include "FuzzSupport.h"

#include "screens/strips/StripOrderFile.h"

namespace {

std::vector<uint8_t> FileOf(const qz::strips::StripOrder& order)
{
    std::vector<uint8_t> bytes;
    auto put = [&](int16_t v) {
        bytes.push_back(static_cast<uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
    };
    for (int16_t v : order.input)
        put(v);
    for (int16_t v : order.efx)
        put(v);
    return bytes;
}

}  // namespace

namespace qz::fuzz {

std::vector<std::vector<uint8_t>> Seeds()
{
    strips::StripOrder swapped = strips::IdentityStripOrder();
    std::swap(swapped.input[0], swapped.input[2]);
    std::swap(swapped.input[1], swapped.input[3]);
    std::swap(swapped.efx[0], swapped.efx[7]);
    std::vector<uint8_t> odd = FileOf(strips::IdentityStripOrder());
    std::swap(odd[0], odd[2]);  // pair starts with its odd channel
    std::vector<uint8_t> longer = FileOf(swapped);
    longer.push_back(0xFF);
    return {FileOf(swapped), odd, longer, {1, 0, 0, 0}};
}

}  // namespace qz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qz::strips;
    const std::span<const uint8_t> bytes(data, size);
    const StripOrder order = ParseStripOrder(bytes);
    QZ_FUZZ_CHECK(IsValidStripOrder(order));

    const auto& folder = qz::fuzz::ScratchFolder();
    qz::fuzz::WriteScratchFile(folder / kStripOrderFileName, bytes);
    const StripOrder fromFile = ReadStripOrderFile(folder);
    QZ_FUZZ_CHECK(fromFile.input == order.input && fromFile.efx == order.efx);
    return 0;
}
