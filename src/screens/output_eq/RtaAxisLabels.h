#pragma once
// Where the analyser window's axis labels stand and which of them show. A frequency label is as
// wide as its text, centred on its frequency and moved the least to stay inside its room; the
// labels are then taken in order of importance and one that would come closer to a label already
// taken than a pixel is left out, as plot libraries do, so no two labels ever touch.

#include "platform/ui/Twips.h"

#include <span>
#include <vector>

namespace qz::output_eq {

// The left edge of a box `width` wide centred on x, held inside low..high (from low when the box
// is wider than the room).
double CentredLeft(double x, double width, double low, double high);

// For boxes listed in order of importance: whether each one shows.
std::vector<bool> KeepApart(std::span<const ui::TwipsRect> boxes);

} // namespace qz::output_eq
