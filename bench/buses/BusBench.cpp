// A press of the 28-channel BUS panel (input strips, effect returns and master strip refilled)
// against filling the input strips alone; and switching a 28-channel mute group of a hundred
// members against the mixer, against the bare round trips of the same frames.
#include "link/SendCommand.h"
#include "platform/net/LinkClient.h"
#include "platform/net/NetSettings.h"
#include "qzsim/Simulator.h"
#include "screens/buses/FrmBusButton.h"
#include "screens/buses/FrmBusEfx.h"
#include "screens/buses/FrmFaderSelect.h"
#include "screens/buses/GroupConsole.h"
#include "screens/strips/FrmInputMix28.h"
#include "shell/AppContext.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct Console28 {
    Console28()
    {
        ctx.Image.SelectedFamily = qz::MixerFamily::Family28;
        auto& record = ctx.Image.DeviceState28[0];
        record.EfxLinkMask = 0x05; // pairs FX1/FX5 and FX3/FX7 linked
        for (int ch = 0; ch < 30; ++ch)
            record.InFader[static_cast<size_t>(ch)] = static_cast<uint8_t>(5 * ch);
        for (int k = 0; k < 8; ++k)
            record.EfxRtn[static_cast<size_t>(k)] = static_cast<uint8_t>(10 * k);
        strips = std::make_unique<qz::strips::FrmInputMix28>(ctx.Strips);
        strips->Form_Load();
        ctx.Screens.FrmInputMix28 = strips.get();
        returns = std::make_unique<qz::buses::FrmBusEfx>(ctx.Buses, 1);
        returns->Form_Load();
        ctx.Screens.FrmBusEfx28 = returns.get();
        master = std::make_unique<qz::buses::FrmFaderSelect>(ctx.Buses, 1);
        master->Form_Load();
        ctx.Screens.FrmFaderSelect28 = master.get();
        panel = std::make_unique<qz::buses::FrmBusButton>(ctx.Buses, 1);
    }

    qz::AppContext ctx;
    std::unique_ptr<qz::strips::FrmInputMix28> strips;
    std::unique_ptr<qz::buses::FrmBusEfx> returns;
    std::unique_ptr<qz::buses::FrmFaderSelect> master;
    std::unique_ptr<qz::buses::FrmBusButton> panel;
};

// One press into the view and one back to MAIN.
void BM_BusPress28(benchmark::State& state)
{
    Console28 console;
    const int view = static_cast<int>(state.range(0));
    for (auto _ : state) {
        console.panel->LoadButtonBus(view);
        console.panel->LoadButtonBus(0);
    }
}
BENCHMARK(BM_BusPress28)->Arg(2)->Arg(8)->Arg(12)->Unit(benchmark::kMicrosecond);

// The input strips alone, filled for the same two views.
void BM_InitFrmInputMix28Alone(benchmark::State& state)
{
    Console28 console;
    const auto view = static_cast<int16_t>(state.range(0));
    for (auto _ : state) {
        console.ctx.Connect.SelectedBus[0] = view;
        console.strips->InitFrmInputMix();
        console.ctx.Connect.SelectedBus[0] = 0;
        console.strips->InitFrmInputMix();
    }
}
BENCHMARK(BM_InitFrmInputMix28Alone)->Arg(2)->Arg(8)->Arg(12)->Unit(benchmark::kMicrosecond);

// What a press adds to the strips' fill: the effect returns and the master strip, same views.
void BM_ReturnsAndMaster28(benchmark::State& state)
{
    Console28 console;
    const auto view = static_cast<int16_t>(state.range(0));
    for (auto _ : state) {
        for (int16_t shown : {view, int16_t{0}}) {
            console.ctx.Connect.SelectedBus[0] = shown;
            console.returns->InitFrmBusEfx();
            console.master->InitFrmFaderSelect();
        }
    }
}
BENCHMARK(BM_ReturnsAndMaster28)->Arg(2)->Arg(8)->Arg(12)->Unit(benchmark::kMicrosecond);

