// One command round trip over loopback: frame out through LinkClient, the simulator's answer
// back, then the one-byte acknowledgement, as the send routine does it.
#include "platform/net/LinkClient.h"
#include "qzsim/Simulator.h"

#include <benchmark/benchmark.h>

namespace {

// Every benchmark here passes a fixed 13-byte frame and the length of its answer to RoundTrip,
// which sets up one Rig and repeats Exchange on the same open link. Starting the simulator and
// opening the link therefore stay outside the timed loop. The first failed exchange ends the run.
struct Rig {
    explicit Rig(int family)
    {
        qzsim::SimConfig config;
        config.family = family;
        config.modelCode = family == 28 ? 16 : 0;
        config.host = QStringLiteral("127.0.0.2");
        config.port = 0;
        config.announceIntervalMs = 0;
        sim = std::make_unique<qzsim::Simulator>(config);
        // Order matters: the port is read only after Start has succeeded.
        ok = sim->Start() && link.InitSlots(12) == 0 && link.OpenLink(0, config.host, sim->Port(), 2000) == 0;
    }

    bool Exchange(const std::vector<uint8_t>& frame, std::vector<uint8_t>& answer)
    {
        // The size of answer sets how many bytes are awaited, and it must not be empty because
        // back() is read. The acknowledgement goes out only if the last byte is 0xF7.
        return link.SendBytes(0, frame) == 0 && link.ReceiveBytes(0, answer, 4000) == 0 &&
               answer.back() == 0xF7 && link.SendBytes(0, {0x00}) == 0;
    }

    std::unique_ptr<qzsim::Simulator> sim;
    qz::net::LinkClient link;
    bool ok = false;
};

void RoundTrip(benchmark::State& state, int family, std::vector<uint8_t> frame, size_t answerLength)
{
    Rig rig(family);
    if (!rig.ok) {
        state.SkipWithError("simulator or link did not start");
        return;
    }
    std::vector<uint8_t> answer(answerLength);
    for (auto _ : state) {
        if (!rig.Exchange(frame, answer)) {
            state.SkipWithError("exchange failed");
            return;
        }
        benchmark::DoNotOptimize(answer.data());
    }
    // Counts both directions plus the acknowledgement byte, so a fader command is 13 + 13 + 1 = 27
    // bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(frame.size() + answerLength + 1));
}

void BM_FaderCommand(benchmark::State& state)
{
    RoundTrip(state, 16, {0xF0, 0x16, 1, 1, 1, 100, 3, 0, 0, 0, 0, 0, 0xF7}, 13);
}
// Wall time is used because the thread spends part of each exchange waiting on the socket, which
// CPU time leaves out.
BENCHMARK(BM_FaderCommand)->UseRealTime();

void BM_MeterPoll(benchmark::State& state)
{
    const int family = static_cast<int>(state.range(0));
    RoundTrip(state, family, {0xF0, 0x16, 1, 26, 0, 0, 0, 0, 0, 0, 0, 0, 0xF7}, family == 28 ? 605 : 291);
}
BENCHMARK(BM_MeterPoll)->Arg(16)->Arg(28)->UseRealTime();

void BM_MemoryBlockRead(benchmark::State& state)
{
    // Asks for 0x0100 bytes at address 0x0100; 256 data bytes and 5 more make the 261.
    RoundTrip(state, 28, {0xF0, 0x16, 1, 16, 0x01, 0x00, 0x01, 0x00, 0, 0, 0, 0, 0xF7}, 261);
}
BENCHMARK(BM_MemoryBlockRead)->UseRealTime();

}  // namespace
