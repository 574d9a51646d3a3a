/*
 * Builds the tip from one 61-entry table read from both ends: the right side takes entry pan, the
 * left side entry 60 - pan.
 */
#include "screens/strips/PanToolTip.h"

#include <algorithm>

namespace qz::strips {

std::string PanToolTip(const std::array<std::string, 61>& panText, int pan)
{
    constexpr int kFullRight = 60;
    // Clamped so that both indexes stay inside the table.
    const int v = std::clamp(pan, 0, kFullRight);
    const auto entry = [&](int i) { return panText[static_cast<size_t>(i)]; };
    std::string tip = "Panorama: L=";
    if (v == 0)
        tip += entry(kFullRight) + "dB R=" + entry(0);
    else if (v == kFullRight)
        tip += entry(0) + " R=" + entry(kFullRight) + "dB";
    else
        tip += entry(kFullRight - v) + "dB R=" + entry(v) + "dB";
    return tip;
}

} // namespace qz::strips
