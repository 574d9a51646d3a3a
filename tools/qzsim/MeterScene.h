#pragma once
// What the simulated mixer answers to the meter poll: a list of meter data blocks (the bytes
// between the 4-byte answer head and the closing F7) handed out in turn, one per poll.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qzsim {

class MeterScene {
public:
    explicit MeterScene(int family);

    // Data bytes of one meter answer: 286 (16-channel family) or 600 (28-channel family).
    static int DataLength(int family) { return family == 28 ? 600 : 286; }
    // Silence: every level 0, every gain reduction at 0 dB (120).
    static std::vector<uint8_t> Rest(int family);
    // A moving scene for the demo: levels sweep up and down, gates blink.
    static std::vector<std::vector<uint8_t>> Demo(int family);

    // Replaces the scene; each block is cut or zero-padded to DataLength. An empty list
    // restores the rest scene.
    void Set(std::vector<std::vector<uint8_t>> blocks);
    // The block for the next poll.
    const std::vector<uint8_t>& Next();

private:
    int family_;
    std::vector<std::vector<uint8_t>> blocks_;
    size_t next_ = 0;
};

}  // namespace qzsim
