#pragma once
// One fault from the matrix every round, armed on the selected mixer for one of the exchanges
// that run by themselves (meter poll, re-read poll, USB status poll, analyser poll). Only faults
// the program must get over without losing the link: a reconnection that is refused stays out,
// and a missing end byte hits one answer only (on every answer it gives a memory read up).

#include "faultkit/CountingRetryWindow.h"
#include "faultkit/FaultColumns.h"
#include "qzsim/Simulator.h"

#include <map>
#include <random>
#include <string>

namespace qz::soak {

struct FaultTally {
    int armed = 0;
    int hit = 0;        // the mixer met an exchange of the fault's code while it was armed
    int survived = 0;   // hit, and the mixer still on line with every flag at rest afterwards
};

class FaultRounds {
public:
    FaultRounds(uint32_t seed, int receiveTimeoutMs);

    // Ends the round under way on `sim` (nothing when none is): whether its fault hit, and
    // whether the program came through it (`onLine`, `flagsAtRest`).
    void EndRound(qzsim::Simulator& sim, faults::CountingRetryWindow& retryWindow, bool onLine, bool flagsAtRest);
    // Arms the next fault on `sim`; a reconnection accepted after failed attempts is let in by
    // the program's reconnect window.
    void StartRound(qzsim::Simulator& sim, faults::CountingRetryWindow& retryWindow);

    // Faults that met their exchange so far, the round under way on `sim` included.
    int HitsSoFar(const qzsim::Simulator& sim) const;

    const std::map<std::string, FaultTally>& ByFault() const { return byFault_; }
    FaultTally Total() const;

private:
    std::mt19937 random_;
    int receiveTimeoutMs_;
    bool armed_ = false;
    int code_ = 0;
    std::string name_;
    std::map<std::string, FaultTally> byFault_;
};

}  // namespace qz::soak
