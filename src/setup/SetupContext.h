#pragma once
// What the setup window, the name editors, the preset dialog and the preset buttons share: the
// connect state (grid, link, device image, screens), the windows they reach elsewhere, and the
// few flags of their own. The application context owns one.

#include "state/MixerFamily.h"
#include "state/SetupRecord.h"

#include <array>
#include <cstdint>

namespace qz {

struct ConnectContext;
class NameEditor;

// Windows owned by other parts of the program that the setup window opens or asks about. The
// application context implements it; a window that does not exist yet is a no-op.
class SetupHost {
public:
    virtual ~SetupHost() = default;

    virtual bool RtaWindowOpen() { return false; }
    virtual bool UsbWindowOpen() { return false; }
    virtual void CloseUsbWindow() {}

    // Modal manual entry; writes the grid row and the entry of GridSlot on OK.
    virtual void ShowFrmAddDevice() {}
    // Modal network search; fills SearchResults and raises SearchFound.
    virtual void ShowFrmIPSearch() {}
    // Modal firmware-update dialog.
    virtual void ShowFirmwareUpdate() {}
};

struct SetupContext {
    SetupContext(ConnectContext& connect, SetupHost& host) : Connect(connect), Host(host) {}

    ConnectContext& Connect;
    SetupHost& Host;

    // Raised while the name editor is open: the input-name refresh then rewrites its boxes
    // through LabelsWindow (ReloadInputBoxes).
    bool LabelsWindowOpen = false;
    NameEditor* LabelsWindow = nullptr;
    // 1 opens the preset dialog to recall, 0 to store.
    int16_t PresetRecallMode = 0;
    // Working copies of the setup records that the network pages edit, one per slot; a page's
    // range reaches the setup record only when Apply has written it to the mixer.
    std::array<SetupRecord16, kSlotCount> SetupEdit16{};
    std::array<SetupRecord28, kSlotCount> SetupEdit28{};
};

}  // namespace qz
