/*
 * Judges and prints the figures collected during a soak run. Failures turns them into a list of
 * reasons, and Print writes the details followed by that same list, so the printed verdict and the
 * reasons cannot disagree. Both treat a run that never started separately, since its other figures
 * mean nothing. Memory growth is taken from a baseline that depends on how many minute samples
 * exist.
 */
#include "soak/SoakReport.h"

#include <iomanip>

namespace qz::soak {

namespace {

const char* FamilyName(int family) { return family == 1 ? "28-channel" : "16-channel"; }

double Mb(long kb) { return static_cast<double>(kb) / 1024.0; }

}  // namespace

long SoakReport::RssBaselineKb() const
{
    // A single sample may be the end of the run itself, so the first minute serves as baseline
    // only when a second entry follows it.
    return rssPerMinuteKb.size() >= 2 ? rssPerMinuteKb.front() : rssStartKb;
}

double SoakReport::RssGrowthPercent() const
{
    const long baseline = RssBaselineKb();
    // A baseline of 200000 kB and an end of 210000 kB give 5.0; an unreadable baseline of 0 gives
    // 0 rather than a division by zero.
    return baseline > 0 ? 100.0 * static_cast<double>(rssEndKb - baseline) / static_cast<double>(baseline) : 0.0;
}

std::vector<std::string> SoakReport::Failures(const SoakOptions& options) const
{
    std::vector<std::string> failures;
    if (!started)
        return {"start-up failed: " + startFailure};
    // A run that made no edits, met no fault or reached no quiet point has tested nothing, so each
    // of these counts as a failure of its own.
    if (edits == 0)
        failures.push_back("no edit was made");
    if (faultTotal.hit == 0)
        failures.push_back("no fault met an exchange");
    // With 12 faults hit and 11 survived, this reports 1 fault not survived; faults that were
    // armed but never hit do not matter here.
    if (faultTotal.survived != faultTotal.hit)
        failures.push_back(std::to_string(faultTotal.hit - faultTotal.survived) + " faults not survived");
    if (linksLost > 0)
        failures.push_back(std::to_string(linksLost) + " links lost");
    if (!quietDifference.empty())
        failures.push_back("records differ from the mixer at a quiet point");
    if (!quietNotReached.empty())
        failures.push_back(std::to_string(quietNotReached.size()) + " quiet points not reached");
    if (quietPoints == 0)
        failures.push_back("no quiet point was reached");
    if (!stuckFlags.empty())
        failures.push_back(std::to_string(stuckFlags.size()) + " samples with a stuck flag");
    // Each family adds at most one reason, and an unfinished re-read outranks a difference,
    // because a comparison after it proves little. The lookup with at() throws when a family has
    // differences but no re-read entry, so both maps must be filled together.
    for (const auto& [family, differences] : recordDifferences)
        if (!reReadDone.at(family))
            failures.push_back(std::string(FamilyName(family)) + " final re-read did not complete");
        else if (!differences.empty())
            failures.push_back(std::string(FamilyName(family)) + " records differ from the mixer");
    if (leaks == LeakCheck::Found)
        failures.push_back("LeakSanitizer found leaks");
    // A negative limit switches the check off, and growth exactly at the limit still passes.
    if (options.maxRssGrowthPercent >= 0 && RssGrowthPercent() > options.maxRssGrowthPercent)
        failures.push_back("RSS grew more than allowed");
    return failures;
}

void SoakReport::Print(std::ostream& out, const SoakOptions& options) const
{
    // These settings stay on the caller's stream after Print returns; they give the megabyte and
    // percent figures one decimal.
    out << std::fixed << std::setprecision(1);
    out << "soak: " << options.seconds << " s, seed " << options.seed << ", a fault every " << options.faultEveryMs
        << " ms, an edit every " << options.editEveryMs << " ms, mixers switched every " << options.phaseSeconds
        << " s\n";
    if (!started) {
        out << "start-up failed: " << startFailure << "\nresult: FAIL\n";
        return;
    }
    out << "RSS start " << Mb(rssStartKb) << " MB";
    // The baseline is shown only when its value differs from the start figure, and the wording
    // after the growth follows the same test.
    if (RssBaselineKb() != rssStartKb)
        out << ", after the first minute " << Mb(RssBaselineKb()) << " MB";
    out << ", end " << Mb(rssEndKb) << " MB, growth " << RssGrowthPercent() << " % since "
        << (RssBaselineKb() != rssStartKb ? "the first minute" : "the start") << "\n";
    // The loop runs over the CPU samples but indexes three other vectors as well, so all four must
    // get one entry per sample.
    for (std::size_t i = 0; i < cpuPerMinute.size(); ++i)
        out << "minute " << i + 1 << ": CPU " << cpuPerMinute[i] << " % of one core, RSS " << Mb(rssPerMinuteKb[i])
            << " MB, re-reads " << reReadsPerMinute[i] << " (" << reReadsWithoutFaultPerMinute[i]
            << " with no fault before)\n";
    out << "edits " << edits << " (" << editFrames << " frames, " << missedFrames
        << " not forwarded to the program), connects " << connects << ", links lost " << linksLost << "\n";
    out << "faults armed " << faultTotal.armed << ", hit " << faultTotal.hit << ", survived " << faultTotal.survived
        << "\n";
    for (const auto& [name, tally] : faults)
        out << "  " << name << ": armed " << tally.armed << ", hit " << tally.hit << ", survived " << tally.survived
            << "\n";
    for (const auto& [text, count] : prompts)
        out << "message " << count << " x: " << text << "\n";
    out << "quiet points: " << quietPoints << " compared, " << quietNotReached.size() << " not reached\n";
    // At most ten reasons are listed; the line above gives the full number. The stuck flags below
    // are cut off in the same way.
    for (std::size_t i = 0; i < quietNotReached.size() && i < 10; ++i)
        out << "  not reached, " << quietNotReached[i] << "\n";
    if (!quietDifference.empty())
        out << "records differ at a quiet point, " << quietDifference << "\n";
    out << "stuck flags: " << (stuckFlags.empty() ? "none" : std::to_string(stuckFlags.size()) + " samples") << "\n";
    for (std::size_t i = 0; i < stuckFlags.size() && i < 10; ++i)
        out << "  " << stuckFlags[i] << "\n";
    for (const auto& [family, differences] : recordDifferences) {
        out << "records " << FamilyName(family) << ": ";
        // The stop reason is looked up only for an unfinished re-read, so reReadStop needs an
        // entry for just those families.
        if (!reReadDone.at(family))
            out << "the final re-read did not complete (" << reReadStop.at(family) << ")\n";
        else if (differences.empty())
            out << "equal to the mixer's memory\n";
        else
            out << differences << "\n";
    }
    out << "leaks: "
        << (leaks == LeakCheck::NotRun ? "not checked (no AddressSanitizer)"
                                       : leaks == LeakCheck::None ? "none (LeakSanitizer)" : "FOUND (LeakSanitizer)")
        << "\n";
    // The verdict comes from the same rules a caller gets from Failures, so a new rule added there
    // shows up here too.
    const auto failures = Failures(options);
    for (const std::string& failure : failures)
        out << "failure: " << failure << "\n";
    out << "result: " << (failures.empty() ? "PASS" : "FAIL") << "\n";
}

}  // namespace qz::soak
