// The channel editor: the walk over the 28-channel family's 30 channels (no equaliser page yet,
// strips painted), and one gain drag step against the simulated mixer next to the same frame
// exchanged bare on the socket and through the send routine alone.
#include "../support/BenchMouse.h"
#include "../support/LoopbackMixer.h"
#include "platform/ui/ValueField.h"
#include "screens/channel/FrmInputPar.h"
#include "screens/strips/FrmInputMix28.h"
#include "shell/AppContext.h"

#include <QLineEdit>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Editor28 {
    Editor28()
    {
        ctx.Image.SelectedFamily = qz::MixerFamily::Family28;
        auto& record = ctx.Image.DeviceState28[0];
        record.InLinkMask = {0x12, 0x34};
        for (int ch = 0; ch < 30; ++ch) {
            record.InGainSens[static_cast<size_t>(ch)] = static_cast<uint8_t>(2 * ch);
            record.InDlyMsLo[static_cast<size_t>(ch)] = static_cast<uint8_t>(ch % 16);
            record.InNGThr[static_cast<size_t>(ch)] = static_cast<uint8_t>(ch % 2 == 0 ? 3 : 0x83);
        }
        strips = std::make_unique<qz::strips::FrmInputMix28>(ctx.Strips);
        strips->Form_Load();
        ctx.Screens.FrmInputMix28 = strips.get();
        editor = std::make_unique<qz::channel::FrmInputPar>(ctx.Channel, 1);
    }
    ~Editor28() { ctx.Screens = {}; }

    qz::AppContext ctx;
    std::unique_ptr<qz::strips::FrmInputMix28> strips;
    std::unique_ptr<qz::channel::FrmInputPar> editor;
};

void BM_ChannelWalk28(benchmark::State& state)
{
    Editor28 rig;
    for (auto _ : state)
        rig.editor->InitInputParPageInputMix();
}
BENCHMARK(BM_ChannelWalk28)->Unit(benchmark::kMicrosecond);

// The 16-channel mixer on loopback, its editor showing channel 4 (line scale).
struct LiveEditor : LoopbackMixer {
    LiveEditor() : LoopbackMixer(16)
    {
        if (!ok)
            return;
        ctx.Image.DeviceState16[0].InGainSens[4] = 36;
        editor = std::make_unique<qz::channel::FrmInputPar>(ctx.Channel, 0);
        ctx.Connect.SelectedInput[0] = 4;
        ctx.Image.InputParShown[0] = true;
        editor->InitFrmInputPar();
        box = editor->findChild<qz::ui::ValueField*>(QStringLiteral("TextInGainSens"))->textBox();
    }
    void Mouse(QEvent::Type type, double y) { SendMouse(box, type, y); }

    std::unique_ptr<qz::channel::FrmInputPar> editor;
    QLineEdit* box = nullptr;
};

// One move of a drag on the gain box: one code up or down, stored, shown and sent.
void BM_GainDragStep(benchmark::State& state)
{
    LiveEditor rig;
    if (!rig.ok) {
        state.SkipWithError("simulator or link did not start");
        return;
    }
    rig.Mouse(QEvent::MouseButtonPress, 10);
    double y = 10;
    for (auto _ : state) {
        y = y == 10 ? 5 : 10;
        rig.Mouse(QEvent::MouseMove, y);
    }
    rig.Mouse(QEvent::MouseButtonRelease, y);
}
BENCHMARK(BM_GainDragStep)->UseRealTime();

// The same gain frame exchanged on the same link without the editor: out, answer, acknowledgement.
void BM_GainFrameBareExchange(benchmark::State& state)
{
    LiveEditor rig;
    if (!rig.ok) {
        state.SkipWithError("simulator or link did not start");
        return;
    }
    const std::vector<uint8_t> frame{0xF0, 0x16, 1, 1, 0, 36, 4, 0, 0, 0, 0, 0, 0xF7};
    for (auto _ : state) {
        if (!rig.BareExchange(frame)) {
            state.SkipWithError("exchange failed");
            return;
        }
        benchmark::DoNotOptimize(rig.answer.data());
    }
}
BENCHMARK(BM_GainFrameBareExchange)->UseRealTime();

// The same frame through the send routine alone: the exchange every editor edit ends in.
void BM_GainFrameSendRoutine(benchmark::State& state)
{
    LiveEditor rig;
    if (!rig.ok) {
        state.SkipWithError("simulator or link did not start");
        return;
    }
    for (auto _ : state) {
        if (qz::ExchangeCommand(rig.ctx.Link, 0, 1, {0, 36, 4, 0, 0, 0, 0, 0}) != qz::SendResult::Done) {
            state.SkipWithError("exchange failed");
            return;
        }
    }
}
BENCHMARK(BM_GainFrameSendRoutine)->UseRealTime();

} // namespace
