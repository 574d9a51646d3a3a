// The effects editor: filling the whole window from a slot's record, per family (well under the
// 100-ms meter period), and one drag step on the delay box against a simulated mixer on
// loopback, beside a bare round trip of the same frame on the same link.
#include "../support/BenchMouse.h"
#include "../support/LoopbackMixer.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/ValueField.h"
#include "screens/effects/FrmEditEfx.h"
#include "shell/AppContext.h"
#include "state/LookupTables.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace qz;

constexpr int kSlot = 0;
constexpr int kLogClearEvery = 1000;

void FillRecords(AppContext& ctx)
{
    auto& r16 = ctx.Image.DeviceState16[kSlot];
    r16.ModType = 5;
    r16.RoomType = 2;
    r16.RoomDecayIdx = 12;
    r16.Efx1LPFreqHi = 90;
    auto& r28 = ctx.Image.DeviceState28[kSlot];
    r28.EfxLinkMask = 0x05;
    r28.ModType = {5, 6};
    r28.RoomType = {1, 2};
}

void BM_InitFrmEditEFX(benchmark::State& state)
{
    AppContext ctx;
    ctx.Tables = BuildLookupTables();
    FillRecords(ctx);
    ctx.Image.SelectedFamily = state.range(0) == 1 ? MixerFamily::Family28 : MixerFamily::Family16;
    effects::FrmEditEfx editor(ctx.Efx);
    editor.Form_Load();
    for (auto _ : state)
        editor.InitFrmEditEFX();
}
BENCHMARK(BM_InitFrmEditEFX)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A 16-channel mixer on loopback with the context's link open to it.
struct Rig : LoopbackMixer {
    Rig() : LoopbackMixer(16) { ctx.Tables = BuildLookupTables(); }
};

void BM_DelayDragStep(benchmark::State& state)
{
    Rig rig;
    if (!rig.ok) {
        state.SkipWithError("simulator or link did not start");
        return;
    }
    effects::FrmEditEfx editor(rig.ctx.Efx);
    editor.Form_Load();
    QWidget* box = editor.ParField(effects::kParDelay)->textBox();
    double y = 100;
    SendMouse(box, QEvent::MouseButtonPress, y);
    rig.sim->ClearLog();
    int moves = 0;
    int frames = 0;
    for (auto _ : state) {
        // Up and down in turn, so every move is a step of 1 ms and sends one frame.
        y += (moves % 2 == 0) ? -10 : 10;
        SendMouse(box, QEvent::MouseMove, y);
        if (++moves % kLogClearEvery == 0) {
            frames += rig.sim->CountOf(qzsim::LogEntry::Kind::Frame);
            rig.sim->ClearLog();
        }
    }
    SendMouse(box, QEvent::MouseButtonRelease, y);
    frames += rig.sim->CountOf(qzsim::LogEntry::Kind::Frame);
    if (frames != moves)
        state.SkipWithError("a drag step did not send its frame");
}
BENCHMARK(BM_DelayDragStep)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The delay frame alone on the same link: out, answer back, acknowledgement.
void BM_DelayFrameRawRoundTrip(benchmark::State& state)
{
    Rig rig;
    if (!rig.ok) {
        state.SkipWithError("simulator or link did not start");
        return;
    }
    const std::vector<uint8_t> frame{0xF0, 0x16, rig.ctx.Link.ClientId, 39, 0, 100, 0, 0, 0, 0, 0, 0, 0xF7};
    int round = 0;
    for (auto _ : state) {
        if (!rig.BareExchange(frame)) {
            state.SkipWithError("exchange failed");
            return;
        }
        if (++round % kLogClearEvery == 0)
            rig.sim->ClearLog();
    }
}
BENCHMARK(BM_DelayFrameRawRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
