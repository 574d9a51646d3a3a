// The device list file: arbitrary bytes decode to whole entries only, and what was decoded
// encodes back to the very bytes it came from.

#include "FuzzSupport.h"

#include "state/DeviceTable.h"

#include <algorithm>

namespace qz::fuzz {

std::vector<std::vector<uint8_t>> Seeds()
{
    DeviceEntries table{};
    table[0] = {-1, 0, -1, "Front of house", "192.168.0.100", "255.255.255.0", "192.168.0.1",
                "00515A000001", "LAN", "QZ16A", 0};
    table[3] = {0, -1, -1, "B\xC3\xBChne \xE2\x82\xAC", "10.0.0.7", "255.0.0.0", "10.0.0.1",
                "00515A0000FF", "WLAN", "QZ28D", 1};
    const std::vector<uint8_t> full = EncodeDeviceList(table);
    std::vector<uint8_t> cut(full.begin(), full.begin() + static_cast<long>(full.size() / 3));
    std::vector<uint8_t> longCount = full;
    longCount[6] = 0xFF;  // the first name claims more bytes than follow
    longCount[7] = 0xFF;
    return {full, EncodeDeviceList(DeviceEntries{}), cut, longCount, {}};
}

}  // namespace qz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qz;
    const std::span<const uint8_t> bytes(data, size);

    DeviceEntries table;
    table[5].Name = "left over";
    const int read = DecodeDeviceList(bytes, table);
    QZ_FUZZ_CHECK(read >= 0 && read <= kSlotCount);
    for (int i = read; i < kSlotCount; ++i)
        QZ_FUZZ_CHECK(table[static_cast<std::size_t>(i)] == DeviceEntry{});

    const std::vector<uint8_t> encoded = EncodeDeviceList(table);
    if (read == kSlotCount) {
        QZ_FUZZ_CHECK(encoded.size() <= size);
        QZ_FUZZ_CHECK(std::equal(encoded.begin(), encoded.end(), bytes.begin()));
    }
    DeviceEntries again;
    QZ_FUZZ_CHECK(DecodeDeviceList(encoded, again) == kSlotCount);
    QZ_FUZZ_CHECK(again == table);

    // The file reader on the same bytes gives the same table.
    const auto file = qz::fuzz::ScratchFolder() / kDeviceListFileName;
    qz::fuzz::WriteScratchFile(file, bytes);
    DeviceEntries loaded;
    QZ_FUZZ_CHECK(LoadDeviceList(file, loaded) == DeviceListResult::Ok);
    QZ_FUZZ_CHECK(loaded == table);
    return 0;
}
