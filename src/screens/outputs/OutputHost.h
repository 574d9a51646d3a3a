#pragma once
// What the output-processing screens use of the rest of the program: the device image, the
// per-slot selections and page flags, the send routine and the flags, and the master strip
// whose polarity image mirrors the bus's. The application context implements
// it; a neighbour that does not exist yet does nothing.

#include <array>
#include <cstdint>

namespace qz {

struct DeviceImage;

class OutputHost {
public:
    virtual ~OutputHost() = default;

    virtual DeviceImage& Image() = 0;
    // The aux bus FrmAux edits (SelectedAux) and the bus the master strip shows (SelectedBus).
    virtual int SelectedAux(int slot) const = 0;
    virtual int SelectedBus(int slot) const = 0;
    // The EDIT panel shows the page for the slot (MasterShown, AuxShown).
    virtual bool MasterShown(int slot) const = 0;
    virtual bool AuxShown(int slot) const = 0;

    virtual bool& SendingSuppressed() = 0;
    virtual bool& ControlsBeingSet() = 0;
    // Command to the selected slot: 0 done or nothing sent, -1 link lost.
    virtual int SendCommand(int code, const std::array<uint8_t, 8>& args) = 0;

    // The family's master strip (FrmFaderSelect / FrmFaderSelect28) shows its ImagePhaseOn
    // (inverted) or ImagePhaseOff picture in ImagePhase.
    virtual void ShowMasterStripPhase(int /*family*/, bool /*inverted*/) {}
};

} // namespace qz
