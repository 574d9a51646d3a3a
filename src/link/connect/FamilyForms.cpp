/*
 * Moves the console from one family's screens to the other's. Both entry points run SwitchFamily,
 * which resets the selections, hides the other family, raises this family's panels, refills the
 * shared ones and then loads the starting buttons. Only the offline switch overwrites the names
 * with defaults, since after a connect they hold what the mixer sent.
 */
#include "link/connect/FamilyForms.h"

#include "link/connect/ConnectContext.h"
#include "link/connect/ConnectScreens.h"
#include "link/connect/NameEdits.h"
#include "state/DeviceImage.h"

namespace qz {

namespace {

constexpr ConsolePanel kPanelOrder[] = {ConsolePanel::EditButton, ConsolePanel::BusButton,
                                        ConsolePanel::FaderMonitor, ConsolePanel::InputMix,
                                        ConsolePanel::BusEfx, ConsolePanel::FaderSelect};
constexpr int kMainBusButton = 0;
constexpr int kMixerEditButton = 16;

void ResetSelections(ConnectContext& ctx, std::size_t slot)
{
    ctx.SelectedBus[slot] = 0;
    ctx.SelectedInput[slot] = 0;
    ctx.SelectedAux[slot] = 0;
}

void SwitchFamily(ConnectContext& ctx, MixerFamily family, bool withDefaultNames)
{
    ConnectScreens& screens = ctx.Screens;
    // Set before the first screen call, so that a screen reading the image finds the new family.
    ctx.Image.SelectedFamily = family;
    if (withDefaultNames) {
        if (family == MixerFamily::Family16)
            SetDefaultNames16(ctx.Image);
        else
            SetDefaultNames28(ctx.Image);
    }
    for (std::size_t slot = 0; slot < kSlotCount; ++slot)
        ResetSelections(ctx, slot);
    screens.HideFamilyScreens(family == MixerFamily::Family16 ? MixerFamily::Family28 : MixerFamily::Family16);
    for (ConsolePanel panel : kPanelOrder)
        screens.BringPanelToFront(family, panel);

    screens.InitFrmBusGroup(family);
    screens.InitFrmMainOut(family);
    screens.InitFrmBus(family);
    PrintRemoteInfo(ctx.Bus, ctx.Image, ctx.Image.SelectedDevice);

    // Repeated after the refills, so the buttons load with this slot's selections at 0;
    // SelectedDevice may be no valid slot, hence the check.
    if (IsValidSlot(ctx.Image.SelectedDevice))
        ResetSelections(ctx, static_cast<std::size_t>(ctx.Image.SelectedDevice));
    screens.LoadBusButton(family, kMainBusButton);
    screens.LoadEditButton(family, kMixerEditButton);
    screens.SetTraceButtonVisible(ctx.TraceButtonVisible);
    PrintSelectedFamily(ctx.Bus, static_cast<int>(family));
    screens.BusStatusChanged();
}

}  // namespace

void ShowFamilyForms(ConnectContext& ctx, int family)
{
    if (family != 0 && family != 1)
        return;
    SwitchFamily(ctx, static_cast<MixerFamily>(family), false);
}

void InitFamilyForms(ConnectContext& ctx, int family)
{
    if (family == 0 || family == 1)
        SwitchFamily(ctx, static_cast<MixerFamily>(family), true);
    // Runs for any family value, even one that switches nothing.
    ctx.Screens.InitSetupPar();
}

}  // namespace qz
