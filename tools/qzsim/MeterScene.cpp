/*
 * Supplies the data bytes for successive meter polls from a list that starts again after its last
 * block. Set brings each block to the family's length and rewinds, and Next hands out one block
 * and moves on. The list is never empty, because the constructor already calls Set and Set
 * replaces an empty list with the rest block.
 */
#include "qzsim/MeterScene.h"

#include <algorithm>
#include <cmath>

namespace qzsim {
namespace {

constexpr uint8_t kNoReduction = 120;

// Data index ranges (answer byte - 4) per family.
struct Layout {
    int gainReductionFirst, gainReductionLast;  // inclusive
    int gateFirst, gateCount;
    int usedLength;                             // bytes that carry meters
};
Layout LayoutOf(int family)
{
    return family == 28 ? Layout{558, 597, 134, 4, 600} : Layout{248, 269, 70, 2, 272};
}

}  // namespace

MeterScene::MeterScene(int family) : family_(family) { Set({}); }

std::vector<uint8_t> MeterScene::Rest(int family)
{
    std::vector<uint8_t> block(static_cast<size_t>(DataLength(family)), 0);
    const Layout l = LayoutOf(family);
    std::fill(block.begin() + l.gainReductionFirst, block.begin() + l.gainReductionLast + 1,
              kNoReduction);
    return block;
}

std::vector<std::vector<uint8_t>> MeterScene::Demo(int family)
{
    constexpr int kSteps = 40;
    const Layout l = LayoutOf(family);
    std::vector<std::vector<uint8_t>> scene;
    for (int step = 0; step < kSteps; ++step) {
        std::vector<uint8_t> block = Rest(family);
        // The 40 steps make one full turn, so the sweep continues without a jump when the list
        // starts again.
        const double phase = 2.0 * M_PI * step / kSteps;
        for (int k = 0; k < l.usedLength; ++k) {
            if (k >= l.gateFirst && k < l.gateFirst + l.gateCount) {
                // Flips every ten steps: 0x55 for steps 0 to 9, 0xAA for 10 to 19, and so on.
                block[static_cast<size_t>(k)] = (step / 10) % 2 == 0 ? 0x55 : 0xAA;
            } else if (k >= l.gainReductionFirst && k <= l.gainReductionLast) {
                // Swings between 100 and 120, so it never exceeds the value for no reduction.
                block[static_cast<size_t>(k)] =
                    static_cast<uint8_t>(kNoReduction - 10 - 10 * std::sin(phase + k * 0.2));
            } else {
                // Swings between 25 and 115; the k term shifts neighbouring meters against each
                // other.
                block[static_cast<size_t>(k)] =
                    static_cast<uint8_t>(std::lround(70 + 45 * std::sin(phase + k * 0.35)));
            }
        }
        scene.push_back(std::move(block));
    }
    return scene;
}

void MeterScene::Set(std::vector<std::vector<uint8_t>> blocks)
{
    if (blocks.empty()) {
        blocks.push_back(Rest(family_));
    }
    for (auto& block : blocks) {
        block.resize(static_cast<size_t>(DataLength(family_)), 0);
    }
    blocks_ = std::move(blocks);
    next_ = 0;
}

// The reference points into the list and becomes invalid when Set replaces it.
const std::vector<uint8_t>& MeterScene::Next()
{
    const std::vector<uint8_t>& block = blocks_[next_];
    next_ = (next_ + 1) % blocks_.size();
    return block;
}

}  // namespace qzsim
