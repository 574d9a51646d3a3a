#pragma once
// The simulated mixer's real-time analyser: whether it runs, which source it analyses, and the
// 31 band levels it answers to the level poll (command 34) while it runs. Tests set the levels;
// byte 69 is 0 dB.

#include <array>
#include <cstdint>
#include <vector>

namespace qzsim {

class AnalyserScene {
public:
    static constexpr int kBands = 31;

    bool On() const { return on_; }
    int Source() const { return source_; }
    // From the set-up command 33: a2 switches, a3 is the source.
    void Setup(bool on, int source)
    {
        on_ = on;
        source_ = source;
    }

    // Cut or zero-padded to 31 bands.
    void SetLevels(const std::vector<uint8_t>& levels);
    // What the poll answers: the levels while the analyser runs, zeros while it is off.
    std::array<uint8_t, kBands> Answer() const;

private:
    bool on_ = false;
    int source_ = 0;
    std::array<uint8_t, kBands> levels_{};
};

}  // namespace qzsim
