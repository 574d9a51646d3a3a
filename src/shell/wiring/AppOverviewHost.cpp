/*
 * Passes edits made on the overview panels to the screens that show the same settings in detail.
 * Gains go to the family's input strips, the ducker label to the ducker editor, and the remaining
 * cell edits to the channel editor by way of OnEditor. Panel works in the other direction: the
 * other hosts use it to find the overview panel they want repainted.
 */
#include "shell/wiring/AppOverviewHost.h"

#include "screens/channel/FrmInputPar.h"
#include "screens/effects/FrmDucker.h"
#include "screens/overview/FrmInfoMain.h"
#include "screens/strips/InputStripScreen.h"
#include "shell/AppContext.h"
#include "shell/wiring/FamilyScreens.h"

namespace qz {

namespace {

// The family's channel editor applies an operation to a channel, when the editor exists.
using Editor = channel::FrmInputPar;

// Takes the operation as a pointer to a member, so the family lookup and the null test stand in
// one place. UpdateInSolo for channel 3, for example, becomes editor->UpdateInSolo(3) on the
// family's editor, or nothing when there is none.
void OnEditor(AppContext& ctx, int family, void (Editor::*operation)(int), int channel)
{
    if (auto* editor = ctx.InputParOf(FamilyOf(family)))
        (editor->*operation)(channel);
}

} // namespace

AppOverviewHost::AppOverviewHost(AppContext& ctx) : ctx_(ctx) {}

overview::FrmInfoMain* AppOverviewHost::Panel(int family) const
{
    QWidget* panel = family == 1 ? ctx_.Screens.FrmInfoMain28 : ctx_.Screens.FrmInfoMain;
    // Screens keeps the panel as a plain QWidget. qobject_cast gives null both for a null pointer
    // and for a widget of another class, so callers need just one test.
    return qobject_cast<overview::FrmInfoMain*>(panel);
}

DeviceImage& AppOverviewHost::Image() { return ctx_.Image; }

int AppOverviewHost::PairLinked(int family, int slot, int pair) const
{
    return ctx_.Strips.PairLinked(family, slot, pair);
}

int AppOverviewHost::SendCommand(int code, const std::array<uint8_t, 8>& args)
{
    return ctx_.Strips.SendCommand(code, args);
}

void AppOverviewHost::UpdateInGainsFader(int family, int channel, int view)
{
    if (auto* strips = InputStripsOf(ctx_, family))
        strips->UpdateInGainsFader(channel, view);
}

void AppOverviewHost::UpdateLinkInGainsFader(int family, int channel, int view)
{
    if (auto* strips = InputStripsOf(ctx_, family))
        strips->UpdateLinkInGainsFader(channel, view);
}

void AppOverviewHost::LoadInCmp(int family, int channel)
{
    OnEditor(ctx_, family, &Editor::LoadInCmp, channel);
}

void AppOverviewHost::LinkLoadInCmp(int family, int channel)
{
    OnEditor(ctx_, family, &Editor::LinkLoadInCmp, channel);
}

void AppOverviewHost::LoadNG(int family, int channel)
{
    OnEditor(ctx_, family, &Editor::LoadNG, channel);
}

void AppOverviewHost::LinkLoadNG(int family, int channel)
{
    OnEditor(ctx_, family, &Editor::LinkLoadNG, channel);
}

void AppOverviewHost::UpdateInSolo(int family, int channel)
{
    OnEditor(ctx_, family, &Editor::UpdateInSolo, channel);
}

void AppOverviewHost::LoadMutePst(int family, int channel)
{
    OnEditor(ctx_, family, &Editor::LoadMutePst, channel);
}

void AppOverviewHost::UpdateCheckEqByp(int family, int channel)
{
    OnEditor(ctx_, family, &Editor::UpdateCheckEqByp, channel);
}

void AppOverviewHost::UpgradeImageBypHpIn(int family, int channel)
{
    OnEditor(ctx_, family, &Editor::UpgradeImageBypHpIn, channel);
}

// The label belongs to the ducker editor, not the channel editor, so this does its own lookup
// instead of using OnEditor.
void AppOverviewHost::UpdateLabelDuckerPrioroty(int family, int channel)
{
    if (auto* ducker = ctx_.DuckerOf(FamilyOf(family)))
        ducker->UpdateLabelDuckerPrioroty(channel);
}

} // namespace qz
