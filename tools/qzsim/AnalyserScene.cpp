#include "qzsim/AnalyserScene.h"

#include <algorithm>

namespace qzsim {

void AnalyserScene::SetLevels(const std::vector<uint8_t>& levels)
{
    levels_.fill(0);
    std::copy_n(levels.begin(), std::min<size_t>(levels.size(), kBands), levels_.begin());
}

std::array<uint8_t, AnalyserScene::kBands> AnalyserScene::Answer() const
{
    return on_ ? levels_ : std::array<uint8_t, kBands>{};
}

}  // namespace qzsim
