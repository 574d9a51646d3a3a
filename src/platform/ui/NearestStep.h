#pragma once
// The search that snaps a typed value to a step of a field.

#include <functional>

namespace qz::ui {

// Steps first..last with ascending values. Walks up from the first step: an exact value gives
// its step; otherwise the nearer of the two steps around x, a value halfway between them giving
// the lower step; a value below the first step gives the first, one above every step the last.
int NearestStep(double x, int first, int last, const std::function<double(int)>& valueOfStep);

} // namespace qz::ui
