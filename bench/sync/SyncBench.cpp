// A forwarded fader message as the program handles it (dispatch, record, strip repaint drawn
// offscreen), and the whole-memory re-read of a preset recall against a bare read and unpack of
// the same memory.
#include "../support/LoopbackMixer.h"

#include "link/ReceiveDispatch.h"
#include "link/MemoryTransfer.h"
#include "screens/strips/FrmInputMix.h"
#include "screens/strips/InputStripWidget.h"
#include "shell/AppContext.h"
#include "state/StatePacking.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

void BM_ForwardedFaderMessage(benchmark::State& state)
{
    qz::AppContext ctx;
    auto strips = std::make_unique<qz::strips::FrmInputMix>(ctx.Strips);
    strips->Form_Load();
    strips->InitFrmInputMix();
    // The context only borrows the screen; strips keeps ownership for the length of the benchmark.
    ctx.Screens.FrmInputMix = strips.get();
    std::vector<uint8_t> frame{0xF0, 0x16, 0x02, 0x01, 0x01, 0x00, 0x03, 0, 0, 0, 0, 0, 0xF7};
    int value = 0;
    for (auto _ : state) {
        frame[5] = static_cast<uint8_t>(value);
        // Steps through 0, 7, 14 up to 189, then wraps to 4. As 7 and 192 share no factor, all 192
        // values come up before one repeats, and no two messages in a row carry the same value.
        value = (value + 7) % 192;
        qz::RC_CommandHandler(ctx.Link, 0, frame);
        // Grabbing renders the strip into a pixmap at once, so the drawing is timed without an
        // event loop.
        benchmark::DoNotOptimize(strips->Strip(3)->grab());
    }
}
BENCHMARK(BM_ForwardedFaderMessage)->Unit(benchmark::kMicrosecond);

void PresetRecallReRead(benchmark::State& state, int family)
{
    LoopbackMixer mixer(family);
    if (!mixer.ok) {
        state.SkipWithError("simulator not reachable");
        return;
    }
    // The mixer and frame are set up before the loop, so only the handling of the message is
    // timed.
    const std::vector<uint8_t> frame{0xF0, 0x16, 0x02, 55, 0, 0, 0, 0, 0, 0, 0, 0, 0xF7};
    for (auto _ : state)
        qz::RC_CommandHandler(mixer.ctx.Link, 0, frame);
}
BENCHMARK_CAPTURE(PresetRecallReRead, family16, 16)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PresetRecallReRead, family28, 28)->Unit(benchmark::kMillisecond);

// The baseline for PresetRecallReRead: it calls the read and the unpack directly, without the
// dispatcher. The context itself is passed as the unpack's screens argument.
void ReadImageAndUnpack(benchmark::State& state, int family)
{
    LoopbackMixer mixer(family);
    if (!mixer.ok) {
        state.SkipWithError("simulator not reachable");
        return;
    }
    for (auto _ : state) {
        if (family == 28) {
            qz::ReadImage28(mixer.ctx.Link, 0);
            qz::UnpackState28(mixer.ctx.Image, 0, mixer.ctx);
        } else {
            qz::ReadImage16(mixer.ctx.Link, 0);
            qz::UnpackState16(mixer.ctx.Image, 0, mixer.ctx);
        }
    }
}
BENCHMARK_CAPTURE(ReadImageAndUnpack, family16, 16)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadImageAndUnpack, family28, 28)->Unit(benchmark::kMillisecond);

} // namespace
