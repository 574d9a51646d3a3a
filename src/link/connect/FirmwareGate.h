#pragma once
// The check a freshly opened link passes before the program takes the mixer over: identify, read
// the firmware version from the setup block, end the exchange with a disconnect and compare the
// version with the family's minimum. A refused mixer loses its link and is not offered again.

#include <cstdint>

namespace qz {

struct ConnectContext;

enum class FirmwareVerdict {
    Accepted,
    Refused,  // too old: the link is closed and the mixer's key is in DisconnectedDevices
    Failed,   // the identify or the version read brought no answer; nothing was stored
};

// Precondition: the slot's link is open and its entry marked connected.
FirmwareVerdict CheckFirmware(ConnectContext& ctx, int slot);

// -1 when accepted, 0 when refused or when no version could be read.
int16_t CheckFirmwareVersion(ConnectContext& ctx, int slot);

// Tells the user the refused version, read into the slot's setup block of the selected family,
// and the family's minimum.
void TellFirmwareRefused(const ConnectContext& ctx, int slot);

}  // namespace qz
