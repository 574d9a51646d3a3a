/*
 * Serves the equaliser page from the context: records, tables, selections and the link's flag are
 * passed through unchanged, and commands go out by the strips' send routine.
 */
#include "shell/wiring/AppEqHost.h"

#include "shell/AppContext.h"

namespace qz {

AppEqHost::AppEqHost(AppContext& ctx) : ctx_(ctx) {}

DeviceImage& AppEqHost::Image() { return ctx_.Image; }

const LookupTables& AppEqHost::Tables() const { return ctx_.Tables; }

int AppEqHost::SelectedInput(int slot) const { return ctx_.Strips.SelectedInput(slot); }

int AppEqHost::PairLinked(int family, int slot, int pair) const { return ctx_.Strips.PairLinked(family, slot, pair); }

bool& AppEqHost::ControlsBeingSet() { return ctx_.Link.ControlsBeingSet; }

int AppEqHost::SendCommand(int code, const std::array<uint8_t, 8>& args) { return ctx_.Strips.SendCommand(code, args); }

// Takes the channel host's path, which finds the family's overview panel and does nothing when it
// is null. The on value has no effect there, as the cell is painted from the record.
void AppEqHost::OverviewPeqCell(int family, int channel, bool on)
{
    ctx_.Channel.OverviewOnOffCell(family, channel::InfoCell::Peq, channel, on);
}

void AppEqHost::OverviewHpCell(int family, int channel, bool on)
{
    ctx_.Channel.OverviewOnOffCell(family, channel::InfoCell::HighPass, channel, on);
}

} // namespace qz
