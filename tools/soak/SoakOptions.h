#pragma once
// What a soak run is told on its command line.

#include <QStringList>

#include <cstdint>
#include <optional>

namespace qz::soak {

struct SoakOptions {
    int seconds = 60;
    // A fault from the matrix is armed this often.
    int faultEveryMs = 3000;
    // The second client makes one edit this often.
    int editEveryMs = 250;
    // The program connects the other mixer this often, so both families' screens take turns;
    // a quiet point comes before each switch.
    int phaseSeconds = 15;
    // A quiet point (edits and faults paused, the record compared with the mixer) this often.
    int quietEveryMs = 5000;
    // Short enough that a lost answer costs the show a second, not four.
    int receiveTimeoutMs = 1000;
    uint32_t seed = 1;
    // RSS growth from start to end that fails the run; negative = reported only (an ASan build's
    // quarantine grows the RSS by itself).
    double maxRssGrowthPercent = -1;
};

// Null (with the reason in `error`) for an unknown option or a value out of range.
std::optional<SoakOptions> ParseSoakOptions(const QStringList& arguments, QString& error);

inline constexpr const char* kSoakUsage =
    "usage: soak [--seconds N] [--fault-every-ms N] [--edit-every-ms N] [--phase-seconds N]\n"
    "            [--quiet-every-ms N] [--receive-timeout-ms N] [--seed N] [--max-rss-growth PERCENT]\n";

}  // namespace qz::soak
