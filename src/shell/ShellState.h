#pragma once
// State the main window sets at start-up and the screens share: the start folder, the splash
// keys, the per-slot strip view and editor-page selections, and the window flags the meter poll
// and the shutdown read.

#include "state/MixerFamily.h"

#include <array>
#include <filesystem>
#include <string>

namespace qz {

inline constexpr const char* kProgramTitle = "Mixer QZ Series v0.9.2";

struct ShellState {
    // The process's current folder when the main window loaded; every configuration file
    // lives there.
    std::filesystem::path StartFolder;
    std::string ProgramTitle;

    // Measured by the splash; the resize rule limits the main window on larger screens.
    int ScreenWidthPx = 0;
    int ScreenHeightPx = 0;

    // Splash keys.
    bool TraceButtonVisible = false;
    bool ResetArmKey1 = false;
    bool ResetArmKey2 = false;
    bool ResetMemoryRequest = false;

    // Per slot: the strip view (0 MAIN, then aux and effect sends), the channel the editor
    // shows, the aux bus the aux page shows, and which EDIT-panel pages are shown.
    std::array<int, kSlotCount> SelectedBus{};
    std::array<int, kSlotCount> SelectedInput{};
    std::array<int, kSlotCount> SelectedAux{};
    std::array<bool, kSlotCount> AuxShown{};
    std::array<bool, kSlotCount> MasterShown{};
    std::array<bool, kSlotCount> OutputShown{};

    bool UsbWindowOpen = false;
    bool RtaWindowOpen = false;
    bool RtaOn = false;

    // Start values of the two tempo dialogs.
    int BpmNoteIndex = 0;
    int BpmValue = 120;
    int BpmRateNoteIndex = 0;
    int BpmRateValue = 120;
};

} // namespace qz
