/*
 * Measures this process on Linux: resident memory from /proc, and processor time as a share of
 * wall time between two readings.
 */
#include "soak/ProcessGauge.h"

#include <sys/resource.h>

#include <fstream>
#include <string>

namespace qz::soak {

namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Microseconds become a fraction: 2 s and 500000 µs give 2.5.
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
        // Skips the rest of the line, so the next read starts at a key.
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

CpuGauge::CpuGauge() : cpuSeconds_(CpuSeconds()), wall_(std::chrono::steady_clock::now()) {}

double CpuGauge::PercentSinceLast()
{
    const double cpu = CpuSeconds();
    const auto wall = std::chrono::steady_clock::now();
    const double elapsed = std::chrono::duration<double>(wall - wall_).count();
    // 0.3 processor seconds over 2 s give 15; several busy threads can pass 100.
    const double percent = elapsed > 0 ? 100.0 * (cpu - cpuSeconds_) / elapsed : 0.0;
    cpuSeconds_ = cpu;
    wall_ = wall;
    return percent;
}

double CpuGauge::SecondsSinceLast() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_).count();
}

}  // namespace qz::soak
