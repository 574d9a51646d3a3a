// The apply of a memory block: an unchanged block against packing both records and comparing
// the block, and the worst block of the 28-channel family (2816..3071, every byte changed) with
// the main window's screens built offscreen.

#include "shell/AppContext.h"
#include "shell/MDIFrmMain.h"
#include "state/SetupPacking.h"
#include "state/StatePacking.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

// The compared range is bytes 1024 to 1279, the same for both families.
constexpr int kStart = 1024;
constexpr int kCount = 256;

// Builds a block message: eight header bytes, then the data copied from the image. Start and count
// are stored high byte first, so start 2816 becomes 0x0B 0x00 and count 256 becomes 0x01 0x00. The
// range must lie inside the image, as nothing checks it here.
std::vector<uint8_t> BlockOf(const qz::MemoryImage& image, int start, int count)
{
    std::vector<uint8_t> message(8, 0);
    message[4] = static_cast<uint8_t>(start >> 8);
    message[5] = static_cast<uint8_t>(start);
    message[6] = static_cast<uint8_t>(count >> 8);
    message[7] = static_cast<uint8_t>(count);
    message.insert(message.end(), image.begin() + start, image.begin() + start + count);
    return message;
}

// Family is 0 or 1 in these benchmarks, not 16 or 28; a value other than 1 takes the 16 branch.
void PackBoth(qz::DeviceImage& image, int family)
{
    if (family == 1) {
        qz::PackSetup28(image, 0);
        qz::PackState28(image, 0);
    } else {
        qz::PackSetup16(image, 0);
        qz::PackState16(image, 0);
    }
}

void UnchangedBlock(benchmark::State& state, int family)
{
    qz::AppContext ctx;
    ctx.Image.SelectedFamily = static_cast<qz::MixerFamily>(family);
    // Packing first brings the buffer in line with the records, so the block cut from it matches
    // what the context already holds.
    PackBoth(ctx.Image, family);
    const std::vector<uint8_t> message = BlockOf(ctx.Image.MemoryBuffer, kStart, kCount);
    for (auto _ : state) {
        ctx.BlockSync.ApplyBlock(family, kStart, kCount, message);
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(UnchangedBlock, family16, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(UnchangedBlock, family28, 1)->Unit(benchmark::kMicrosecond);

void PackAndCompare(benchmark::State& state, int family)
{
    qz::AppContext ctx;
    PackBoth(ctx.Image, family);
    const std::vector<uint8_t> message = BlockOf(ctx.Image.MemoryBuffer, kStart, kCount);
    for (auto _ : state) {
        PackBoth(ctx.Image, family);
        // Offset 8 skips the message header. The contents are equal, so the comparison cannot stop
        // early and covers all 256 bytes.
        benchmark::DoNotOptimize(std::memcmp(message.data() + 8, ctx.Image.MemoryBuffer.data() + kStart, kCount));
    }
}
BENCHMARK_CAPTURE(PackAndCompare, family16, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PackAndCompare, family28, 1)->Unit(benchmark::kMicrosecond);

void WorstBlock28(benchmark::State& state)
{
    qz::AppContext ctx;
    qz::MDIFrmMain main(ctx);
    if (!main.MDIForm_Load()) {
        state.SkipWithError("the main window did not load");
        return;
    }
    ctx.Image.SelectedFamily = qz::MixerFamily::Family28;
    ctx.Shell.EditEfxShown[0] = true;
    ctx.Shell.AuxShown[0] = true;
    ctx.Shell.MasterShown[0] = true;
    PackBoth(ctx.Image, 1);
    qz::MemoryImage changed = ctx.Image.MemoryBuffer;
    for (int a = 2816; a < 3072; ++a)
        changed[static_cast<std::size_t>(a)] = static_cast<uint8_t>(changed[static_cast<std::size_t>(a)] ^ 0x01);
    // The altered block comes first because the context still holds the original. Flipping the
    // lowest bit made all 256 bytes differ between the two, so alternating them keeps each apply a
    // full change; sending one block twice would measure the unchanged case.
    const std::vector<uint8_t> blocks[2] = {BlockOf(changed, 2816, 256), BlockOf(ctx.Image.MemoryBuffer, 2816, 256)};
    int k = 0;
    for (auto _ : state) {
        ctx.BlockSync.ApplyBlock(1, 2816, 256, blocks[k]);
        k ^= 1;
    }
}
BENCHMARK(WorstBlock28)->Unit(benchmark::kMillisecond);

}  // namespace
