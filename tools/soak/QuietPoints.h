#pragma once
// The soak's quiet points. With the second client and the faults paused by the caller, every
// message the mixers forwarded to the program is handled and every re-read the program has asked
// for is finished; then the connected family's record must equal the mixer's memory byte for
// byte. A re-read since the last quiet point would have repaired a difference before it could be
// seen, so every block the re-read poll reads while every forwarded message has been handled is
// compared with the record too: a block that differs is a difference found, unless an edit of
// the second client was not forwarded to the program since (then the re-read is what brings it).
// Also counts the re-read poll's whole passes, and those that no fault came before, so the
// report can show how often the program re-reads, and whether it re-reads without a cause.

#include "soak/SoakMixers.h"

#include <functional>
#include <string>

namespace qz {
class AppContext;
}

namespace qz::soak {

class QuietPoints {
public:
    // Counts from now on the forwarded messages the program has handled and the poll's passes,
    // and compares the blocks the poll reads from `mixers`. `faultsHit` tells how many faults have
    // met their exchange so far.
    void Attach(AppContext& ctx, const SoakMixers& mixers, std::function<int()> faultsHit);
    // Before `sim`'s log is emptied: the messages it forwarded so far stay counted.
    void BeforeClearLog(const qzsim::Simulator& sim);
    // An edit reached the mixer but was forwarded to no link of the program: until the next
    // quiet point a re-read may bring what the program could not hear.
    void EditMissed() { missed_ = true; }

    struct Outcome {
        bool reached = false;   // every message handled and no re-read pending
        std::string problem;    // why it was not reached, or where the record differs
    };
    // Reaches a quiet point with `mixer` connected and compares its family's record.
    Outcome Check(AppContext& ctx, const SoakMixers& mixers, const SoakMixer& mixer);

    // Passes of the re-read poll begun since Attach (each read of its first block).
    int ReReads() const { return reReads_; }
    // Of those, the passes begun with no fault hit since the pass before.
    int ReReadsWithoutFault() const { return reReadsWithoutFault_; }

private:
    void CountPass();
    int Forwarded(const SoakMixers& mixers) const;
    bool HandleForwarded(const SoakMixers& mixers, int ms);

    const SoakMixers* mixers_ = nullptr;
    int handled_ = 0;
    int forwardedBefore_ = 0;
    int reReads_ = 0;
    int reReadsWithoutFault_ = 0;
    std::function<int()> faultsHit_;
    int faultsHitAtLastPass_ = 0;
    // The first difference a re-read block showed since the last quiet point.
    std::string repaired_;
    bool missed_ = false;
};

}  // namespace qz::soak
