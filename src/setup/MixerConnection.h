#pragma once
// Connects the program to the mixer of a setup-grid row, or disconnects it when its link is
// open. Connecting closes every other open link, passes the firmware gate, identifies the mixer,
// checks its unique id, offers the armed memory reset, lets the user choose the direction, reads
// the mixer (and in the other direction writes the slot's mix block into it), refreshes the
// row and brings up the family's screens. The row shows "On-line" only once all of that worked.

namespace qz {

struct ConnectContext;
struct SetupContext;

// row 1..11; an empty row (InUse 0) does nothing.
void LoadMixerRow(SetupContext& ctx, int row);

// Frees a slot's mixer: command 15, the slot off line and its row "Off-line", the link closed,
// and the row's key ("Unique iD", "MODE") recorded, so the mixer is not offered again.
void DisconnectSlot(ConnectContext& ctx, int slot);

}  // namespace qz
