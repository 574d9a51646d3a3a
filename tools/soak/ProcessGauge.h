#pragma once
// What the soak's own process uses: resident memory, and processor time turned into a share of
// one core per interval. The process holds the program and both simulated mixers.

#include <chrono>

namespace qz::soak {

// Resident set size in kB (VmRSS); 0 when it cannot be read.
long ResidentKb();

class CpuGauge {
public:
    CpuGauge();
    // Percent of one core used since the previous call (or since construction).
    double PercentSinceLast();
    double SecondsSinceLast() const;

private:
    double cpuSeconds_;
    std::chrono::steady_clock::time_point wall_;
};

}  // namespace qz::soak
