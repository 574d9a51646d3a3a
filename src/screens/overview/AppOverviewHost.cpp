/*
 * Carries the overview's requests to the screens and services of the application context. The
 * family number picks the target: 1 means the 28-channel screens, and other values mean the
 * 16-channel ones. Strips, channel editors and duckers are looked up again at each call, and a
 * null result drops the request without a report. Image access, pair links and device commands go
 * straight through, with no family choice made here.
 */
#include "screens/overview/AppOverviewHost.h"

#include "screens/channel/FrmInputPar.h"
#include "screens/effects/FrmDucker.h"
#include "screens/overview/FrmInfoMain.h"
#include "screens/strips/FrmInputMix.h"
#include "screens/strips/FrmInputMix28.h"
#include "shell/AppContext.h"

namespace qz {

namespace {

// Total over int: 1 gives Family28, while 0, 2 or a negative number gives Family16, so a bad
// number is not caught here.
MixerFamily FamilyOf(int family) { return family == 1 ? MixerFamily::Family28 : MixerFamily::Family16; }

// Both screens convert to their shared strip base, which lets the fader calls ignore the family; a
// null screen stays null.
strips::InputStripScreen* StripsOf(AppContext& ctx, int family)
{
    if (family == 1)
        return ctx.Screens.FrmInputMix28;
    return ctx.Screens.FrmInputMix;
}

} // namespace

AppOverviewHost::AppOverviewHost(AppContext& ctx) : ctx_(ctx) {}

overview::FrmInfoMain* AppOverviewHost::Panel(int family) const
{
    // Both families share one panel class, so a single cast serves both. The result is null when
    // the screen is null or of another class, so callers have to check it.
    return qobject_cast<overview::FrmInfoMain*>(family == 1 ? ctx_.Screens.FrmInfoMain28 : ctx_.Screens.FrmInfoMain);
}

DeviceImage& AppOverviewHost::Image() { return ctx_.Image; }

int AppOverviewHost::PairLinked(int family, int slot, int pair) const { return ctx_.Strips.PairLinked(family, slot, pair); }

int AppOverviewHost::SendCommand(int code, const std::array<uint8_t, 8>& args) { return ctx_.Strips.SendCommand(code, args); }

void AppOverviewHost::UpdateInGainsFader(int family, int channel, int view)
{
    if (auto* strips = StripsOf(ctx_, family))
        strips->UpdateInGainsFader(channel, view);
}

void AppOverviewHost::UpdateLinkInGainsFader(int family, int channel, int view)
{
    if (auto* strips = StripsOf(ctx_, family))
        strips->UpdateLinkInGainsFader(channel, view);
}

void AppOverviewHost::LoadInCmp(int family, int channel)
{
    // The editor is chosen by family and the channel goes on unchanged, with no range check here.
    // The other editor calls below follow the same pattern.
    if (auto* editor = ctx_.InputParOf(FamilyOf(family)))
        editor->LoadInCmp(channel);
}

void AppOverviewHost::LinkLoadInCmp(int family, int channel)
{
    if (auto* editor = ctx_.InputParOf(FamilyOf(family)))
        editor->LinkLoadInCmp(channel);
}

void AppOverviewHost::LoadNG(int family, int channel)
{
    if (auto* editor = ctx_.InputParOf(FamilyOf(family)))
        editor->LoadNG(channel);
}

void AppOverviewHost::LinkLoadNG(int family, int channel)
{
    if (auto* editor = ctx_.InputParOf(FamilyOf(family)))
        editor->LinkLoadNG(channel);
}

void AppOverviewHost::UpdateInSolo(int family, int channel)
{
    if (auto* editor = ctx_.InputParOf(FamilyOf(family)))
        editor->UpdateInSolo(channel);
}

void AppOverviewHost::LoadMutePst(int family, int channel)
{
    if (auto* editor = ctx_.InputParOf(FamilyOf(family)))
        editor->LoadMutePst(channel);
}

void AppOverviewHost::UpdateCheckEqByp(int family, int channel)
{
    if (auto* editor = ctx_.InputParOf(FamilyOf(family)))
        editor->UpdateCheckEqByp(channel);
}

void AppOverviewHost::UpgradeImageBypHpIn(int family, int channel)
{
    if (auto* editor = ctx_.InputParOf(FamilyOf(family)))
        editor->UpgradeImageBypHpIn(channel);
}

void AppOverviewHost::UpdateLabelDuckerPrioroty(int family, int channel)
{
    // Ducker screens have their own lookup, so this call can find its target even when the
    // family's channel editor is null.
    if (auto* ducker = ctx_.DuckerOf(FamilyOf(family)))
        ducker->UpdateLabelDuckerPrioroty(channel);
}

} // namespace qz
