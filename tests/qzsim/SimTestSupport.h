#pragma once
// A command link to an in-process simulator for the simulator tests: frames, one exchange with
// acknowledgement, and the whole-image read in 256-byte blocks. A wait for an answer ends when it
// comes, or when the mixer has withheld the answer to the frame just sent or sent all of it, never
// on the clock.

#include "platform/net/LinkClient.h"
#include "qzsim/Simulator.h"
#include "support/LoopbackSim.h"

#include <array>
#include <cstdint>
#include <vector>

namespace simtest {

inline qzsim::SimConfig Config(int family, const char* host = "127.0.0.2")
{
    return testsupport::SimAt(host, family);
}

class SimLink {
public:
    explicit SimLink(const qzsim::Simulator& sim)
    {
        link.InitSlots(12);
        opened = link.OpenLink(0, sim.Config().host, sim.Port(), 4000) == 0;
        // The frame withheld must be the last one sent: the link goes on after a withheld answer.
        link.SetAnswerWaitEnd([this, &sim](quint16 port, const qz::net::LinkTally& tally) {
            withheld = withheld || sim.WithheldRequest(port) == sent_;
            return withheld || sim.AnswerSentWhole(port, tally.sent, tally.received);
        });
    }

    // Sends one frame and reads an answer of `length` bytes; acknowledges it when it ends with
    // F7. `result` is what ReceiveBytes returned.
    std::vector<uint8_t> Exchange(const std::vector<uint8_t>& frame, int length)
    {
        std::vector<uint8_t> answer(static_cast<size_t>(length));
        result = link.SendBytes(0, frame);
        if (result != 0) {
            return answer;
        }
        ++sent_;
        withheld = false;
        result = link.ReceiveBytes(0, answer, testsupport::kAnswerWaitMs);
        if (result == 0 && answer.back() == 0xF7) {
            link.SendBytes(0, {0x00});
        }
        return answer;
    }

    std::vector<uint8_t> Command(uint8_t code, std::array<uint8_t, 8> args, int length = 13)
    {
        return Exchange(testsupport::Frame(id, code, args), length);
    }

    std::vector<uint8_t> Read(int address, int count)
    {
        const auto answer = Command(16, {uint8_t(address >> 8), uint8_t(address), uint8_t(count >> 8),
                                         uint8_t(count)},
                                    count + 5);
        return {answer.begin() + 4, answer.end() - 1};
    }

    qz::net::LinkClient link;
    bool opened = false;
    int result = 0;
    // The wait of the last exchange heard that the mixer withholds the answer.
    bool withheld = false;
    uint8_t id = 255;

private:
    int sent_ = 0;
};

}  // namespace simtest
