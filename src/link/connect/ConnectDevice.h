#pragma once
// Takes over the mixer of a setup-grid row: open its link, pass the firmware gate, identify it,
// check its unique id, offer the armed memory reset, let the user choose the direction, then
// read the whole mixer into the slot ("MIXER --> GUI") or write the slot's mix block into it
// ("GUI --> MIXER"), and bring up the family's screens. Only one connect runs at a time.

namespace qz {

struct ConnectContext;

inline constexpr int kConnectTimeoutMs = 2000;
inline constexpr int kCommandPortRequest = 1001;  // the link maps it to the configured port

// row: 1..11. Everything the caller needs afterwards stands in the slot's entry, the grid row,
// SelectedDevice and FirmwareOk.
void ConnectDevice(ConnectContext& ctx, int row);

}  // namespace qz
