#pragma once
// What the output-processing screens use of the rest of the program: the device image, the
// per-slot selections and page flags, the send routine and the flags, the lookup tables, what
// the output equalisers share, the master strip whose polarity image mirrors the bus's, and
// the output EQ editors. The application context implements it; a neighbour that does not
// exist yet does nothing.

#include "state/LookupTables.h"

#include <array>
#include <cstdint>

namespace qz {

struct DeviceImage;

namespace outputs {
enum class OutputBus;
struct OutputEqShared;
} // namespace outputs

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
    // A band apply sends its band only while this is exactly 1; every caller sets it first.
    virtual int16_t& EqSendEnabled() = 0;
    // Command to the selected slot: 0 done or nothing sent, -1 link lost.
    virtual int SendCommand(int code, const std::array<uint8_t, 8>& args) = 0;

    // The start-up tables: EQ type names and the response frequency grid.
    virtual const LookupTables& Tables() const = 0;
    virtual outputs::OutputEqShared& EqShared() = 0;

    // The family's master strip (FrmFaderSelect / FrmFaderSelect28) shows its ImagePhaseOn
    // (inverted) or ImagePhaseOff picture in ImagePhase.
    virtual void ShowMasterStripPhase(int /*family*/, bool /*inverted*/) {}
    // The bus's output EQ editor (FrmEditOut / FrmEditAuxGraph), shown modally: returns when
    // the user has closed it.
    virtual void ShowGeqEditor(outputs::OutputBus /*bus*/) {}
};

} // namespace qz
