/*
 * Places axis labels without overlap: CentredLeft gives a label's left edge, and KeepApart picks
 * which boxes show.
 */
#include "screens/output_eq/RtaAxisLabels.h"

#include <algorithm>

namespace qz::output_eq {

namespace {

// Boxes closer than this touch: their edges could land on one pixel.
constexpr double kLeastGap = ui::kTwipsPerPixel;

bool Touch(const ui::TwipsRect& a, const ui::TwipsRect& b)
{
    return a.left < b.right() + kLeastGap && b.left < a.right() + kLeastGap && a.top < b.bottom() + kLeastGap &&
           b.top < a.bottom() + kLeastGap;
}

} // namespace

double CentredLeft(double x, double width, double low, double high)
{
    // The low bound is applied last, so it wins when the box exceeds its room.
    return std::max(std::min(x - width / 2.0, high - width), low);
}

std::vector<bool> KeepApart(std::span<const ui::TwipsRect> boxes)
{
    std::vector<bool> shown(boxes.size(), false);
    for (size_t i = 0; i < boxes.size(); ++i) {
        bool apart = true;
        // Only boxes already shown can block this one; a dropped label leaves its space free.
        for (size_t k = 0; k < i && apart; ++k)
            apart = !shown[k] || !Touch(boxes[i], boxes[k]);
        shown[i] = apart;
    }
    return shown;
}

} // namespace qz::output_eq
