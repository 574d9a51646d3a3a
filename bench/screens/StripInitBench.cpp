// Filling the 28-channel strips for each strip view: switching into the view from MAIN (every
// strip relaid and refilled) and filling the view shown again (nothing on screen changes).
#include "screens/strips/FrmInputMix28.h"
#include "shell/AppContext.h"
#include "shell/wiring/AppStripHost.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Fills the input strips from a prepared 28-channel record, with SelectedBus[0] choosing the view
// before InitFrmInputMix runs. The switching benchmark goes back to bus 0 and fills that with the
// clock paused, then times the fill of the requested view. The refill benchmark fills once before
// its loop, so the timed calls repeat a view already in place.
struct Strips28 {
    Strips28()
    {
        ctx.Image.SelectedFamily = qz::MixerFamily::Family28;
        auto& record = ctx.Image.DeviceState28[0];
        record.EfxLinkMask = 0x05; // pairs FX1/FX5 and FX3/FX7 linked
        for (int ch = 0; ch < 30; ++ch) {
            record.InFader[static_cast<size_t>(ch)] = static_cast<uint8_t>(5 * ch);
            record.InPan[static_cast<size_t>(ch)] = static_cast<uint8_t>(2 * ch);
        }
        // Links pairs 0, 3, 6, 9 and 12, which leaves linked and unlinked strips side by side.
        for (int p = 0; p < 15; p += 3)
            host.PairLinked28[0][static_cast<size_t>(p)] = 1;
        screen = std::make_unique<qz::strips::FrmInputMix28>(host);
        screen->Form_Load();
    }

    // host is built on ctx and screen on host; this order destroys them in reverse, users first.
    qz::AppContext ctx;
    qz::AppStripHost host{ctx};
    std::unique_ptr<qz::strips::FrmInputMix28> screen;
};

void BM_InitFrmInputMix28_SwitchToView(benchmark::State& state)
{
    Strips28 strips;
    const auto view = static_cast<int16_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        strips.ctx.Connect.SelectedBus[0] = 0;
        strips.screen->InitFrmInputMix();
        strips.ctx.Connect.SelectedBus[0] = view;
        state.ResumeTiming();
        strips.screen->InitFrmInputMix();
    }
}
// Starts at 1, because bus 0 is the view being switched from.
BENCHMARK(BM_InitFrmInputMix28_SwitchToView)->DenseRange(1, 14)->Unit(benchmark::kMicrosecond);

void BM_InitFrmInputMix28_RefillView(benchmark::State& state)
{
    Strips28 strips;
    strips.ctx.Connect.SelectedBus[0] = static_cast<int16_t>(state.range(0));
    strips.screen->InitFrmInputMix();
    for (auto _ : state)
        strips.screen->InitFrmInputMix();
}
BENCHMARK(BM_InitFrmInputMix28_RefillView)->DenseRange(0, 14)->Unit(benchmark::kMicrosecond);

} // namespace
