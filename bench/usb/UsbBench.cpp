// The USB window's folder read of a 1000-entry folder and a status poll tick with nothing
// changed, each against the bare round trips of the same exchanges on the same link.
#include "link/CommandFrame.h"
#include "link/SendCommand.h"
#include "platform/net/LinkClient.h"
#include "platform/net/NetSettings.h"
#include "qzsim/Simulator.h"
#include "qzsim/UsbStick.h"
#include "shell/AppContext.h"
#include "usb/FrmUSB.h"
#include "usb/UsbGrid.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kEntries = 1000;

// Brings up a simulated mixer with a filled stick, an identified link and the USB window. Failures
// are gathered in ok instead of being thrown, so a benchmark must test it before its loop.
struct Bench {
    explicit Bench(int family)
    {
        qzsim::SimConfig config;
        config.family = family;
        config.modelCode = family == 28 ? 16 : 0;
        config.host = QStringLiteral("127.0.0.2");
        config.announceIntervalMs = 0;
        sim = std::make_unique<qzsim::Simulator>(config);
        ok = sim->Start();
        sim->WithUsbStick([](qzsim::UsbStick& stick) {
            stick.Clear();
            // Counting from 10000 keeps the number at five digits, Take 10000 to Take 10999, so
            // all names have the same length.
            for (int k = 0; k < kEntries; ++k)
                stick.AddFile("0:\\Take " + std::to_string(10000 + k) + ".wav", 5760000, 30, 0x586F, 0x73C4);
        });
        qz::net::SetCommandPort(sim->Port());
        ctx.TcpLink = std::make_unique<qz::net::LinkClient>();
        ctx.Link.Link = ctx.TcpLink.get();
        ctx.TcpLink->InitSlots(12);
        // The && chain skips the remaining link steps once one has failed, and keeps the earlier
        // failure in ok.
        ok = ok && ctx.TcpLink->OpenLink(0, "127.0.0.2", 1001, 2000) == 0;
        ctx.Image.SelectedFamily = family == 28 ? qz::MixerFamily::Family28 : qz::MixerFamily::Family16;
        ctx.Image.DeviceTable[0].Host = "127.0.0.2";
        ctx.Image.DeviceTable[0].Connected = -1;
        ok = ok && qz::SendCommand(ctx.Link, 0, qz::CmdIdentify, qz::kIdentifyArgs) == 0;
        window = std::make_unique<qz::usb::FrmUSB>(ctx.Usb);
        ctx.Screens.UsbWindow = window.get();
        ctx.ShowUsbWindow();
    }
    // Runs before the members are destroyed, so the context no longer points at the window when
    // the window goes.
    ~Bench() { ctx.Screens.UsbWindow = nullptr; }

    // One request, its whole answer (a first part and the rest its length byte asks for) and the
    // acknowledgement.
    bool RoundTrip(uint8_t code, uint8_t sub, std::size_t first, int restFrom)
    {
        const std::vector<uint8_t> frame{0xF0, 0x16, ctx.Link.ClientId, code, sub, 0, 0, 0, 0, 0, 0, 0, 0xF7};
        // The receive is sized by this vector, so first must be the exact length of the opening
        // part, and at least 7 when restFrom is not negative, because bytes 4 and 6 are read
        // below.
        std::vector<uint8_t> answer(first);
        if (ctx.TcpLink->SendBytes(0, frame) != 0 || ctx.TcpLink->ReceiveBytes(0, answer, 4000) != 0)
            return false;
        // A negative restFrom means the answer has a single part. Otherwise a 1 in byte 4
        // announces more: with byte 6 at 20 and restFrom 7, another 27 bytes are read, 40 in all
        // after a 13-byte first part.
        if (restFrom >= 0 && answer[4] == 1) {
            std::vector<uint8_t> rest(static_cast<std::size_t>(answer[6] + restFrom));
            if (ctx.TcpLink->ReceiveBytes(0, rest, 4000) != 0)
                return false;
        }
        // The acknowledgement goes out only after the whole answer is in. The early returns skip
        // it and leave the exchange unfinished, which is why callers stop at the first false.
        return ctx.TcpLink->SendBytes(0, {0x00}) == 0;
    }

