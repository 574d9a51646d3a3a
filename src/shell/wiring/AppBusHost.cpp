/*
 * Connects the bus screens with the rest of the program: their requests are passed on to the
 * shared state in AppContext, to another screen or to the main window. Screens are looked up at
 * the moment of the call, and a request for one that does not exist does nothing or returns a
 * neutral value. The family arrives as a number, 1 for the 28 family, and is converted where the
 * receiver wants the enum. Opening an editor initialises it first and then brings it to the front,
 * while the flags that record which pages are shown are kept separately through SetPageShown.
 */
#include "shell/wiring/AppBusHost.h"

#include "link/FrmTestCmd.h"
#include "link/SendCommand.h"
#include "link/connect/FamilyForms.h"
#include "screens/buses/FrmBus.h"
#include "screens/buses/FrmBusButton.h"
#include "screens/buses/FrmBusEfx.h"
#include "screens/buses/FrmBusGroup.h"
#include "screens/buses/FrmEditButton.h"
#include "screens/buses/FrmFaderMonitor.h"
#include "screens/buses/FrmFaderSelect.h"
#include "screens/buses/FrmMainOut.h"
#include "screens/buses/FrmOrderBusChn.h"
#include "screens/buses/FrmOutput28.h"
#include "screens/channel/FrmInputPar.h"
#include "screens/effects/FrmEditEfx.h"
#include "screens/output_eq/FrmMonitorRTA.h"
#include "screens/outputs/FrmAux.h"
#include "screens/outputs/FrmMaster.h"
#include "screens/strips/FrmInputMix.h"
#include "screens/strips/FrmInputMix28.h"
#include "setup/FrmSetup.h"
#include "setup/PresetOperations.h"
#include "shell/AppContext.h"
#include "shell/MDIFrmMain.h"
#include "shell/wiring/FamilyScreens.h"
#include "state/NameTables.h"

#include <algorithm>

