/*
 * Gives the ducker and feedback editors their records, tables and flags from the context, and
 * sends their commands over the context's link. Repaints go to the overview panel of the given
 * family and are dropped while that panel is null.
 */
#include "shell/wiring/AppDuckerFeedbackHost.h"

#include "link/SendCommand.h"
#include "screens/overview/FrmInfoMain.h"
#include "shell/AppContext.h"

namespace qz {

DeviceImage& AppDuckerFeedbackHost::Image() { return ctx_.Image; }
bool& AppDuckerFeedbackHost::SendingSuppressed() { return ctx_.Link.SendingSuppressed; }
bool AppDuckerFeedbackHost::ControlsBeingSet() const { return ctx_.Link.ControlsBeingSet; }

int AppDuckerFeedbackHost::SendCommand(int code, const std::array<uint8_t, 8>& args)
{
    // The target device is read at the moment of sending, so a change of selection applies from
    // the next command on.
    return qz::SendCommand(ctx_.Link, ctx_.Image.SelectedDevice, code, args);
}

const std::array<std::string, 29>& AppDuckerFeedbackHost::AtkRelText() const { return ctx_.Tables.AtkRelText; }
const std::array<int, 4>& AppDuckerFeedbackHost::DuckerMax() const { return ctx_.Tables.DuckerMax; }

void AppDuckerFeedbackHost::PaintOverviewDuckerCell(int family, int channel, const OverviewDuckerCell&)
{
    if (auto* panel = ctx_.Overview.Panel(family))
        panel->PaintDuckerCell(channel);
}

void AppDuckerFeedbackHost::RefreshFbkLabelExtenal(int family)
{
    if (auto* panel = ctx_.Overview.Panel(family))
        panel->RefreshFbkLabelExtenal();
}

} // namespace qz
