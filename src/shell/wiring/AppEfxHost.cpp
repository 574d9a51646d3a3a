/*
 * Connects the effects editor to the context's records, tables, editor state and link. Flags are
 * handed out by reference, so the editor changes the shared value itself. Ordinary commands carry
 * their data in args, while a modulation block travels through the link's send buffer.
 */
#include "shell/wiring/AppEfxHost.h"

#include "link/SendCommand.h"
#include "screens/buses/FrmBusEfx.h"
#include "shell/AppContext.h"

#include <algorithm>

namespace qz {

namespace {

size_t SlotIndex(int slot) { return static_cast<size_t>(std::clamp(slot, 0, kSlotCount - 1)); }

} // namespace

AppEfxHost::AppEfxHost(AppContext& ctx) : ctx_(ctx) {}

DeviceImage& AppEfxHost::Image() { return ctx_.Image; }

const LookupTables& AppEfxHost::Tables() const { return ctx_.Tables; }

EfxEditorState& AppEfxHost::EditorState() { return ctx_.EfxState; }

int16_t& AppEfxHost::EqSendEnabled() { return ctx_.OutputEq.EqSendEnabled; }

bool& AppEfxHost::SendingSuppressed() { return ctx_.Link.SendingSuppressed; }

bool& AppEfxHost::EfxSendingSuppressed() { return ctx_.Link.EfxSendingSuppressed; }

bool& AppEfxHost::ControlsBeingSet() { return ctx_.Link.ControlsBeingSet; }

int AppEfxHost::SendCommand(int code, const CommandArgs& args)
{
    return qz::SendCommand(ctx_.Link, ctx_.Image.SelectedDevice, code, args);
}

int AppEfxHost::SendModulationBlock(std::span<const uint8_t> payload)
{
    // The block must be in the send buffer before the command goes out, as the arguments are
    // empty. A payload longer than the buffer is cut to fit: 12 bytes with a buffer of 8 would
    // copy the first 8.
    const size_t count = std::min(payload.size(), ctx_.Link.SendBuffer.size());
    std::copy_n(payload.begin(), count, ctx_.Link.SendBuffer.begin());
    return qz::SendCommand(ctx_.Link, ctx_.Image.SelectedDevice, CmdEfxModulation, {});
}

// The strip view is the same per-slot value that the output screens read as SelectedBus.
int AppEfxHost::StripView(int slot) const { return ctx_.Connect.SelectedBus[SlotIndex(slot)]; }

void AppEfxHost::SetStripView(int slot, int view)
{
    ctx_.Connect.SelectedBus[SlotIndex(slot)] = static_cast<int16_t>(view);
}

void AppEfxHost::ReturnTypesChanged()
{
    // Just the selected family's return strips are reloaded; while they are null the call does
    // nothing.
    const bool big = ctx_.Image.SelectedFamily == MixerFamily::Family28;
    if (buses::FrmBusEfx* returns = big ? ctx_.Screens.FrmBusEfx28 : ctx_.Screens.FrmBusEfx)
        returns->LoadTypeCaptions();
}

} // namespace qz
