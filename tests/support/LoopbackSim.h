#pragma once
// What the loopback tests share about a simulated mixer: a command frame, the settings of a
// quiet simulator (no announcements of its own, any free port) on a given loopback address, and
// waits for its answers that hold on a loaded machine.

#include "platform/net/AnswerWait.h"
#include "qzsim/Simulator.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace testsupport {

// The time-out for an answer the mixer sends: no load of the machine makes one that late.
inline constexpr int kAnswerWaitMs = 30000;

// True when the simulated mixer says that nothing more of the answer awaited on the link comes:
// it withholds the answer, or has sent all of it and the link has every byte.
inline bool NothingMoreComes(const qzsim::Simulator& sim, quint16 port, const qz::net::LinkTally& tally)
{
    return sim.WithheldRequest(port) != 0 || sim.AnswerSentWhole(port, tally.sent, tally.received);
}

// Ends a link's wait for an answer when the simulated mixer withholds it, or when the program
// waits for more than the mixer sent, so a planted missing answer or a miscounted length ends
// the wait at once however long the time-out. For the program's links: after a failed wait the
// program sends nothing more on that link.
inline qz::net::AnswerWaitEnd EndsWhenWithheld(const qzsim::Simulator& sim)
{
    return [&sim](quint16 port, const qz::net::LinkTally& tally) { return NothingMoreComes(sim, port, tally); };
}
// The same for whichever mixer the pointer holds at the time.
inline qz::net::AnswerWaitEnd EndsWhenWithheld(const std::unique_ptr<qzsim::Simulator>& sim)
{
    return [&sim](quint16 port, const qz::net::LinkTally& tally) { return sim && NothingMoreComes(*sim, port, tally); };
}

inline std::vector<uint8_t> Frame(uint8_t id, uint8_t code, std::array<uint8_t, 8> args = {})
{
    std::vector<uint8_t> frame{0xF0, 0x16, id, code};
    frame.insert(frame.end(), args.begin(), args.end());
    frame.push_back(0xF7);
    return frame;
}

inline qzsim::SimConfig SimAt(const char* host, int family = 16)
{
    qzsim::SimConfig config;
    config.family = family;
    config.modelCode = family == 28 ? 16 : 0;
    config.host = QString::fromLatin1(host);
    config.port = 0;
    config.announceIntervalMs = 0;
    return config;
}

}  // namespace testsupport
