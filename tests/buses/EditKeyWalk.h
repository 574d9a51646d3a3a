#pragma once
// A walk over the EDIT keys of a family that presses every ordered pair of keys once.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace qz::test {

// A walk over n keys in which every ordered pair (i, j), i = j included, follows once: a closed
// path through every edge of the complete graph with loops, n * n + 1 keys long.
inline std::vector<size_t> EveryOrderedPair(size_t n)
{
    std::vector<size_t> nextTarget(n, 0);
    std::vector<size_t> open{0};
    std::vector<size_t> walk;
    while (!open.empty()) {
        const size_t key = open.back();
        if (nextTarget[key] < n) {
            open.push_back(nextTarget[key]++);
        } else {
            walk.push_back(key);
            open.pop_back();
        }
    }
    std::reverse(walk.begin(), walk.end());
    return walk;
}

} // namespace qz::test
