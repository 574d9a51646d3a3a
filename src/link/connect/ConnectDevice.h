#pragma once
// Takes over the mixer of a setup-grid row: open its link, pass the firmware gate, identify it,
// check its unique id, offer the armed memory reset, let the user choose the direction, then
// read the whole mixer into the slot ("MIXER --> GUI") or write the slot's mix block into it
// ("GUI --> MIXER"), and bring up the family's screens. Only one connect runs at a time.

#include "state/MixerFamily.h"

#include <string>

namespace qz {

struct ConnectContext;
struct DeviceEntry;
struct DeviceImage;
class ConnectScreens;

inline constexpr int kConnectTimeoutMs = 2000;
inline constexpr int kCommandPortRequest = 1001;  // the link maps it to the configured port

// row: 1..11. Everything the caller needs afterwards stands in the slot's entry, the grid row,
// SelectedDevice and FirmwareOk.
void ConnectDevice(ConnectContext& ctx, int row);

// The steps every connect shares once the mixer's memory has been read.
// Mask and gateway of the interface `mode` names ("LAN" or else the wireless one) and the device
// name without its padding blanks, from the slot's setup block into its entry.
void FillEntryTexts(DeviceEntry& entry, const DeviceImage& image, int slot, MixerFamily family,
                    const std::string& mode);
// The family's screens again, in their fixed order; the fader monitor only when asked for.
void InitScreens(ConnectScreens& screens, MixerFamily family, bool withMonitor);

}  // namespace qz
