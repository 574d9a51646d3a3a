#pragma once
// State the main window sets at start-up and the screens share: the screen size, the splash's
// reset keys, the per-slot editor pages shown, and the window flags the meter poll and the
// shutdown read. (Start folder, title, strip view and selections live in the connect state.)

#include "state/MixerFamily.h"

#include <array>
#include <cstdint>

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
    // The analyser: switched on (1; the byte another client's set-up reported, which may be
    // another value); the source the analyser window chose (its "Channel" item);
    // which side set it up last (an EQ editor's panel, or the window), sent as a1 of command 33.
    int16_t RtaOn = 0;
    int16_t RtaSource = 0;
    bool RtaFromEditor = false;

    // Start values of the two tempo dialogs.
    int BpmNoteIndex = 0;
    int BpmValue = 120;
    int BpmRateNoteIndex = 0;
    int BpmRateValue = 120;

    // Effects editor: the rate the tempo-rate dialog writes (0 modulation, 1 tremolo), which
    // member of each effect pair is shown (program-wide; element k-1 FXk, k+3 FX(k+4)), and the
    // flag that lets the EQ editors' band applies send (user edits set 1, fills and shown
    // changes 0; the output screens send only while it is exactly 1).
    int BpmRateTarget = 0;
    std::array<bool, 8> EfxMemberShown{true, true, true, true, false, false, false, false};
    int16_t EqSendEnabled = 0;
};

} // namespace qz
