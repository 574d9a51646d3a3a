// A whole memory image read through the send routine, against the bare cost of the same number
// of request/answer/acknowledge round trips on the same link.
#include "link/LinkContext.h"
#include "link/MemoryTransfer.h"
#include "link/SendCommand.h"
#include "platform/net/LinkClient.h"
#include "platform/net/NetSettings.h"
#include "qzsim/Simulator.h"
#include "state/DeviceImage.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Both benchmarks build their own Bench, which starts a simulator, opens slot 0 to it and
// identifies, leaving the result in ok. ReadImage then goes through the library's image reader,
// while RawRoundTrips sends the block requests straight through the client. The difference between
// their times is what the send routine and the image reader add to the bare exchanges.
struct Bench {
    explicit Bench(int family)
    {
        qzsim::SimConfig config;
        config.family = family;
        config.modelCode = family == 28 ? 16 : 0;
        config.host = QStringLiteral("127.0.0.2");
        sim = std::make_unique<qzsim::Simulator>(config);
        ok = sim->Start();
        // Has to come before OpenLink, which is passed 1001 and not the port the simulator listens
        // on.
        qz::net::SetCommandPort(sim->Port());
        client.InitSlots(12);
        // The && chain skips the open, and later the identify, once an earlier step has failed.
        ok = ok && client.OpenLink(0, "127.0.0.2", 1001, 2000) == 0;
        image.SelectedFamily = family == 28 ? qz::MixerFamily::Family28 : qz::MixerFamily::Family16;
        image.DeviceTable[0].Host = "127.0.0.2";
        image.DeviceTable[0].Connected = -1;
        ok = ok && qz::SendCommand(link, 0, qz::CmdIdentify, {0, 0, 0, 0, 0, 0, 0, 1}) == 0;
    }

    std::unique_ptr<qzsim::Simulator> sim;
    qz::net::LinkClient client;
    qz::DeviceImage image;
    // Declared after client and image because it holds their addresses; it is ready before the
    // constructor body sends through it.
    qz::LinkContext link{&client, &image};
    bool ok = false;
};

void ReadImage(benchmark::State& state, int family)
{
    Bench bench(family);
    if (!bench.ok) {
        state.SkipWithError("simulator not reachable");
        return;
    }
    for (auto _ : state) {
        const bool read = family == 28 ? qz::ReadImage28(bench.link, 0) : qz::ReadImage16(bench.link, 0);
        if (!read) {
            state.SkipWithError("read failed");
            return;
        }
    }
    // A fixed figure, not a measured one; it matches the block count in RawRoundTrips.
    state.counters["exchanges"] = family == 28 ? 14 : 8;
}

// The same reads framed by hand: send, receive the whole answer, acknowledge.
void RawRoundTrips(benchmark::State& state, int family)
{
    Bench bench(family);
    if (!bench.ok) {
        state.SkipWithError("simulator not reachable");
        return;
    }
    const int blocks = family == 28 ? 14 : 8;
    const uint8_t id = bench.link.ClientId;
    for (auto _ : state) {
        for (int b = 0; b < blocks; ++b) {
            // Only family 28 gets to block 13, the short one: 13 * 256 + 32 = 3360 bytes in all,
            // against 8 * 256 = 2048 for family 16. Its address 3328 is sent high byte first as
            // 0x0D, 0x00.
            const int count = b == 13 ? 32 : 256;
            const int address = b * 256;
            const std::vector<uint8_t> frame{0xF0, 0x16, id, 16, uint8_t(address >> 8), uint8_t(address),
                                             uint8_t(count >> 8), uint8_t(count), 0, 0, 0, 0, 0xF7};
            // The answer carries 5 bytes besides the data, so 261 for a full block and 37 for the
            // last.
            std::vector<uint8_t> answer(static_cast<std::size_t>(count) + 5);
            if (bench.client.SendBytes(0, frame) != 0 || bench.client.ReceiveBytes(0, answer, 4000) != 0 ||
                bench.client.SendBytes(0, {0x00}) != 0) {
                state.SkipWithError("exchange failed");
                return;
            }
        }
    }
    state.counters["exchanges"] = blocks;
}

BENCHMARK_CAPTURE(ReadImage, family16, 16)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RawRoundTrips, family16, 16)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadImage, family28, 28)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RawRoundTrips, family28, 28)->Unit(benchmark::kMillisecond);

}  // namespace
