/*
 * Spreads changed names, mute and solo groups and link marks to the screens that show them. Some
 * calls repaint one item on a screen, and others run a whole fill again through the context.
 * Screens are looked up when the call comes, and one that is null is skipped, so a refresh may
 * arrive before the screens exist.
 */
#include "shell/wiring/AppRefreshHost.h"

#include "link/connect/DeviceGrid.h"
#include "screens/buses/FrmBus.h"
#include "screens/buses/FrmBusEfx.h"
#include "screens/buses/FrmFaderMonitor.h"
#include "screens/buses/FrmFaderSelect.h"
#include "screens/buses/FrmMainOut.h"
#include "screens/outputs/FrmAux.h"
#include "screens/strips/InputStripScreen.h"
#include "setup/NameEditor.h"
#include "shell/AppContext.h"
#include "shell/wiring/FamilyScreens.h"

#include <QLabel>

namespace qz {

bool AppRefreshHost::LabelsWindowOpen() const { return ctx_.Setup.LabelsWindowOpen; }
// Handed out as a reference, so the caller reads and changes the request in the link itself.
bool& AppRefreshHost::ResyncRequested() { return ctx_.Link.ResyncRequested; }

void AppRefreshHost::PrintRemoteInfo(int slot) { ctx_.PrintRemoteInfo(slot); }

void AppRefreshHost::GridNameCell(int slot, const std::string& name)
{
    // Grid rows are numbered one higher than slots, so slot 0 writes row 1. GridChanged comes
    // after the cell is written, so that what it sets off finds the new name.
    ctx_.Connect.Grid.SetCell(slot + 1, connect::ColName, name);
    ctx_.GridChanged();
}

void AppRefreshHost::InitSetupPar() { ctx_.InitSetupPar(); }

// The names are brought up to date by running the family's whole strip fill again.
void AppRefreshHost::InputNameCaptions(int family) { ctx_.InitFrmInputMix(FamilyOf(family)); }

void AppRefreshHost::LabelsInputTexts(int family)
{
    // The editor open is the selected family's; a refresh of the other family's names leaves it.
    if (NameEditor* editor = ctx_.Setup.LabelsWindow; editor && editor->Family() == FamilyOf(family))
        editor->ReloadInputBoxes();
}

// The two strings are not used: the family's channel editor is filled again as a whole through the
// context.
void AppRefreshHost::EditorNameCaptions(int family, const std::string&, const std::string&)
{
    ctx_.InitFrmInputPar(FamilyOf(family));
}

void AppRefreshHost::BusNameCaptions(int family) { ctx_.Buses.ShowNameLabels(family); }

void AppRefreshHost::AuxPageName(const std::string& name)
{
    // The text is read as UTF-8, which is what fromStdString expects, and the label is left alone
    // while the page is null.
    if (outputs::FrmAux* page = ctx_.Screens.FrmAux)
        page->LabelNameAuxPage()->setText(QString::fromStdString(name));
}

void AppRefreshHost::StripMuteGroupVal(int family, uint32_t mask, int ch, int group)
{
    if (strips::InputStripScreen* strips = InputStripsOf(ctx_, family))
        strips->LoadInMuteGroupVal(mask, ch, group);
}

void AppRefreshHost::StripSoloGroupVal(int family, uint32_t mask, int ch, int group)
{
    if (strips::InputStripScreen* strips = InputStripsOf(ctx_, family))
        strips->LoadInSoloGroupVal(mask, ch, group);
}

void AppRefreshHost::ReturnMuteGroupVal(int family, uint32_t mask, int fx, int group)
{
    // Family 1 takes the 28 screen and other numbers take the other one. The solo call and the
    // master and monitor calls below choose in the same way.
    if (buses::FrmBusEfx* returns = family == 1 ? ctx_.Screens.FrmBusEfx28 : ctx_.Screens.FrmBusEfx)
        returns->LoadAuxMuteGroupVal(mask, fx, group);
}

void AppRefreshHost::ReturnSoloGroupVal(int family, uint32_t mask, int fx, int group)
{
    if (buses::FrmBusEfx* returns = family == 1 ? ctx_.Screens.FrmBusEfx28 : ctx_.Screens.FrmBusEfx)
        returns->LoadInSoloGroupVal(mask, fx, group);
}

void AppRefreshHost::MasterMuteGroupVal(int family, uint32_t mask, int bit, int group)
{
    if (buses::FrmFaderSelect* master = family == 1 ? ctx_.Screens.FrmFaderSelect28 : ctx_.Screens.FrmFaderSelect)
        master->LoadInMuteGroupVal(mask, bit, group);
}

void AppRefreshHost::MasterSoloGroupVal(int family, uint32_t mask, int bit, int group)
{
    if (buses::FrmFaderSelect* master = family == 1 ? ctx_.Screens.FrmFaderSelect28 : ctx_.Screens.FrmFaderSelect)
        master->LoadInSoloGroupVal(mask, bit, group);
}

void AppRefreshHost::PrintMuteGrpChn(int group)
{
    // A single bus panel serves both families, so no family is passed.
    if (buses::FrmBus* panel = ctx_.Screens.FrmBus)
        panel->PrintMuteGrpChn(group);
}

void AppRefreshHost::PrintSoloGrpChn(int group)
{
    if (buses::FrmBus* panel = ctx_.Screens.FrmBus)
        panel->PrintSoloGrpChn(group);
}

void AppRefreshHost::RepaintGroupMembers()
{
    // Group members can be inputs, effect returns or masters, so three fills run. The family is
    // read once, which keeps the three on the same family; the strips of the other family are not
    // refreshed here.
    const MixerFamily family = ctx_.Image.SelectedFamily;
    ctx_.InitFrmInputMix(family);
    ctx_.InitFrmBusEfx(family);
    ctx_.InitFrmFaderSelect(family);
}

void AppRefreshHost::MainOutPrintLink()
{
    if (buses::FrmMainOut* out = ctx_.Screens.FrmMainOut)
        out->PrintLink();
}

void AppRefreshHost::MonitorPrintLink(int family)
{
    if (buses::FrmFaderMonitor* monitor = family == 1 ? ctx_.Screens.FrmFaderMonitor28 : ctx_.Screens.FrmFaderMonitor)
        monitor->PrintLink();
}

}  // namespace qz
