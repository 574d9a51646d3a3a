/*
 * Answers the output screens from the context: per-slot selections and page flags by value, link
 * flags and equaliser state by reference, so that edits reach the shared copy. Commands go to the
 * device selected at the time of the call.
 */
#include "shell/wiring/AppOutputHost.h"

#include "link/SendCommand.h"
#include "screens/buses/FrmFaderSelect.h"
#include "shell/AppContext.h"

#include <algorithm>

namespace qz {

namespace {

// Keeps the per-slot reads below inside their arrays: slot -5 reads entry 0, and a slot past the
// end reads the last entry.
size_t SlotIndex(int slot) { return static_cast<size_t>(std::clamp(slot, 0, kSlotCount - 1)); }

} // namespace

AppOutputHost::AppOutputHost(AppContext& ctx) : ctx_(ctx) {}

DeviceImage& AppOutputHost::Image() { return ctx_.Image; }
int AppOutputHost::SelectedAux(int slot) const { return ctx_.Connect.SelectedAux[SlotIndex(slot)]; }
int AppOutputHost::SelectedBus(int slot) const { return ctx_.Connect.SelectedBus[SlotIndex(slot)]; }
bool AppOutputHost::MasterShown(int slot) const { return ctx_.Shell.MasterShown[SlotIndex(slot)]; }
bool AppOutputHost::AuxShown(int slot) const { return ctx_.Shell.AuxShown[SlotIndex(slot)]; }
bool& AppOutputHost::SendingSuppressed() { return ctx_.Link.SendingSuppressed; }
bool& AppOutputHost::ControlsBeingSet() { return ctx_.Link.ControlsBeingSet; }
int16_t& AppOutputHost::EqSendEnabled() { return ctx_.OutputEq.EqSendEnabled; }
const LookupTables& AppOutputHost::Tables() const { return ctx_.Tables; }
outputs::OutputEqShared& AppOutputHost::EqShared() { return ctx_.OutputEq; }

int AppOutputHost::SendCommand(int code, const std::array<uint8_t, 8>& args)
{
    return qz::SendCommand(ctx_.Link, ctx_.Image.SelectedDevice, code, args);
}

void AppOutputHost::ShowMasterStripPhase(int family, bool inverted)
{
    // Family 1 picks the 28 strip and other values pick the other one; a null strip is skipped.
    if (buses::FrmFaderSelect* strip = family == 1 ? ctx_.Screens.FrmFaderSelect28 : ctx_.Screens.FrmFaderSelect)
        strip->PaintImagePhase(inverted);
}

// Returns after the user has closed the editor, because ShowEditor runs it modally.
void AppOutputHost::ShowGeqEditor(outputs::OutputBus bus) { ctx_.EqEditors.ShowEditor(bus); }

} // namespace qz
