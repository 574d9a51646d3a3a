#pragma once
// What the effects editor and its tempo dialogs keep for the program's run: the tempo dialogs'
// start values, the rate the tempo-rate dialog writes and which member of each effect pair is
// shown. The application context owns one; the editor reaches it through its host.

#include <array>

namespace qz {

struct EfxEditorState {
    // Start values of the two tempo dialogs.
    int BpmNoteIndex = 0;
    int BpmValue = 120;
    int BpmRateNoteIndex = 0;
    int BpmRateValue = 120;

    // The rate the tempo-rate dialog writes (0 modulation, 1 tremolo), and which member of each
    // effect pair is shown (program-wide; element k-1 FXk, k+3 FX(k+4)).
    int BpmRateTarget = 0;
    std::array<bool, 8> EfxMemberShown{true, true, true, true, false, false, false, false};
};

} // namespace qz