// A 28-channel mixer on loopback, its slot on line, every member of mute group 1 listed.
struct Mixer28 {
    Mixer28()
    {
        qzsim::SimConfig config;
        config.family = 28;
        config.modelCode = 16;
        config.host = QStringLiteral("127.0.0.2");
        sim = std::make_unique<qzsim::Simulator>(config);
        ok = sim->Start();
        qz::net::SetCommandPort(sim->Port());
        ctx.TcpLink = std::make_unique<qz::net::LinkClient>();
        ctx.Link.Link = ctx.TcpLink.get();
        ctx.TcpLink->InitSlots(12);
        ok = ok && ctx.TcpLink->OpenLink(0, "127.0.0.2", 1001, 2000) == 0;
        ctx.Image.SelectedFamily = qz::MixerFamily::Family28;
        ctx.Image.DeviceTable[0].Host = "127.0.0.2";
        ctx.Image.DeviceTable[0].Connected = -1;
        ctx.Link.IsAltKeyDown = [] { return false; };
        ok = ok && qz::SendCommand(ctx.Link, 0, qz::CmdIdentify, {0, 0, 0, 0, 0, 0, 0, 1}) == 0;
        auto& record = ctx.Image.DeviceState28[0];
        for (int j = 0; j < 4; ++j)
            record.InMuteGroupMask(0, j) = 0xFF;
        record.EfxRtnMuteGroupMask[0] = 0xFF;
        for (int a = 0; a < 6; ++a)
            record.EfxRtnAuxMuteGroupMask(a, 0) = 0xFF;
        record.AuxMasterMuteGroupMask[0] = 0x3F;
        record.EfxMasterMuteGroupMask[0] = 0xFF;
    }

    std::unique_ptr<qzsim::Simulator> sim;
    qz::AppContext ctx;
    bool ok = false;
};

// The group switched on and off again: two on-byte writes and two hundred member switches.
void BM_MuteGroup100(benchmark::State& state)
{
    Mixer28 mixer;
    if (!mixer.ok) {
        state.SkipWithError("simulator not reachable");
        return;
    }
    qz::buses::GroupConsole groups(mixer.ctx.Buses);
    for (auto _ : state) {
        groups.LabelMuteGrpChn_Click(0);
        groups.LabelMuteGrpChn_Click(0);
    }
    state.counters["exchanges"] = 202;
}
BENCHMARK(BM_MuteGroup100)->Unit(benchmark::kMillisecond);

// The same frames framed by hand: send, receive the 13-byte answer, acknowledge.
void BM_MuteGroup100RawRoundTrips(benchmark::State& state)
{
    Mixer28 mixer;
    if (!mixer.ok) {
        state.SkipWithError("simulator not reachable");
        return;
    }
    const uint8_t id = mixer.ctx.Link.ClientId;
    std::vector<std::vector<uint8_t>> frames;
    for (uint8_t on : {1, 0}) {
        frames.push_back({0xF0, 0x16, id, 17, 0x0B, 0x9B, 0, 1, on, 0xF7});
        const auto member = [&](uint8_t sub, uint8_t index, uint8_t bus) {
            frames.push_back({0xF0, 0x16, id, 2, sub, on, index, bus, 0, 0, 0, 0, 0xF7});
        };
        for (uint8_t ch = 0; ch < 30; ++ch)
            member(0, ch, 0);
        for (uint8_t fx = 0; fx < 8; ++fx)
            member(13, fx, 0);
        for (uint8_t a = 0; a < 6; ++a)
            for (uint8_t fx = 0; fx < 8; ++fx)
                member(14, fx, a);
        for (uint8_t a = 0; a < 6; ++a)
            member(23, a, 0);
        for (uint8_t fx = 0; fx < 8; ++fx)
            member(12, fx, 0);
    }
    qz::net::LinkClient& client = *mixer.ctx.TcpLink;
    for (auto _ : state) {
        for (const auto& frame : frames) {
            std::vector<uint8_t> answer(13);
            if (client.SendBytes(0, frame) != 0 || client.ReceiveBytes(0, answer, 4000) != 0 ||
                client.SendBytes(0, {0x00}) != 0) {
                state.SkipWithError("exchange failed");
                return;
            }
        }
    }
    state.counters["exchanges"] = static_cast<double>(frames.size());
}
BENCHMARK(BM_MuteGroup100RawRoundTrips)->Unit(benchmark::kMillisecond);

} // namespace
