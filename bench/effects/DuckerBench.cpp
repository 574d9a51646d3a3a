// The ducker editor of the 28-channel family: its whole fill (against the 100-ms meter period),
// with the widget properties a fill of an unchanged record still writes, and one attenuation
// drag step against the simulated mixer next to a bare round trip of the same frame.
#include "link/SendCommand.h"
#include "platform/net/LinkClient.h"
#include "platform/net/NetSettings.h"
#include "platform/ui/ValueField.h"
#include "qzsim/Simulator.h"
#include "screens/effects/FrmDucker.h"
#include "shell/AppContext.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Ducker28 {
    Ducker28()
    {
        ctx.Tables = qz::BuildLookupTables();
        ctx.Image.SelectedFamily = qz::MixerFamily::Family28;
        Mark(0x15);
        screen = std::make_unique<qz::effects::FrmDucker>(ctx.DuckerFbk, 1);
        screen->Form_Load();
    }

    // The ducker on, a few priorities, every attenuation different.
    void Mark(uint8_t priorities)
    {
        auto& record = ctx.Image.DeviceState28[0];
        record.DuckerOn = 1;
        record.DuckerPriorityMask = {0, priorities, 0, priorities};
        record.DuckerThr = 20;
        record.DuckerHold = 30;
        for (int ch = 0; ch < 30; ++ch)
            record.DuckerAtt[static_cast<size_t>(ch)] = static_cast<uint8_t>(2 * ch + priorities % 7);
    }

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
        ducker.Mark(priorities);
        state.ResumeTiming();
        ducker.screen->InitFrmDucker();
    }
}
BENCHMARK(BM_InitFrmDucker28_Changed)->Unit(benchmark::kMicrosecond);

// The editor on a link to a simulated 28-channel mixer.
struct DuckerOnMixer : Ducker28 {
    DuckerOnMixer()
    {
        qzsim::SimConfig config;
        config.family = 28;
        config.modelCode = 16;
        config.host = QStringLiteral("127.0.0.2");
        config.announceIntervalMs = 0;
        sim = std::make_unique<qzsim::Simulator>(config);
        if (!sim->Start())
            return;
        qz::net::SetCommandPort(sim->Port());
        ctx.TcpLink = std::make_unique<qz::net::LinkClient>();
        ctx.Link.Link = ctx.TcpLink.get();
        ctx.Image.DeviceTable[0].Host = "127.0.0.2";
        ctx.Image.DeviceTable[0].Connected = -1;
        ctx.Link.IsAltKeyDown = [] { return false; };
        ok = ctx.TcpLink->InitSlots(12) == 0 && ctx.TcpLink->OpenLink(0, "127.0.0.2", 1001, 2000) == 0 &&
             qz::ExchangeCommand(ctx.Link, 0, 0, qz::kIdentifyArgs) == qz::SendResult::Done;
    }

    std::unique_ptr<qzsim::Simulator> sim;
    bool ok = false;
};

// One step of a drag on channel 2's attenuation field: stored, sent and repainted.
void BM_DuckerAttDragStep(benchmark::State& state)
{
    DuckerOnMixer rig;
    if (!rig.ok) {
        state.SkipWithError("simulator or link did not start");
        return;
    }
    qz::ui::ValueField* att = rig.screen->TextDuckerAtt(2);
    bool up = true;
    for (auto _ : state) {
        if (up)
            att->stepUp();
        else
            att->stepDown();
        up = !up;
    }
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
    std::vector<uint8_t> answer(13);
    for (auto _ : state) {
        if (rig.ctx.TcpLink->SendBytes(0, frame) != 0 || rig.ctx.TcpLink->ReceiveBytes(0, answer, 4000) != 0 ||
            rig.ctx.TcpLink->SendBytes(0, {0x00}) != 0) {
            state.SkipWithError("exchange failed");
            return;
        }
    }
}
BENCHMARK(BM_DuckerFrameRawRoundTrip)->UseRealTime();

} // namespace
