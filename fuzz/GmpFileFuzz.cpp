// A graphic-EQ file of any length and content: it is taken only when it holds exactly 32 bytes
// with every band code within 0..48, the file reader agrees with the byte parser, and what was
// taken is written back byte for byte.

#include "FuzzSupport.h"

#include "screens/output_eq/GmpFile.h"

#include <algorithm>

namespace qz::fuzz {

std::vector<std::vector<uint8_t>> Seeds()
{
    std::vector<uint8_t> flat(output_eq::kGmpFileSize, 24);
    flat[0] = 3;
    std::vector<uint8_t> high = flat;
    high[31] = 49;
    std::vector<uint8_t> longer = flat;
    longer.push_back(0);
    return {flat, high, longer, {flat.begin(), flat.begin() + 10}};
}

}  // namespace qz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qz::output_eq;
    const qz::fuzz::ExactBytes bytes(std::span<const uint8_t>(data, size));
    const auto parsed = ParseGmp(bytes.View());
    const bool valid = size == kGmpFileSize &&
                       std::all_of(data + 1, data + size, [](uint8_t c) { return c <= kHighestGeqCode; });
    QZ_FUZZ_CHECK(parsed.has_value() == valid);
    if (parsed) {
        const auto back = GmpBytes(*parsed);
        QZ_FUZZ_CHECK(std::equal(back.begin(), back.end(), data, data + size));
    }

    const auto file = qz::fuzz::ScratchFolder() / "fuzz.Gmp";
    qz::fuzz::WriteScratchFile(file, bytes.View());
    GmpContent read;
    const GmpReadStatus status = ReadGmpFile(file, read);
    QZ_FUZZ_CHECK((status == GmpReadStatus::Loaded) == valid);
    if (valid)
        QZ_FUZZ_CHECK(read.switchByte == parsed->switchByte && read.codes == parsed->codes);
    return 0;
}
