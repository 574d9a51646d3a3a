/*
 * Snaps a number to a step by a linear walk that stops at the first value not below it.
 */
#include "platform/ui/NearestStep.h"

namespace qz::ui {

int NearestStep(double x, int first, int last, const std::function<double(int)>& valueOfStep)
{
    int previous = first;
    for (int step = first; step <= last; ++step) {
        const double value = valueOfStep(step);
        if (value < x) {
            previous = step;
            continue;
        }
        if (value == x)
            return step;
        // When the first step already exceeds x, previous is still that step, so both branches
        // give it.
        return (x - valueOfStep(previous) > value - x) ? step : previous;
    }
    return last;
}

} // namespace qz::ui
