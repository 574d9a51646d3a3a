/*
 * Connects the equaliser page to the running program by forwarding its requests to the application
 * context.
 */
#include "screens/channel_eq/AppEqHost.h"

#include "link/SendCommand.h"
#include "screens/overview/FrmInfoMain.h"
#include "shell/AppContext.h"

namespace qz {

AppEqHost::AppEqHost(AppContext& ctx) : ctx_(ctx) {}

DeviceImage& AppEqHost::Image() { return ctx_.Image; }

const LookupTables& AppEqHost::Tables() const { return ctx_.Tables; }

int AppEqHost::SelectedInput(int slot) const { return ctx_.Strips.SelectedInput(slot); }

int AppEqHost::PairLinked(int family, int slot, int pair) const { return ctx_.Strips.PairLinked(family, slot, pair); }

bool& AppEqHost::ControlsBeingSet() { return ctx_.Link.ControlsBeingSet; }

int AppEqHost::SendCommand(int code, const std::array<uint8_t, 8>& args)
{
    // Addresses the slot selected at the moment of the call. The qz:: prefix picks the free
    // function over this method of the same name.
    return qz::SendCommand(ctx_.Link, ctx_.Image.SelectedDevice, code, args);
}

void AppEqHost::OverviewPeqCell(int family, int channel, bool)
{
    // Without a panel for the family the repaint is skipped. The on/off argument is unused; the
    // panel gets just the channel.
    if (auto* panel = ctx_.Overview.Panel(family))
        panel->PaintPeqCell(channel);
}

void AppEqHost::OverviewHpCell(int family, int channel, bool)
{
    if (auto* panel = ctx_.Overview.Panel(family))
        panel->PaintHpCell(channel);
}

} // namespace qz