namespace qz::buses {

namespace {

// Clamps instead of rejecting, so the per-slot arrays are not indexed out of range: slot -1 reads
// slot 0, and kSlotCount reads the last slot.
size_t SlotIndex(int slot) { return static_cast<size_t>(std::clamp(slot, 0, kSlotCount - 1)); }

} // namespace

AppBusHost::AppBusHost(AppContext& ctx) : ctx_(ctx) {}

// ---------------------------------------------------------------- records, view state, flags

DeviceImage& AppBusHost::Image() { return ctx_.Image; }
int AppBusHost::StripView(int slot) const { return ctx_.Connect.SelectedBus[SlotIndex(slot)]; }
// Views are stored in 16 bits, so the value has to fit an int16_t. The meter poll reads this entry
// as the view it passes to its painters.
void AppBusHost::SetStripView(int slot, int view) { ctx_.Connect.SelectedBus[SlotIndex(slot)] = static_cast<int16_t>(view); }
int AppBusHost::SelectedAux(int slot) const { return ctx_.Connect.SelectedAux[SlotIndex(slot)]; }
void AppBusHost::SetSelectedAux(int slot, int aux) { ctx_.Connect.SelectedAux[SlotIndex(slot)] = static_cast<int16_t>(aux); }

// The channel editor's flag lives in the device image and the other four in the shell state, so
// callers go through this pair of methods instead of picking the place themselves.
bool AppBusHost::PageShown(int slot, Page page) const
{
    const size_t s = SlotIndex(slot);
    switch (page) {
    case Page::InputPar: return ctx_.Image.InputParShown[s];
    case Page::Output: return ctx_.Shell.OutputShown[s];
    case Page::Aux: return ctx_.Shell.AuxShown[s];
    case Page::Master: return ctx_.Shell.MasterShown[s];
    case Page::EditEfx: return ctx_.Shell.EditEfxShown[s];
    }
    // Reached only by a value that is none of the enumerators.
    return false;
}

// Only records the flag and neither shows nor hides a screen. The meter poll paints the InputPar,
// Output, Aux and Master meters only while their flag is set, so a flag left behind stops those
// meters or paints them for a hidden page.
void AppBusHost::SetPageShown(int slot, Page page, bool shown)
{
    const size_t s = SlotIndex(slot);
    switch (page) {
    case Page::InputPar: ctx_.Image.InputParShown[s] = shown; break;
    case Page::Output: ctx_.Shell.OutputShown[s] = shown; break;
    case Page::Aux: ctx_.Shell.AuxShown[s] = shown; break;
    case Page::Master: ctx_.Shell.MasterShown[s] = shown; break;
    case Page::EditEfx: ctx_.Shell.EditEfxShown[s] = shown; break;
    }
}

int& AppBusHost::OrderEditorMode() { return ctx_.Shell.OrderEditorMode; }
// Handed out by reference: a write by the caller changes the state of the link itself, so a caller
// that sets it must also put it back.
bool& AppBusHost::SendingSuppressed() { return ctx_.Link.SendingSuppressed; }
bool AppBusHost::ControlsBeingSet() const { return ctx_.Link.ControlsBeingSet; }

int AppBusHost::SendCommand(int code, const std::array<uint8_t, 8>& args)
{
    // The target is the device selected at the time of the call. The qz:: prefix is needed because
    // the member of the same name would otherwise hide the free function.
    return qz::SendCommand(ctx_.Link, ctx_.Image.SelectedDevice, code, args);
}

int AppBusHost::SendMemoryWrite(int address, std::span<const uint8_t> bytes) { return ctx_.Strips.SendMemoryWrite(address, bytes); }
const std::array<std::string, 61>& AppBusHost::PanText() const { return ctx_.Tables.PanText; }
std::filesystem::path AppBusHost::StartFolder() const { return ctx_.Connect.StartFolder; }
BusPanelStatus& AppBusHost::BusStatus() { return ctx_.Connect.Bus; }
bool AppBusHost::TraceButtonVisible() const { return ctx_.Connect.TraceButtonVisible; }
// The poll runs the USB painters only while this is true, so whoever opens or closes the window
// through this reference decides whether its meters move.
bool& AppBusHost::UsbWindowOpen() { return ctx_.Shell.UsbWindowOpen; }
bool& AppBusHost::RtaWindowOpen() { return ctx_.Shell.RtaWindowOpen; }

// ---------------------------------------------------------------- input strips and their order

void AppBusHost::InitFrmInputMix(int family) { ctx_.InitFrmInputMix(FamilyOf(family)); }

strips::InputStripScreen* AppBusHost::InputStrips(int family) const { return InputStripsOf(ctx_, family); }

// The mask and channel go unchanged to the strip screen of the family; without that screen the
// call is dropped.
void AppBusHost::LoadInputMuteVal(int family, uint32_t mask, int channel)
{
    if (strips::InputStripScreen* strips = InputStrips(family))
        strips->LoadInMuteVal(mask, channel);
}

void AppBusHost::LoadInputSolo(int family, uint32_t mask, int channel)
{
    if (strips::InputStripScreen* strips = InputStrips(family))
        strips->LoadInSolo(mask, channel);
}

void AppBusHost::InitStatusInfo(int family) { ctx_.InitStatusInfo(FamilyOf(family)); }

int AppBusHost::StripScroll28() const
{
    // Without the screen the scroll reads as 0, the same as an unscrolled console.
    return ctx_.Screens.FrmInputMix28 != nullptr ? ctx_.Screens.FrmInputMix28->StripScroll28() : 0;
}

void AppBusHost::SetStripScroll28(int scroll)
{
    if (ctx_.Screens.FrmInputMix28 != nullptr)
        ctx_.Screens.FrmInputMix28->SetStripScroll28(scroll);
}

// Returns a copy, so changing it moves nothing until it is handed back through
// ApplyInputStripOrder or SetEfxStripOrder. Without the strip screen the order is the identity.
strips::StripOrder AppBusHost::StripOrders() const
{
    if (ctx_.Screens.FrmInputMix28 == nullptr)
        return strips::IdentityStripOrder();
    return ctx_.Screens.FrmInputMix28->Console().Order();
}

void AppBusHost::ApplyInputStripOrder(const strips::StripOrder& order)
{
    strips::FrmInputMix28* strips = ctx_.Screens.FrmInputMix28;
    if (strips == nullptr)
        return;
    // The order of these steps matters: positions are laid out from the new order, and setting the
    // scroll to its own current value then applies it again to the strips just placed. Only the
    // input half of the order is used here.
    strips->Console().SetInputStripOrder(order.input);
    strips->InitilaizePosition();
    strips->SetStripScroll28(strips->StripScroll28());
}

// Stores only the effect half and places nothing; PlaceReturnStrips is the separate step that lays
// out the return screen again.
void AppBusHost::SetEfxStripOrder(const strips::StripOrder& order)
{
    if (ctx_.Screens.FrmInputMix28 != nullptr)
        ctx_.Screens.FrmInputMix28->Console().SetEfxStripOrder(order.efx);
}

// ---------------------------------------------------------------- windows of other areas

QWidget* AppBusHost::EditorWindowOf(int family, EditorWindow window) const
{
    const ShellScreens& s = ctx_.Screens;
    // Only 1 selects the 28 family's screens; any other number falls to the other family.
    const bool big = family == 1;
    switch (window) {
    case EditorWindow::Overview: return big ? s.FrmInfoMain28 : s.FrmInfoMain;
    case EditorWindow::InputEditor: return big ? s.FrmInputPar28 : s.FrmInputPar;
    // One screen serves both families here, so the family number makes no difference, as for the
    // outputs and setup below.
    case EditorWindow::EffectsEditor: return s.FrmEditEfx;
    case EditorWindow::Ducker: return big ? s.FrmDucker28 : s.FrmDucker;
    case EditorWindow::FeedbackEditor: return big ? s.FrmEditfeeback28 : s.FrmEditFeeback;
    case EditorWindow::MainOutput: return s.FrmMaster;
    case EditorWindow::AuxOutput: return s.FrmAux;
    case EditorWindow::OutputLevels: return s.FrmOutput28;
    case EditorWindow::Setup: return s.FrmSetup;
    }
    // Null is a valid answer: showing and hiding both skip a screen that does not exist.
    return nullptr;
}

void AppBusHost::ShowOverview(int family) { MDIFrmMain::BringScreenToFront(EditorWindowOf(family, EditorWindow::Overview)); }

void AppBusHost::ShowInputEditor(int family)
{
    // Initialised before it is raised, so the editor does not come to the front with the values of
    // an earlier visit.
    ctx_.InitFrmInputPar(FamilyOf(family));
    MDIFrmMain::BringScreenToFront(EditorWindowOf(family, EditorWindow::InputEditor));
}

void AppBusHost::ShowEffectsEditor()
{
    // With one screen for both families and no family parameter, the selected mixer decides how it
    // is set up.
    ctx_.InitFrmEditEFX(ctx_.Image.SelectedFamily);
    MDIFrmMain::BringScreenToFront(ctx_.Screens.FrmEditEfx);
}

void AppBusHost::ShowDucker(int family) { ctx_.ShowFrmDucker(FamilyOf(family)); }
void AppBusHost::ShowFeedbackEditor(int family) { ctx_.ShowFrmEditFeeback(FamilyOf(family)); }

void AppBusHost::ShowMainOutput()
{
    ctx_.InitFrmMaster(ctx_.Image.SelectedFamily);
    MDIFrmMain::BringScreenToFront(ctx_.Screens.FrmMaster);
}

void AppBusHost::ShowAuxOutput()
{
    ctx_.InitFrmAux(ctx_.Image.SelectedFamily);
    MDIFrmMain::BringScreenToFront(ctx_.Screens.FrmAux);
}

void AppBusHost::ShowSetupWindow() { MDIFrmMain::BringScreenToFront(ctx_.Screens.FrmSetup); }

// Leaves the page's shown flag alone; a caller that hides an editor has to clear it through
// SetPageShown.
void AppBusHost::HideEditorWindow(int family, EditorWindow window) { MDIFrmMain::HideScreen(EditorWindowOf(family, window)); }

bool AppBusHost::ShowUsbWindow() { return ctx_.ShowUsbWindow(); }
// False while the window does not exist, so the caller can tell that nothing opened.
bool AppBusHost::ShowRtaWindow() { return MDIFrmMain::ShowWindow(ctx_.Screens.RtaWindow); }

void AppBusHost::ShowTraceWindow()
{
    // Unlike the static show helpers, ShowInside needs the main window itself, so nothing happens
    // until the context has one.
    if (ctx_.MainWindow != nullptr)
        ctx_.MainWindow->ShowInside(ctx_.Screens.TraceWindow);
}

void AppBusHost::InitFamilyForms(int family) { qz::InitFamilyForms(ctx_.Connect, family); }

// Runs the same operations as the setup area on the shared setup context. Recall, Store, Save and
// Load are also given the main window, which may be null.
void AppBusHost::PresetButton_Click(PresetButton button)
{
    SetupContext& setup = ctx_.Setup;
    switch (button) {
    case PresetButton::UpdateGui: UpdateGuiClick(setup); break;
    case PresetButton::SetDefault: SetDefaultClick(setup); break;
    case PresetButton::Recall: RecallClick(setup, ctx_.MainWindow); break;
    case PresetButton::Store: StoreClick(setup, ctx_.MainWindow); break;
    case PresetButton::Save: SavePresetToPC(setup, ctx_.MainWindow); break;
    case PresetButton::Load: LoadPresetFromPC(setup, ctx_.MainWindow); break;
    }
}

// ---------------------------------------------------------------- this area's screens

void AppBusHost::InitFrmBusEfx(int family)
{
    // OfFamily picks between the two screens by family number, and a null result skips the call.
    // The other methods that have a screen per family follow the same pattern.
    if (auto* returns = OfFamily(family, ctx_.Screens.FrmBusEfx, ctx_.Screens.FrmBusEfx28))
        returns->InitFrmBusEfx();
}

void AppBusHost::InitFrmFaderSelect(int family)
{
    if (auto* master = OfFamily(family, ctx_.Screens.FrmFaderSelect, ctx_.Screens.FrmFaderSelect28))
        master->InitFrmFaderSelect();
}

void AppBusHost::InitFrmOutput()
{
    if (ctx_.Screens.FrmOutput28 != nullptr)
        ctx_.Screens.FrmOutput28->InitFrmOutput();
}

void AppBusHost::ShowOutputLevels() { MDIFrmMain::BringScreenToFront(ctx_.Screens.FrmOutput28); }

void AppBusHost::LoadReturnMuteVal(int family, uint32_t mask, int fx)
{
    if (auto* returns = OfFamily(family, ctx_.Screens.FrmBusEfx, ctx_.Screens.FrmBusEfx28))
        returns->LoadInMuteVal(mask, fx);
}

void AppBusHost::LoadReturnSolo(int family, uint32_t mask, int fx)
{
    if (auto* returns = OfFamily(family, ctx_.Screens.FrmBusEfx, ctx_.Screens.FrmBusEfx28))
        returns->LoadInSolo(mask, fx);
}

// The master panel takes a bit number where the strips take a channel and the returns an effect.
void AppBusHost::LoadMasterMuteVal(int family, uint32_t mask, int bit)
{
    if (auto* master = OfFamily(family, ctx_.Screens.FrmFaderSelect, ctx_.Screens.FrmFaderSelect28))
        master->LoadInMuteVal(mask, bit);
}

void AppBusHost::LoadMasterSolo(int family, uint32_t mask, int bit)
{
    if (auto* master = OfFamily(family, ctx_.Screens.FrmFaderSelect, ctx_.Screens.FrmFaderSelect28))
        master->LoadInSolo(mask, bit);
}

void AppBusHost::CopyOutputStrip(int from, int to)
{
    if (ctx_.Screens.FrmOutput28 != nullptr)
        ctx_.Screens.FrmOutput28->CopyStrip(from, to);
}

// Runs the order editor as a modal dialog and returns only once it is closed. The editor borrows
// the main window's two popup menus and hears of the chosen item through that window's signals.
// Without a main window it still opens, but with null menus and no connections.
void AppBusHost::ShowOrderEditor()
{
    MDIFrmMain* main = ctx_.MainWindow;
    FrmOrderBusChn editor(*this, main != nullptr ? main->MenuAssignedChn() : nullptr,
                          main != nullptr ? main->MenuAssignedEfx() : nullptr, main);
    // The editor is a local object, so Qt drops these connections when it is destroyed on return,
    // and a later menu choice cannot reach a dead dialog.
    if (main != nullptr) {
        QObject::connect(main, &MDIFrmMain::AssignedChChosen, &editor, &FrmOrderBusChn::SetNewPosition);
        QObject::connect(main, &MDIFrmMain::AssignedEfxChosen, &editor, &FrmOrderBusChn::SetNewEfxPosition);
    }
    editor.exec();
}

void AppBusHost::PlaceReturnStrips()
{
    if (ctx_.Screens.FrmBusEfx28 != nullptr)
        ctx_.Screens.FrmBusEfx28->PlaceAgain();
}

void AppBusHost::InitFrmBusGroup()
{
    if (ctx_.Screens.FrmBusGroup != nullptr)
        ctx_.Screens.FrmBusGroup->InitFrmBusGroup();
}

void AppBusHost::InitFrmMainOut()
{
    if (ctx_.Screens.FrmMainOut != nullptr)
        ctx_.Screens.FrmMainOut->InitFrmMainOut();
}

void AppBusHost::InitFrmFaderMonitor(int family)
{
    if (auto* monitor = OfFamily(family, ctx_.Screens.FrmFaderMonitor, ctx_.Screens.FrmFaderMonitor28))
        monitor->InitFrmFaderMonitor();
}

void AppBusHost::InitFrmBus()
{
    if (ctx_.Screens.FrmBus != nullptr)
        ctx_.Screens.FrmBus->InitFrmBus();
}

// This and LoadEditButton call a method of the same name on two different panels, so take care not
// to swap the screens.
void AppBusHost::LoadBusButton(int family, int index)
{
    if (auto* panel = OfFamily(family, ctx_.Screens.FrmBusButton, ctx_.Screens.FrmBusButton28))
        panel->LoadButtonBus(index);
}

void AppBusHost::LoadEditButton(int family, int index)
{
    if (auto* panel = OfFamily(family, ctx_.Screens.FrmEditButton, ctx_.Screens.FrmEditButton28))
        panel->LoadButtonBus(index);
}

// Changes only the button on the bus screen; the flag TraceButtonVisible() returns is not written
// here.
void AppBusHost::SetTraceButtonVisible(bool visible)
{
    if (ctx_.Screens.FrmBus != nullptr)
        ctx_.Screens.FrmBus->SetTraceButtonVisible(visible);
}

// Writing through the reference from BusStatus() notifies nobody, so this has to be called
// afterwards for the bus screen to show the new values.
void AppBusHost::BusStatusChanged()
{
    if (ctx_.Screens.FrmBus != nullptr)
        ctx_.Screens.FrmBus->ShowStatus();
}

void AppBusHost::PaintUsbButtonIdle()
{
    // Turns the enum back into the number OfFamily expects: Family28 gives 1, anything else 0.
    // Only the selected family's panel is repainted.
    const int family = ctx_.Image.SelectedFamily == MixerFamily::Family28 ? 1 : 0;
    if (auto* panel = OfFamily(family, ctx_.Screens.FrmEditButton, ctx_.Screens.FrmEditButton28))
        panel->PaintUsbButton(false);
}

void AppBusHost::PaintRtaButtonIdle()
{
    const int family = ctx_.Image.SelectedFamily == MixerFamily::Family28 ? 1 : 0;
    if (auto* panel = OfFamily(family, ctx_.Screens.FrmEditButton, ctx_.Screens.FrmEditButton28))
        panel->PaintRtaButton(false);
}

// Copies the names in the device image to the captions. The effect returns have a screen per
// family and are labelled even when that family is not selected; the output and group screens are
// shared and follow the selected family only.
void AppBusHost::ShowNameLabels(int family)
{
    const DeviceImage& image = ctx_.Image;
    const bool big = family == 1;
    if (auto* returns = OfFamily(family, ctx_.Screens.FrmBusEfx, ctx_.Screens.FrmBusEfx28)) {
        // The console's own strip count limits the loop, so it must not exceed the length of the
        // family's name table.
        for (int k = 0; k < returns->Console().Strips(); ++k)
            returns->SetCaption(k, NameForDisplay(big ? image.FxNames28[static_cast<size_t>(k)]
                                                      : image.FxNames16[static_cast<size_t>(k)]));
    }
    // Stops here for the other family, whose names would otherwise overwrite the captions of the
    // mixer on display.
    if (FamilyOf(family) != image.SelectedFamily)
        return;
    if (ctx_.Screens.FrmOutput28 != nullptr) {
        // The 28 family has six aux names, indexes 0 to 5, and the other family four.
        for (int a = 0; a < (big ? 6 : 4); ++a)
            ctx_.Screens.FrmOutput28->SetCaption(a, NameForDisplay(big ? image.AuxNames28[static_cast<size_t>(a)]
                                                                          : image.AuxNames16[static_cast<size_t>(a)]));
    }
    if (ctx_.Screens.FrmBusGroup != nullptr) {
        // Both families have the same number of DCA groups, so only the name table differs.
        for (int d = 0; d < kDcaCount; ++d)
            ctx_.Screens.FrmBusGroup->SetCaption(d, NameForDisplay(big ? image.DcaNames28[static_cast<size_t>(d)]
                                                                        : image.DcaNames16[static_cast<size_t>(d)]));
    }
}

} // namespace qz::buses
