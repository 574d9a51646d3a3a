#pragma once
// What a soak run measured, how it is printed, and whether the run passed.

#include "soak/SoakOptions.h"
#include "soak/FaultRounds.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace qz::soak {

enum class LeakCheck { NotRun, None, Found };

struct SoakReport {
    bool started = false;
    std::string startFailure;
    long rssStartKb = 0;
    long rssEndKb = 0;
    std::vector<double> cpuPerMinute;  // percent of one core; the last entry may be a part minute
    std::vector<long> rssPerMinuteKb;  // at the end of each of those minutes
    std::vector<int> reReadsPerMinute;  // whole passes of the re-read poll begun in each minute
    std::vector<int> reReadsWithoutFaultPerMinute;  // of those, the passes no fault came before
    int edits = 0;
    int editFrames = 0;
    // Edit frames the mixer forwarded to no link of the program (it was off line).
    int missedFrames = 0;
    int connects = 0;
    int linksLost = 0;
    std::map<std::string, FaultTally> faults;
    FaultTally faultTotal;
    // Quiet points reached (the record compared), the ones not reached (why), and the first
    // difference found at one, which ended the run.
    int quietPoints = 0;
    std::vector<std::string> quietNotReached;
    std::string quietDifference;
    // Every sample taken between two exchanges that found a flag or guard raised.
    std::vector<std::string> stuckFlags;
    std::map<std::string, int> prompts;
    // Family (0, 1) -> where the records and the mixer's memory differ after the final re-read
    // (empty when they are equal).
    std::map<int, std::string> recordDifferences;
    std::map<int, bool> reReadDone;
    // Family -> the poll's state where a final re-read stopped short.
    std::map<int, std::string> reReadStop;
    LeakCheck leaks = LeakCheck::NotRun;

    // Growth is measured from the end of the first minute when the run had a second one: the
    // allocator and Qt's caches settle during the first minute of polls, edits and connects.
    long RssBaselineKb() const;
    double RssGrowthPercent() const;
    // The reasons the run failed; empty when it passed.
    std::vector<std::string> Failures(const SoakOptions& options) const;
    void Print(std::ostream& out, const SoakOptions& options) const;
};

}  // namespace qz::soak
