#pragma once
// Screens a test shows on the rig's context: owned by the test, forgotten by the context before
// they go.

#include "FaultRig.h"

#include "screens/strips/FrmInputMix.h"
#include "screens/strips/FrmInputMix28.h"

#include <QObject>
#include <memory>
#include <vector>

namespace qz::test {

using OwnedScreens = std::vector<std::unique_ptr<QObject>>;

// The screens go before the context, which must not point at them then.
struct ScreensForgotten {
    AppContext& ctx;
    ~ScreensForgotten() { ctx.Screens = {}; }
};

// The family's input strips, shown (made and loaded on first use).
inline strips::InputStripScreen& ShownStrips(FaultRig& rig, OwnedScreens& owned)
{
    ShellScreens& screens = rig.ctx.Screens;
    if (rig.Big() && !screens.FrmInputMix28) {
        auto screen = std::make_unique<strips::FrmInputMix28>(rig.ctx.Strips);
        screen->Form_Load();
        screens.FrmInputMix28 = screen.get();
        owned.push_back(std::move(screen));
    } else if (!rig.Big() && !screens.FrmInputMix) {
        auto screen = std::make_unique<strips::FrmInputMix>(rig.ctx.Strips);
        screen->Form_Load();
        screens.FrmInputMix = screen.get();
        owned.push_back(std::move(screen));
    }
    return rig.Big() ? static_cast<strips::InputStripScreen&>(*screens.FrmInputMix28)
                     : static_cast<strips::InputStripScreen&>(*screens.FrmInputMix);
}

}  // namespace qz::test
