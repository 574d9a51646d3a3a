/*
 * Each tick either returns early or reads one window of the selected mixer's memory and hands it
 * to the handler of the selected family. SyncIndex in link.Poll carries a pass from tick to tick,
 * and ResyncRequested, raised when an answer bears a foreign client id, starts the next pass.
 */
#include "link/SyncPoll.h"

#include "link/DeviceSlots.h"
#include "link/LinkContext.h"
#include "link/MemoryTransfer.h"

#include <algorithm>
#include <vector>

namespace qz {

int TimerUdpSync(LinkContext& link)
{
    MemoryPoll& poll = link.Poll;
    if (link.SyncPaused || link.LinkBusy || !link.Image)
        return poll.IntervalMs;
    const int slot = SelectedDeviceOf(*link.Image);
    if (!IsValidSlot(slot) || !SlotConnected(*link.Image, slot))
        return poll.IntervalMs;

    const int family = SelectedFamilyOf(*link.Image) == 1 ? 1 : 0;
    const int last = family == 1 ? static_cast<int>(MemoryPoll::SyncStart28.size()) - 1
                                 : static_cast<int>(MemoryPoll::SyncStart16.size()) - 1;
    // A running pass goes on to its last window before a pending request is looked at, so a
    // request raised meanwhile restarts at window 0 only afterwards. With last at 3 and the index
    // at 1, the ticks read windows 2 and 3, then 0 if requested.
    if (poll.SyncIndex < last) {
        ++poll.SyncIndex;
    } else if (!link.ResyncRequested) {
        poll.IntervalMs = MemoryPoll::kPollIntervalMs;
        return poll.IntervalMs;
    } else {
        poll.SyncIndex = 0;
        link.ResyncRequested = false;
    }
    const auto index = static_cast<std::size_t>(std::clamp(poll.SyncIndex, 0, last));
    const int start = family == 1 ? MemoryPoll::SyncStart28[index] : MemoryPoll::SyncStart16[index];
    const int count = family == 1 ? MemoryPoll::SyncCount28[index] : MemoryPoll::SyncCount16[index];

    std::vector<uint8_t> message;
    if (ReadSyncWindow(link, slot, start, count, message)) {
        const BlockApply& apply = link.Handlers.ApplyBlock[static_cast<std::size_t>(family)];
        if (apply)
            apply(start, count, message);
    }
    poll.IntervalMs = MemoryPoll::kPollIntervalMs;
    return poll.IntervalMs;
}

}  // namespace qz
