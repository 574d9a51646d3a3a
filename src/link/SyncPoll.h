#pragma once
// The memory re-read poll: idle until an answer carried another client's id, then one block of
// the selected mixer's memory per tick, each handed to the family's block-apply entry.

namespace qz {

struct LinkContext;

// One tick of the poll timer. Returns the interval the timer is to run at next
// (also kept in link.Poll.IntervalMs).
int TimerUdpSync(LinkContext& link);

}  // namespace qz
