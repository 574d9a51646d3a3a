/*
 * Drives one fault round at a time: a random fault is set on a simulator for one of four polled
 * command codes, and the round is later closed and scored. StartRound empties the simulator's log
 * before arming, so that EndRound and HitsSoFar can take a logged frame of the armed code as proof
 * of a hit. Call EndRound before the next StartRound, because StartRound neither scores nor clears
 * the previous fault.
 */
#include "soak/FaultRounds.h"

#include "link/CommandFrame.h"
#include "link/UsbFrames.h"

#include <iterator>

namespace qz::soak {

namespace {

using faults::Column;

constexpr Column kRecoverable[] = {
    Column::NoAnswer,   Column::AllZeroAnswer,      Column::NoEndByte, Column::PartialAnswer,
    Column::LinkClosed, Column::AnswerAfterTimeout, Column::ForeignId, Column::AcceptedAfterAttempts,
};

struct PolledCode {
    int code;
    const char* name;
};

constexpr PolledCode kPolled[] = {
    {CmdMeterPoll, "meter poll"},
    {CmdMemRead, "re-read poll"},
    {CmdUsbStatus, "USB status poll"},
    {CmdRtaData, "analyser poll"},
};

template <typename T, std::size_t N>
const T& Pick(std::mt19937& random, const T (&items)[N])
{
    return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

}  // namespace

FaultRounds::FaultRounds(uint32_t seed, int receiveTimeoutMs) : random_(seed), receiveTimeoutMs_(receiveTimeoutMs) {}

void FaultRounds::EndRound(qzsim::Simulator& sim, faults::CountingRetryWindow& retryWindow, bool onLine,
                           bool flagsAtRest)
{
    if (!armed_)
        return;
    armed_ = false;
    FaultTally& tally = byFault_[name_];
    // A fault that met no exchange of its code stays counted as armed only, so survived can never
    // exceed hit.
    if (!sim.FramesWithCode(code_).empty()) {
        ++tally.hit;
        if (onLine && flagsAtRest)
            ++tally.survived;
    }
    sim.ClearFaults();
    sim.SetRefuseConnections(false);
    retryWindow.Reset();
}

void FaultRounds::StartRound(qzsim::Simulator& sim, faults::CountingRetryWindow& retryWindow)
{
    const Column column = Pick(random_, kRecoverable);
    const PolledCode& polled = Pick(random_, kPolled);
    qzsim::Fault fault = faults::FaultOf(column, 0, receiveTimeoutMs_);
    fault.times = 1;
    if (column == Column::AcceptedAfterAttempts) {
        // The hook holds a reference to the simulator, which must therefore still exist whenever
        // the hook runs.
        retryWindow.afterFailedOpen = [&sim](int failedOpens) {
            if (failedOpens == faults::kFailedOpensBeforeAccept)
                sim.SetRefuseConnections(false);
        };
    }
    // The log tells at the end of the round whether an exchange of the code met the fault; it is
    // emptied every round, so it never grows with the run.
    sim.ClearLog();
    sim.SetFault(polled.code, fault);
    armed_ = true;
    code_ = polled.code;
    name_ = std::string(faults::ColumnName(column)) + " / " + polled.name;
    ++byFault_[name_].armed;
}

int FaultRounds::HitsSoFar(const qzsim::Simulator& sim) const
{
    // The round under way reaches the tallies only in EndRound, which also drops armed_, so no hit
    // counts twice. With 4 recorded hits and a matching frame logged now, the result is 5.
    return Total().hit + (armed_ && !sim.FramesWithCode(code_).empty() ? 1 : 0);
}

FaultTally FaultRounds::Total() const
{
    FaultTally total;
    for (const auto& [name, tally] : byFault_) {
        total.armed += tally.armed;
        total.hit += tally.hit;
        total.survived += tally.survived;
    }
    return total;
}

}  // namespace qz::soak
