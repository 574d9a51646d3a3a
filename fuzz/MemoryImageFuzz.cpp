// A mixer's memory image of arbitrary content: the setup and state unpacking of both families
// and both 28-channel maps, the name tables built from it and the way back into an image.

#include "FuzzSupport.h"

#include "state/NameTables.h"
#include "state/SetupPacking.h"
#include "state/StatePacking.h"

#include <algorithm>
#include <cstring>

namespace qz::fuzz {

std::vector<std::vector<uint8_t>> Seeds()
{
    std::vector<uint8_t> names(kMemoryImageSize + 2);
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = static_cast<uint8_t>(i % 5 == 0 ? ' ' : 0xC0 + i % 64);
    std::vector<uint8_t> oldFirmware(260, 0);  // 28-channel firmware 0.0.3: the old map
    oldFirmware[1] = 0x01;
    std::vector<uint8_t> ones(kMemoryImageSize + 2, 0xFF);
    ones[0] = 0;
    return {names, oldFirmware, ones, {3, 0}};
}

}  // namespace qz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qz;
    qz::fuzz::FuzzInput input(data, size);
    const int slot = input.Byte() % kSlotCount;
    const bool newMap = input.Flag();
    const auto content = input.Rest();

    MemoryImage memory{};
    std::copy_n(content.begin(), std::min<std::size_t>(content.size(), memory.size()), memory.begin());

    auto image = std::make_unique<DeviceImage>();
    StateScreens screens;
    const auto s = static_cast<std::size_t>(slot);

    image->MemoryBuffer = memory;
    UnpackSetup16(*image, slot, screens);
    UnpackState16(*image, slot, screens);
    QZ_FUZZ_CHECK(image->RtaSamplesIndex >= 0 && image->RtaSamplesIndex <= 4);
    PackSetup16(*image, slot);
    PackState16(*image, slot);

    image->MemoryBuffer = memory;
    UnpackSetup28(*image, slot, screens);
    image->NewMemoryMap[s] = newMap;
    UnpackState28(*image, slot, screens);
    QZ_FUZZ_CHECK(image->RtaSamplesIndex >= 0 && image->RtaSamplesIndex <= 4);
    PackSetup28(*image, slot);
    PackState28(*image, slot);

    image->MemoryBuffer = memory;
    auto preset = std::make_unique<StateRecord28>();
    UnpackPresetImage28(*image, slot, *preset);

    // The old map's record as raw bytes, converted into the current map.
    auto oldRecord = std::make_unique<OldStateRecord28>();
    std::memcpy(oldRecord.get(), memory.data(), sizeof(OldStateRecord28));
    PackOldState28(*oldRecord, image->MemoryBuffer);
    auto record28 = std::make_unique<StateRecord28>();
    UnpackStateRecord28(image->MemoryBuffer, newMap, *record28);

    // Fixed-width names: the text never holds more characters than the field has bytes.
    const std::string name = NameFromBytes(content.first(std::min<std::size_t>(content.size(), 16)));
    QZ_FUZZ_CHECK(name.size() <= 16 * 3);
    for (const std::string& n : image->InputNames28)
        QZ_FUZZ_CHECK(n.empty() || n.back() != ' ');
    return 0;
}
