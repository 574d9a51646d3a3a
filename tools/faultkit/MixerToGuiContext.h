#pragma once
// The application context with the connect procedure's dialogs answered without a window: the
// direction "MIXER --> GUI", and the memory reset left alone.

#include "shell/AppContext.h"

namespace qz::faults {

class MixerToGuiContext : public AppContext {
public:
    void ShowFrmSycronize(ConnectContext& connect) override { connect.SyncDirection = 0; }
    void ShowFrmResetMemory(ConnectContext&) override {}
};

}  // namespace qz::faults
