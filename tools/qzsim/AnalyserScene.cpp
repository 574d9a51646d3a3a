/*
 * Holds a list of analyser level sets and hands them out one per poll, going back to the first
 * after the last. Loading a list restarts the sequence, and while the analyser is off the position
 * stands still.
 */
#include "qzsim/AnalyserScene.h"

#include <algorithm>
#include <cmath>

namespace qzsim {

namespace {

constexpr int kZeroDbByte = 69;

}  // namespace

void AnalyserScene::Set(const std::vector<std::vector<uint8_t>>& scene)
{
    scene_.clear();
    for (const std::vector<uint8_t>& levels : scene) {
        Levels set{};
        std::copy_n(levels.begin(), std::min<size_t>(levels.size(), kBands), set.begin());
        scene_.push_back(set);
    }
    // Answer indexes the list and takes a remainder by its size, so it must hold at least one set.
    if (scene_.empty()) {
        scene_.push_back(Levels{});
    }
    next_ = 0;
}

std::vector<std::vector<uint8_t>> AnalyserScene::Demo()
{
    constexpr int kSteps = 40;
    std::vector<std::vector<uint8_t>> scene;
    for (int step = 0; step < kSteps; ++step) {
        const double phase = 2.0 * M_PI * step / kSteps;
        // The hump goes from band 0 at step 0 to band 30 at step 20 and back. Step 40 would equal
        // step 0, so the scene repeats without a jump.
        const double hump = (kBands - 1) * (0.5 - 0.5 * std::cos(phase));
        std::vector<uint8_t> levels(kBands);
        for (int band = 0; band < kBands; ++band) {
            const double distance = band - hump;
            // The terms keep the level between -35 and -2 dB, so the byte stays within 34 to 67.
            const double db = -18.0 - 0.5 * band + 14.0 * std::exp(-distance * distance / 10.0) +
                              2.0 * std::sin(3.0 * phase + band * 0.9);
            levels[static_cast<size_t>(band)] = static_cast<uint8_t>(std::lround(kZeroDbByte + db));
        }
        scene.push_back(std::move(levels));
    }
    return scene;
}

AnalyserScene::Levels AnalyserScene::Answer()
{
    if (!on_) {
        return Levels{};
    }
    const Levels& levels = scene_[next_];
    next_ = (next_ + 1) % scene_.size();
    return levels;
}

}  // namespace qzsim
