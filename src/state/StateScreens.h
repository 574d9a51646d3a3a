#pragma once
// The screens' re-initialisations that unpacking a memory image triggers. The application
// context implements this and forwards each call to the family's screen; a screen that does
// not exist yet is skipped. Every method defaults to doing nothing.

#include "state/MixerFamily.h"

namespace qz {

class StateScreens {
public:
    virtual ~StateScreens() = default;

    // In the order unpacking calls them.
    virtual void InitFrmEditFeeback(MixerFamily) {}
    virtual void InitFrmInputMix(MixerFamily) {}
    virtual void InitFrmBusEfx(MixerFamily) {}
    virtual void InitFrmBusGroup(MixerFamily) {}
    virtual void InitFrmFaderSelect(MixerFamily) {}
    virtual void InitFrmOutput(MixerFamily) {}
    virtual void InitFrmMainOut(MixerFamily) {}
    virtual void InitStatusInfo(MixerFamily) {}
    virtual void InitInputParPageInputMix(MixerFamily) {}
    virtual void InitFrmMaster(MixerFamily) {}
    virtual void InitFrmAux(MixerFamily) {}
    virtual void InitFrmDucker(MixerFamily) {}
    virtual void InitFrmFaderMonitor(MixerFamily) {}
    virtual void InitFrmEditEFX(MixerFamily) {}
    virtual void InitFrmBus(MixerFamily) {}
    virtual void InitFrmInputPar(MixerFamily) {}  // only while the channel editor is shown
    virtual void ApplyNames(MixerFamily, int /*slot*/) {}

    // Network pages of the setup window, after a setup block was unpacked.
    virtual void InitSetupPar() {}
};

}  // namespace qz
