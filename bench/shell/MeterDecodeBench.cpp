/*
 * Times the two meter decoders on a fixed synthetic reply of the length their family uses, reusing
 * one result object across iterations.
 */
#include "state/MeterDecode.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<uint8_t> VariedReply(size_t length)
{
    std::vector<uint8_t> reply(length);
    for (size_t i = 0; i < length; ++i) {
        // The cast keeps the low byte, so values wrap: i = 7 gives 270, stored as 14.
        reply[i] = static_cast<uint8_t>(i * 37 + 11);
    }
    return reply;
}

using DecodeFn = bool (*)(std::span<const uint8_t>, qz::MeterValues&);

void BM_DecodeMeters(benchmark::State& state, DecodeFn decode, size_t length)
{
    const std::vector<uint8_t> reply = VariedReply(length);
    qz::MeterValues values;
    for (auto _ : state) {
        decode(reply, values);
        benchmark::DoNotOptimize(values);
        benchmark::ClobberMemory();
    }
}

BENCHMARK_CAPTURE(BM_DecodeMeters, family16, qz::DecodeMeters16, qz::MeterReplyLength16);
BENCHMARK_CAPTURE(BM_DecodeMeters, family28, qz::DecodeMeters28, qz::MeterReplyLength28);

} // namespace
