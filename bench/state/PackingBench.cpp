/*
 * Measures how fast device state and setup records are converted to and from the flat memory
 * buffer of a DeviceImage, for both mixer families. Each benchmark builds its own image from the
 * same pseudo-random bytes and works on slot 0. The state pack benchmarks first unpack that buffer
 * once, so the record they write back holds varied data. Single-record benchmarks also report
 * throughput from the record size; the whole unpack and the setup round trip report time alone.
 */
#include "state/SetupPacking.h"
#include "state/StatePacking.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace qz {
namespace {

std::unique_ptr<DeviceImage> FilledImage()
{
    auto image = std::make_unique<DeviceImage>();
    // The fixed seed gives the same bytes on each run, which keeps timings comparable.
    std::mt19937 gen(42);
    for (auto& b : image->MemoryBuffer)
        b = static_cast<uint8_t>(gen());
    return image;
}

void BM_PackState16(benchmark::State& state)
{
    auto image = FilledImage();
    UnpackStateRecord16(image->MemoryBuffer, image->DeviceState16[0]);
    for (auto _ : state) {
        PackState16(*image, 0);
        // Exposing the buffer's address and then clobbering memory makes the compiler treat the
        // packed bytes as read, so it cannot drop the stores.
        benchmark::DoNotOptimize(image->MemoryBuffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kStateRecord16Size));
}
BENCHMARK(BM_PackState16);

void BM_UnpackStateRecord16(benchmark::State& state)
{
    auto image = FilledImage();
    for (auto _ : state) {
        UnpackStateRecord16(image->MemoryBuffer, image->DeviceState16[0]);
        benchmark::DoNotOptimize(&image->DeviceState16[0]);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kStateRecord16Size));
}
BENCHMARK(BM_UnpackStateRecord16);

void BM_PackState28(benchmark::State& state)
{
    auto image = FilledImage();
    UnpackStateRecord28(image->MemoryBuffer, true, image->DeviceState28[0]);
    for (auto _ : state) {
        PackState28(*image, 0);
        benchmark::DoNotOptimize(image->MemoryBuffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kStateRecord28Size));
}
BENCHMARK(BM_PackState28);

void BM_UnpackStateRecord28(benchmark::State& state)
{
    auto image = FilledImage();
    for (auto _ : state) {
        UnpackStateRecord28(image->MemoryBuffer, true, image->DeviceState28[0]);
        benchmark::DoNotOptimize(&image->DeviceState28[0]);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kStateRecord28Size));
}
BENCHMARK(BM_UnpackStateRecord28);

// The whole unpack: record, decay cap, preset name and name tables (screens are no-ops here).
template <MixerFamily Family>
void BM_UnpackState(benchmark::State& state)
{
    auto image = FilledImage();
    StateScreens screens;
    for (auto _ : state) {
        // The family is settled at compile time, so the timed loop carries no branch for it.
        if constexpr (Family == MixerFamily::Family16)
            UnpackState16(*image, 0, screens);
        else
            UnpackState28(*image, 0, screens);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UnpackState<MixerFamily::Family16>)->Name("BM_UnpackState16");
BENCHMARK(BM_UnpackState<MixerFamily::Family28>)->Name("BM_UnpackState28");

void BM_PackAndUnpackSetup28(benchmark::State& state)
{
    auto image = FilledImage();
    StateScreens screens;
    for (auto _ : state) {
        // Unpacking comes first, so the pack writes back the record just read, and later
        // iterations start from the pack's own output.
        UnpackSetup28(*image, 0, screens);
        PackSetup28(*image, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PackAndUnpackSetup28);

}  // namespace
}  // namespace qz

BENCHMARK_MAIN();
