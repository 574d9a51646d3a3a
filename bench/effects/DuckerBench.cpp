// The ducker editor of the 28-channel family: its whole fill (against the 100-ms meter period),
// with the widget properties a fill of an unchanged record still writes, and one attenuation
// drag step against the simulated mixer next to a bare round trip of the same frame.
#include "../support/BenchMouse.h"
#include "../support/LoopbackMixer.h"
#include "platform/ui/ValueField.h"
#include "screens/effects/FrmDucker.h"
#include "shell/AppContext.h"

#include <QLineEdit>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The ducker on, a few priorities, every attenuation different.
void Mark(qz::AppContext& ctx, uint8_t priorities)
{
    auto& record = ctx.Image.DeviceState28[0];
    record.DuckerOn = 1;
    record.DuckerPriorityMask = {0, priorities, 0, priorities};
    record.DuckerThr = 20;
    record.DuckerHold = 30;
    for (int ch = 0; ch < 30; ++ch)
        record.DuckerAtt[static_cast<size_t>(ch)] = static_cast<uint8_t>(2 * ch + priorities % 7);
}

std::unique_ptr<qz::effects::FrmDucker> LoadDucker28(qz::AppContext& ctx)
{
    ctx.Tables = qz::BuildLookupTables();
    ctx.Image.SelectedFamily = qz::MixerFamily::Family28;
    Mark(ctx, 0x15);
    auto screen = std::make_unique<qz::effects::FrmDucker>(ctx.DuckerFbk, 1);
    screen->Form_Load();
    return screen;
}

struct Ducker28 {
    Ducker28() : screen(LoadDucker28(ctx)) {}

    qz::AppContext ctx;
    std::unique_ptr<qz::effects::FrmDucker> screen;
};

void BM_InitFrmDucker28_Unchanged(benchmark::State& state)
{
    Ducker28 ducker;
    const long before = ducker.screen->WidgetWrites();
    for (auto _ : state)
        ducker.screen->InitFrmDucker();
    state.counters["widget_writes"] = static_cast<double>(ducker.screen->WidgetWrites() - before);
}
BENCHMARK(BM_InitFrmDucker28_Unchanged)->Unit(benchmark::kMicrosecond);

// Every fill finds other priorities and attenuations than the one before.
void BM_InitFrmDucker28_Changed(benchmark::State& state)
{
    Ducker28 ducker;
    uint8_t priorities = 0x15;
    for (auto _ : state) {
        state.PauseTiming();
        priorities ^= 0x3F;
        Mark(ducker.ctx, priorities);
        state.ResumeTiming();
        ducker.screen->InitFrmDucker();
    }
}
BENCHMARK(BM_InitFrmDucker28_Changed)->Unit(benchmark::kMicrosecond);

// The editor on a link to a simulated 28-channel mixer.
struct DuckerOnMixer : LoopbackMixer {
    DuckerOnMixer() : LoopbackMixer(28), screen(LoadDucker28(ctx)) {}

    std::unique_ptr<qz::effects::FrmDucker> screen;
};

// One step of a drag on CH.3's attenuation field: stored, sent and repainted.
void BM_DuckerAttDragStep(benchmark::State& state)
{
    DuckerOnMixer rig;
    if (!rig.ok) {
        state.SkipWithError("simulator or link did not start");
        return;
    }
    QLineEdit* box = rig.screen->TextDuckerAtt(2)->textBox();
    double y = 100;
    SendMouse(box, QEvent::MouseButtonPress, y);
    for (auto _ : state) {
        // Up and down in turn, so every move is one step that sends one frame.
        y = y == 100 ? 95 : 100;
        SendMouse(box, QEvent::MouseMove, y);
    }
    SendMouse(box, QEvent::MouseButtonRelease, y);
    if (rig.ctx.Image.DeviceTable[0].Connected != -1)
        state.SkipWithError("link lost");
}
BENCHMARK(BM_DuckerAttDragStep)->UseRealTime();

// The same frame as a bare exchange: out, answer back, acknowledgement.
void BM_DuckerFrameRawRoundTrip(benchmark::State& state)
{
    DuckerOnMixer rig;
    if (!rig.ok) {
        state.SkipWithError("simulator or link did not start");
        return;
    }
    const std::vector<uint8_t> frame{0xF0, 0x16, rig.ctx.Link.ClientId, 31, 1, 2, 40, 0, 0, 30, 20, 1, 0xF7};
    for (auto _ : state) {
        if (!rig.BareExchange(frame)) {
            state.SkipWithError("exchange failed");
            return;
        }
    }
}
BENCHMARK(BM_DuckerFrameRawRoundTrip)->UseRealTime();

} // namespace
