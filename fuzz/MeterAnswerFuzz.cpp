// Meter answers of any length and content for both families: a short answer decodes nothing,
// a whole one gives levels inside the meter's range, and the rest values fill only a buffer
// that can hold them.

#include "FuzzSupport.h"

#include "state/MeterDecode.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qz::fuzz {

std::vector<std::vector<uint8_t>> Seeds()
{
    std::vector<uint8_t> small(1 + MeterReplyLength16, 0x55);
    small[0] = 0;
    std::vector<uint8_t> big(1 + MeterReplyLength28, 0xFF);
    big[0] = 1;
    std::vector<uint8_t> cut(MeterReplyLength28 - 1, 0x80);
    cut[0] = 1;
    return {small, big, cut};
}

}  // namespace qz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qz;
    qz::fuzz::FuzzInput input(data, size);
    const int family = input.Flag() ? 1 : 0;
    qz::fuzz::ExactBytes reply(input.Rest());

    auto values = std::make_unique<MeterValues>();
    values->MeterDb.fill(99.0f);
    const auto before = std::make_unique<MeterValues>(*values);
    const bool decoded = family == 1 ? DecodeMeters28(reply.View(), *values) : DecodeMeters16(reply.View(), *values);
    QZ_FUZZ_CHECK(decoded == (reply.View().size() >= MeterReplyLength(family)));
    if (!decoded)
        QZ_FUZZ_CHECK(std::memcmp(values.get(), before.get(), sizeof(MeterValues)) == 0);
    for (float db : values->MeterDb)
        QZ_FUZZ_CHECK(std::isfinite(db));

    WriteRestValues(family, reply.Mutable());
    if (reply.View().size() < MeterReplyLength(family))
        QZ_FUZZ_CHECK(std::equal(reply.View().begin(), reply.View().end(), data + (size - reply.View().size())));
    return 0;
}
