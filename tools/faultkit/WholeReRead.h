#pragma once
// Drives the re-read poll through the selected mixer's whole memory, one block per tick: the pass
// under way runs out, then a whole pass from block 0. The poll's block index is shared by both
// families, so after the other family's pass it can stand beyond this family's last block; the
// poll restarts from there as from the last block.

#include "link/LinkContext.h"
#include "link/SyncPoll.h"

namespace qz::faults {

inline int LastPollBlock(int family) { return family == 1 ? 13 : 7; }

// False when the poll stopped short of a whole pass (paused, or the slot off line).
inline bool RunWholeReRead(LinkContext& link, int family)
{
    link.ResyncRequested = true;
    const int last = LastPollBlock(family);
    bool restarted = false;
    for (int tick = 0; tick < 40; ++tick) {
        restarted = restarted || (link.ResyncRequested && link.Poll.SyncIndex >= last);
        TimerUdpSync(link);
        if (restarted && link.Poll.SyncIndex == last)
            return true;
    }
    return false;
}

// Drives the poll until no re-read is asked for and no pass is under way: whatever the program
// has asked for is finished. False when that took more than `passes` whole passes (the poll
// paused, the slot off line, or every pass asking for another).
inline bool FinishReRead(LinkContext& link, int family, int passes = 3)
{
    const int last = LastPollBlock(family);
    const auto idle = [&] { return !link.ResyncRequested && link.Poll.SyncIndex >= last; };
    for (int tick = 0; tick < (passes + 1) * (last + 1) && !idle(); ++tick)
        TimerUdpSync(link);
    return idle();
}

}  // namespace qz::faults
