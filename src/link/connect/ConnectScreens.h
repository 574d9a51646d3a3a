#pragma once
// What finding and connecting a mixer touches on screens owned elsewhere: the family's
// re-initialisations (inherited), the console panels, the main window and the bus panel. The
// application context implements it; a screen that does not exist yet is skipped. The two
// connect dialogs default to the real modal windows; tests answer them directly.

#include "state/StateScreens.h"

#include <string>

namespace qz {

struct ConnectContext;

// The six console panels of a family, in the order they are brought to the front.
enum class ConsolePanel { EditButton, BusButton, FaderMonitor, InputMix, BusEfx, FaderSelect };

class ConnectScreens : public StateScreens {
public:
    // Playlist editor and viewer and the USB window, closed when they are open.
    virtual void CloseUsbWindows() {}

    virtual bool MainWindowMinimized() { return false; }
    virtual void MaximizeMainWindow() {}
    virtual void SetMainCaption(const std::string& /*caption*/) {}
    virtual void SetDefaultCursor() {}

    virtual void BringPanelToFront(MixerFamily, ConsolePanel) {}
    // Hides every screen only that family has, so that none of it stands beside or below the
    // other family's screens or takes their clicks.
    virtual void HideFamilyScreens(MixerFamily) {}
    // The family's BUS panel (0 = MAIN) and EDIT panel (16 = MIXER) buttons.
    virtual void LoadBusButton(MixerFamily, int /*index*/) {}
    virtual void LoadEditButton(MixerFamily, int /*index*/) {}
    virtual void SetTraceButtonVisible(bool) {}

    // The strip, effect-return, aux-output and DCA name labels from the family's name tables.
    virtual void ShowNameLabels(MixerFamily) {}

    // The bus panel's status area and the setup window's device grid changed.
    virtual void BusStatusChanged() {}
    virtual void GridChanged() {}

    // Modal direction dialog: sets ctx.SyncDirection (left at 0 when closed without a choice).
    virtual void ShowFrmSycronize(ConnectContext& ctx);
    // Modal memory-reset dialog for ctx.ResetMemoryDevice.
    virtual void ShowFrmResetMemory(ConnectContext& ctx);
};

}  // namespace qz
