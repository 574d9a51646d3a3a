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
    // The program connects the other mixer this often, so both families' screens take turns.
    int phaseSeconds = 15;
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
    "            [--receive-timeout-ms N] [--seed N] [--max-rss-growth PERCENT]\n";

}  // namespace qz::soak