    // Members are destroyed in reverse order: the window first, then the context with its link,
    // and the simulator last, so the link closes while its mixer still exists.
    std::unique_ptr<qzsim::Simulator> sim;
    qz::AppContext ctx;
    std::unique_ptr<qz::usb::FrmUSB> window;
    bool ok = false;
};

void FolderRead(benchmark::State& state, int family)
{
    Bench bench(family);
    if (!bench.ok) {
        state.SkipWithError("simulator not reachable");
        return;
    }
    for (auto _ : state)
        bench.window->ReadCurrentFolder();
    // The grid has one row beyond the entries. Checking it stops a cut-short listing from passing
    // as a fast one.
    if (bench.window->MSFlexGrid1()->rowCount() != kEntries + 1)
        state.SkipWithError("listing incomplete");
    // 1003 exchanges: the open, 1000 entries, the end of the list and the close.
    state.counters["exchanges"] = kEntries + 3;
}

// The same exchanges by hand: open (a short path), every entry and the end of the list, close.
void RawFolderRoundTrips(benchmark::State& state, int family)
{
    Bench bench(family);
    if (!bench.ok) {
        state.SkipWithError("simulator not reachable");
        return;
    }
    for (auto _ : state) {
        // The open is followed by 1001 list requests, k from 0 to 1000, the last one meeting the
        // end of the list. A failure clears done and ends the loop early.
        bool done = bench.RoundTrip(48, 0, 13, -1);
        for (int k = 0; done && k <= kEntries; ++k)
            done = bench.RoundTrip(48, 1, 13, 7);
        if (!done || !bench.RoundTrip(48, 224, 13, -1)) {
            state.SkipWithError("exchange failed");
            return;
        }
    }
    state.counters["exchanges"] = kEntries + 3;
}

void StatusPollTick(benchmark::State& state, int family)
{
    Bench bench(family);
    if (!bench.ok) {
        state.SkipWithError("simulator not reachable");
        return;
    }
    // Two ticks before the count is taken let the window settle, so first-time writes are not
    // mistaken for steady ones. The handler is called directly, without waiting for the timer.
    bench.window->TimerUSBStatus_Timer();
    bench.window->TimerUSBStatus_Timer();
    const long writes = bench.window->WidgetWrites();
    for (auto _ : state)
        bench.window->TimerUSBStatus_Timer();
    bench.window->TimerUSBStatus().stop();
    // A changed count means the loop did not measure an idle poll, so the result is rejected.
    if (bench.window->WidgetWrites() != writes)
        state.SkipWithError("a steady poll wrote widgets");
}

void RawStatusRoundTrip(benchmark::State& state, int family)
{
    Bench bench(family);
    if (!bench.ok) {
        state.SkipWithError("simulator not reachable");
        return;
    }
    // The answer's length depends on the family; asking for too few bytes would leave the rest to
    // be read as the next answer.
    const std::size_t length = family == 28 ? 36 : 32;
    for (auto _ : state)
        if (!bench.RoundTrip(50, 0, length, -1)) {
            state.SkipWithError("exchange failed");
            return;
        }
}

// Each program benchmark is registered just before its raw counterpart, which puts the two results
// side by side in the report.
BENCHMARK_CAPTURE(FolderRead, family16, 16)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RawFolderRoundTrips, family16, 16)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FolderRead, family28, 28)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RawFolderRoundTrips, family28, 28)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StatusPollTick, family16, 16)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RawStatusRoundTrip, family16, 16)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StatusPollTick, family28, 28)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RawStatusRoundTrip, family28, 28)->Unit(benchmark::kMicrosecond);

}  // namespace
