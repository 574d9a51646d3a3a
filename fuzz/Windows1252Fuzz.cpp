// Single-byte names: every byte string survives the way to UTF-8 and back, and any text,
// malformed UTF-8 included, converts to at most one byte per input byte.

#include "FuzzSupport.h"

#include "state/Windows1252.h"

namespace qz::fuzz {

std::vector<std::vector<uint8_t>> Seeds()
{
    std::vector<uint8_t> allBytes(256);
    for (int i = 0; i < 256; ++i)
        allBytes[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i);
    const std::string utf8 = "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB5 \xC3 \xE2\x82 \xED\xA0\x80 \xF4\x90\x80\x80";
    return {allBytes, {utf8.begin(), utf8.end()}, {0x80, 0x81, 0x8D, 0x8F, 0x90, 0x9D}, {}};
}

}  // namespace qz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qz;
    const std::span<const uint8_t> bytes(data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::string utf8 = Windows1252ToUtf8(bytes);
    QZ_FUZZ_CHECK(Windows1252ToUtf8(text) == utf8);
    QZ_FUZZ_CHECK(Utf8ToWindows1252(utf8) == text);

    const std::string single = Utf8ToWindows1252(text);
    QZ_FUZZ_CHECK(single.size() <= size);
    return 0;
}
