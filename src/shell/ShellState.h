#pragma once
// State the main window sets at start-up and the screens share: the screen size, the splash's
// reset keys, the per-slot editor pages shown, and the window flags the meter poll and the
// shutdown read. (Start folder, title, strip view and selections live in the connect state.)

#include "state/MixerFamily.h"

#include <array>

namespace qz {

inline constexpr const char* kProgramTitle = "Mixer QZ Series v0.9.2";

struct ShellState {
    // Measured by the splash; the resize rule limits the main window on larger screens.
    int ScreenWidthPx = 0;
    int ScreenHeightPx = 0;

    // The two halves of the splash's memory-reset keys.
    bool ResetArmKey1 = false;
    bool ResetArmKey2 = false;

    // Per slot: which EDIT-panel pages are shown (the channel editor's flag is in the image).
    std::array<bool, kSlotCount> AuxShown{};
    std::array<bool, kSlotCount> MasterShown{};
    std::array<bool, kSlotCount> OutputShown{};
    std::array<bool, kSlotCount> EditEfxShown{};
    // The page the strip-order editor opens on: 1 the effect returns, any other value the inputs.
    int OrderEditorMode = 0;

    // The device list could not be read at start-up; the run ends without writing it.
    bool DeviceListUnreadable = false;

    bool UsbWindowOpen = false;
    bool RtaWindowOpen = false;
};

} // namespace qz
