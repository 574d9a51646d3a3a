#pragma once
// The simulated mixer's real-time analyser: whether it runs, which source it analyses, and the
// 31 band levels it answers to the level poll (command 34) while it runs, one set of levels per
// poll in turn. Tests set the levels; the demo sets a moving spectrum. Byte 69 is 0 dB.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qzsim {

class AnalyserScene {
public:
    static constexpr int kBands = 31;
    using Levels = std::array<uint8_t, kBands>;

    bool On() const { return on_; }
    int Source() const { return source_; }
    // From the set-up command 33: a2 switches, a3 is the source.
    void Setup(bool on, int source)
    {
        on_ = on;
        source_ = source;
    }

    // Each set cut or zero-padded to 31 bands; an empty list answers silence (every byte 0).
    void Set(const std::vector<std::vector<uint8_t>>& scene);
    void SetLevels(const std::vector<uint8_t>& levels) { Set({levels}); }
    // A moving spectrum for the demo: a slope falling to the high bands with a hump that sweeps
    // up and down across them.
    static std::vector<std::vector<uint8_t>> Demo();

    // What the poll answers: the next set of levels while the analyser runs, zeros while it is
    // off.
    Levels Answer();

private:
    bool on_ = false;
    int source_ = 0;
    std::vector<Levels> scene_{Levels{}};
    size_t next_ = 0;
};

}  // namespace qzsim
