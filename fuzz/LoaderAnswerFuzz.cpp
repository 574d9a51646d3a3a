// Any bytes as a boot loader's answer to the firmware loader: the length its head promises and
// the event it gives. Only a whole, well-formed answer with a good CRC says "done".

#include "FuzzSupport.h"

#include "platform/firmware/LoaderMessages.h"

#include <algorithm>

namespace qz::fuzz {

std::vector<std::vector<uint8_t>> Seeds()
{
    std::vector<std::vector<uint8_t>> seeds;
    for (const uint8_t code : {0, 1, 2, 3, 4, 5, 7, 255}) {
        std::vector<uint8_t> answer = firmware::BuildLoaderMessage(firmware::LoaderAnswer, std::vector<uint8_t>{code});
        seeds.push_back(answer);
    }
    seeds.push_back(firmware::BuildLoaderMessage(firmware::LoaderErase, {}));
    seeds.push_back({'Q', 'Z', 'F', 'W', 0x81, 0xFF, 0xFF});
    return seeds;
}

}  // namespace qz::fuzz


extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qz::firmware;
    const std::span<const uint8_t> bytes(data, size);
    if (const auto length = LoaderAnswerLength(bytes))
        QZ_FUZZ_CHECK(*length == kAnswerLength);
    const int event = LoaderAnswerEvent(bytes);
    QZ_FUZZ_CHECK(event == EventProgress || event == EventWrongFile || event == EventFlashProtected ||
             event == EventEraseFailed || event == EventWriteFailed || event == EventChecksum);
    if (event == EventProgress) {
        QZ_FUZZ_CHECK(size == kAnswerLength && bytes[kLoaderHeadLength] == 0);
        QZ_FUZZ_CHECK(std::equal(kLoaderMagic.begin(), kLoaderMagic.end(), bytes.begin()));
    }
    return 0;
}
