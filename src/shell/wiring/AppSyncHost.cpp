/*
 * Gives the handlers of received messages their way into the application context: device records
 * and selections, the link's flags, the whole-memory re-read, and the screens that show what
 * arrived. A call runs from a handler through a short forward to one screen, picked by family,
 * output page or editor. Screens are looked up on each call, and a null one is skipped. Many
 * methods drop the values they receive because the screen paints from the device record, so the
 * record must be up to date before they are called. Flags and selections are live fields that
 * other hosts of the same context also use.
 */
#include "shell/wiring/AppSyncHost.h"

#include "link/MemoryTransfer.h"
#include "link/connect/NameEdits.h"
#include "screens/buses/FrmBusButton.h"
#include "screens/buses/FrmBusEfx.h"
#include "screens/buses/FrmBusGroup.h"
#include "screens/buses/FrmFaderMonitor.h"
#include "screens/buses/FrmFaderSelect.h"
#include "screens/buses/FrmMainOut.h"
#include "screens/buses/FrmOutput28.h"
#include "screens/channel/FrmInputPar.h"
#include "screens/effects/FrmDucker.h"
#include "screens/effects/FrmEditEfx.h"
#include "screens/effects/EfxRecordMap.h"
#include "screens/effects/FrmEditFeeback.h"
#include "screens/output_eq/FrmMonitorRTA.h"
#include "screens/output_eq/OutputEqEditor.h"
#include "screens/outputs/FrmAux.h"
#include "screens/outputs/FrmMaster.h"
#include "screens/overview/FrmInfoMain.h"
#include "screens/strips/FrmInputMix.h"
#include "screens/strips/FrmInputMix28.h"
#include "shell/AppContext.h"
#include "shell/wiring/FamilyScreens.h"
#include "state/StatePacking.h"

#include <QTimer>

#include <algorithm>

namespace qz {

namespace {

// Turns a slot number into an array index that is always in range: -1 becomes 0 and kSlotCount
// becomes the last entry. With no valid slot the accessors below therefore answer for an end slot
// instead of reporting an error.
std::size_t SlotIndex(int slot) { return static_cast<std::size_t>(std::clamp(slot, 0, kSlotCount - 1)); }

// While the link is busy the job waits; it runs once, on the event loop, as soon as it is free.
constexpr int kLinkFreeRetryMs = 10;

// A link that is free at the call runs the job at once, before this function returns; only a busy
// one defers it. Each retry tests the flag again, so a link busy for 25 ms is tried after about 10
// and 20 ms and the job runs at about 30. The retries need a running event loop on the calling
// thread.
void RunWhenFree(const AppContext& ctx, std::function<void()> job)
{
    if (ctx.Link.LinkBusy) {
        // The context is captured by reference and must outlive the waiting job. The lambda is
        // mutable because it moves the job out of its own capture into the next attempt; without
        // that keyword the captured job would be const and could not be moved.
        QTimer::singleShot(kLinkFreeRetryMs, [&ctx, job = std::move(job)]() mutable { RunWhenFree(ctx, std::move(job)); });
        return;
    }
    job();
}

} // namespace

// ---------------------------------------------------------------- screens by family
namespace {

// Family 1 picks the 28-channel screen and any other value the other one; the two pickers below
// follow the same rule. The pointer may be null while the screen does not exist, so callers test
// it before use.
buses::FrmFaderSelect* MasterOf(AppContext& ctx, int family)
{
    return family == 1 ? ctx.Screens.FrmFaderSelect28 : ctx.Screens.FrmFaderSelect;
}
buses::FrmBusEfx* ReturnsOf(AppContext& ctx, int family)
{
    return family == 1 ? ctx.Screens.FrmBusEfx28 : ctx.Screens.FrmBusEfx;
}
buses::FrmFaderMonitor* MonitorOf(AppContext& ctx, int family)
{
    return family == 1 ? ctx.Screens.FrmFaderMonitor28 : ctx.Screens.FrmFaderMonitor;
}
outputs::OutputBusScreen* PageOf(AppContext& ctx, sync::OutputPage page)
{
    // The two pages have different classes, so both are cast to their common base to give the
    // conditional one type. A null page stays null through the cast, which keeps the callers'
    // tests valid.
    return page == sync::OutputPage::Master ? static_cast<outputs::OutputBusScreen*>(ctx.Screens.FrmMaster)
                                            : static_cast<outputs::OutputBusScreen*>(ctx.Screens.FrmAux);
}
output_eq::OutputEqEditor* EditorOf(AppContext& ctx, sync::EqEditor editor)
{
    // Any value other than Main leads to the aux editor, in the same way as the page picker treats
    // any page other than Master as aux.
    return editor == sync::EqEditor::Main ? ctx.Screens.FrmEditOut : ctx.Screens.FrmEditAuxGraph;
}

} // namespace

// ---------------------------------------------------------------- state
DeviceImage& AppSyncHost::Image() { return ctx_.Image; }
int AppSyncHost::SelectedBus(int slot) const { return ctx_.Connect.SelectedBus[SlotIndex(slot)]; }
int AppSyncHost::SelectedInput(int slot) const { return ctx_.Connect.SelectedInput[SlotIndex(slot)]; }
int AppSyncHost::SelectedAux(int slot) const { return ctx_.Connect.SelectedAux[SlotIndex(slot)]; }
bool AppSyncHost::MasterShown(int slot) const { return ctx_.Shell.MasterShown[SlotIndex(slot)]; }
bool AppSyncHost::AuxShown(int slot) const { return ctx_.Shell.AuxShown[SlotIndex(slot)]; }
bool AppSyncHost::OutputShown(int slot) const { return ctx_.Shell.OutputShown[SlotIndex(slot)]; }
bool AppSyncHost::EditEfxShown(int slot) const { return ctx_.Shell.EditEfxShown[SlotIndex(slot)]; }
bool AppSyncHost::EditOutWindowOpen() const { return ctx_.OutputEq.EditOutWindowOpen; }
bool AppSyncHost::EditAuxGraphWindowOpen() const { return ctx_.OutputEq.EditAuxGraphWindowOpen; }
bool AppSyncHost::RtaWindowOpen() const { return ctx_.Shell.RtaWindowOpen; }
const std::array<double, 32>& AppSyncHost::RevDecay() const { return ctx_.Tables.RevDecay; }
const std::array<double, 12>& AppSyncHost::SmallRoomDecay() const { return ctx_.Tables.SmallRoomDecay; }
const std::array<double, 12>& AppSyncHost::MidRoomDecay() const { return ctx_.Tables.MidRoomDecay; }
// This table has 13 entries while the small and mid room tables have 12, so index 12 is valid here
// but lies past the end of those two. An index must be checked against the table it is used with.
const std::array<double, 13>& AppSyncHost::LargeRoomDecay() const { return ctx_.Tables.LargeRoomDecay; }
// Without the 28-channel strip screen the scroll position reads as 0, so a caller needs no test of
// its own.
int AppSyncHost::StripScroll28() const { return ctx_.Screens.FrmInputMix28 != nullptr ? ctx_.Screens.FrmInputMix28->StripScroll28() : 0; }
std::array<bool, 8>& AppSyncHost::EfxMemberShown() { return ctx_.EfxState.EfxMemberShown; }
// The slot is clamped but the pair is not: at() throws std::out_of_range for a pair past the
// table, and a negative pair becomes a huge index and throws as well. Valid pairs are those of the
// family's own table, so check the family before passing a pair number on.
void AppSyncHost::SetPairLinked(int family, int slot, int pair, int state)
{
    if (family == 1)
        ctx_.Strips.PairLinked28[SlotIndex(slot)].at(static_cast<std::size_t>(pair)) = static_cast<int16_t>(state);
    else
        ctx_.Strips.PairLinked16[SlotIndex(slot)].at(static_cast<std::size_t>(pair)) = static_cast<int16_t>(state);
}
// Writes the same cell that SelectedBus reads and that AppStripHost::StripView returns, so the
// strips see the new view on their next query. Nothing is repainted here; the value is narrowed to
// 16 bits.
void AppSyncHost::SetSelectedBus(int slot, int view) { ctx_.Connect.SelectedBus[SlotIndex(slot)] = static_cast<int16_t>(view); }

// This and the next references are the link's own flags, not copies. AppStripHost reads
// SendingSuppressed and ControlsBeingSet from the same place, so a value set here also holds for
// the strips. Nothing in this class puts a flag back, so whoever raises one around a screen update
// has to restore the earlier value afterwards.
bool& AppSyncHost::SendingSuppressed() { return ctx_.Link.SendingSuppressed; }
bool& AppSyncHost::EfxSendingSuppressed() { return ctx_.Link.EfxSendingSuppressed; }
bool& AppSyncHost::ControlsBeingSet() { return ctx_.Link.ControlsBeingSet; }
bool& AppSyncHost::SyncPaused() { return ctx_.Link.SyncPaused; }
int16_t& AppSyncHost::EqSendEnabled() { return ctx_.OutputEq.EqSendEnabled; }
// The same field that AppRtaHost::RtaOn hands out, as is RtaSource below, so a received change and
// one made on the analyser screen meet in one place.
int16_t& AppSyncHost::RtaOn() { return ctx_.Analyser.RtaOn; }
int16_t& AppSyncHost::RtaSource() { return ctx_.Analyser.RtaSource; }

// ---------------------------------------------------------------- whole-memory re-read
bool AppSyncHost::LinkBusy() const { return ctx_.Link.LinkBusy; }
void AppSyncHost::RunWhenLinkFree(std::function<void()> job) { RunWhenFree(ctx_, std::move(job)); }
// Passes the transfer's result back unchanged, so the caller decides what a failed read means.
// LinkBusy is not tested here; RunWhenLinkFree is the way to wait for the link first. Unlike in
// the accessors above, the slot is handed on without clamping and must already be valid.
bool AppSyncHost::ReadImage(int family, int slot)
{
    return family == 1 ? ReadImage28(ctx_.Link, slot) : ReadImage16(ctx_.Link, slot);
}
void AppSyncHost::UnpackState(int family, int slot)
{
    if (family == 1)
        UnpackState28(ctx_.Image, slot, ctx_);
    else
        UnpackState16(ctx_.Image, slot, ctx_);
}
void AppSyncHost::ShowPresetCaption(const std::string& name, int number) { qz::ShowPresetCaption(ctx_.Connect, name, number); }

// ---------------------------------------------------------------- input strips
void AppSyncHost::StripFader(int family, int strip, int) { if (auto* s = InputStripsOf(ctx_, family)) s->ShowLevelFromRecord(strip); }
// The pan value is dropped, as the level is in StripFader: the strip gets only its number and
// takes the value from the record. Calling either before the record is updated would show the old
// setting.
void AppSyncHost::StripPan(int family, int strip, int) { if (auto* s = InputStripsOf(ctx_, family)) s->ShowPanFromRecord(strip); }
void AppSyncHost::StripLoadInMuteVal(int family, uint32_t mask, int ch) { if (auto* s = InputStripsOf(ctx_, family)) s->LoadInMuteVal(mask, ch); }
void AppSyncHost::StripLoadInSolo(int family, uint32_t mask, int ch) { if (auto* s = InputStripsOf(ctx_, family)) s->LoadInSolo(mask, ch); }
void AppSyncHost::StripLoadInAuxPaflVal(int family, uint32_t mask, int strip) { if (auto* s = InputStripsOf(ctx_, family)) s->LoadInAuxPaflVal(mask, strip); }
void AppSyncHost::StripLoadInpSoloPafl(int family, uint32_t mask, int ch) { if (auto* s = InputStripsOf(ctx_, family)) s->LoadInpSoloPafl(mask, ch); }
// Mind the argument order: value, channel, DCA here, but DCA, channel, value in the next method.
// All three are plain ints, so a swapped call still compiles.
void AppSyncHost::StripLoadImgDCAAFL(int family, int value, int ch, int dca) { if (auto* s = InputStripsOf(ctx_, family)) s->LoadImgDCAAFL(value, ch, dca); }
void AppSyncHost::StripEnableDisbaleDCADest(int family, int dca, int ch, int value) { if (auto* s = InputStripsOf(ctx_, family)) s->EnableDisbaleDCADest(dca, ch, value); }
void AppSyncHost::StripSourceCaption(int family, int ch, const std::string& caption) { if (auto* s = InputStripsOf(ctx_, family)) s->SetInMicLineCaption(ch, caption); }
void AppSyncHost::StripPhaseMark(int family, int ch, bool on) { if (auto* s = InputStripsOf(ctx_, family)) s->SetPhaseMark(ch, on); }
void AppSyncHost::StripPhantomMark(int family, int ch, bool on) { if (auto* s = InputStripsOf(ctx_, family)) s->SetPhantomMark(ch, on); }
void AppSyncHost::StripLinkMarks(int family, int pair, bool shown) { if (auto* s = InputStripsOf(ctx_, family)) s->SetLinkMarks(pair, shown); }
void AppSyncHost::InitFrmInputMix(int family) { ctx_.InitFrmInputMix(FamilyOf(family)); }

// ---------------------------------------------------------------- channel editor: a received row
// is painted from the record, the code and the text of each field together.
void AppSyncHost::EditorGainText(int family, const std::string&) { ShowEditorRow(family, channel::EditorRow::Gain); }
void AppSyncHost::EditorDelay(int family, int) { ShowEditorRow(family, channel::EditorRow::Delay); }
void AppSyncHost::EditorGate(int family, bool, int, int, int, int) { ShowEditorRow(family, channel::EditorRow::Gate); }
void AppSyncHost::EditorCompressor(int family, int, int, int, int, int) { ShowEditorRow(family, channel::EditorRow::Compressor); }
void AppSyncHost::EditorPhantomSwitch(int family, bool) { ShowEditorRow(family, channel::EditorRow::Phantom); }
// The five methods above all end here. They drop their arguments and name only the row, which the
// editor then paints, so two messages for the same row lead to the same call. Adding a value to
// such a message needs a change in the record and the editor's row, not here.
void AppSyncHost::ShowEditorRow(int family, channel::EditorRow row) { if (auto* e = ctx_.InputParOf(FamilyOf(family))) e->ShowReceivedRow(row); }
void AppSyncHost::LoadInpMutePst(int family, uint32_t mask, int ch) { if (auto* e = ctx_.InputParOf(FamilyOf(family))) e->LoadInpMutePst(mask, ch); }
void AppSyncHost::LoadInPhase(int family, uint32_t mask, int ch) { if (auto* e = ctx_.InputParOf(FamilyOf(family))) e->LoadInPhase(mask, ch); }
void AppSyncHost::LoadMicLine(int family, uint32_t mask, int ch) { if (auto* e = ctx_.InputParOf(FamilyOf(family))) e->LoadMicLine(mask, ch); }
void AppSyncHost::LoadInGainsSens(int family, int ch) { if (auto* e = ctx_.InputParOf(FamilyOf(family))) e->LoadInGainsSens(ch); }
void AppSyncHost::LabelLinkInExtenal(int family, int pair, int state) { if (auto* e = ctx_.InputParOf(FamilyOf(family))) e->LabelLinkInExtenal(pair, state); }
void AppSyncHost::PrintLabelFeedback(int family, int ch) { if (auto* e = ctx_.InputParOf(FamilyOf(family))) e->PrintLabelFeedback(ch); }
// The equaliser page shows reported values without writing the record while EqSendEnabled is 0.
void AppSyncHost::EditorEqBandControls(int family, int band, int type, int gain, int q, const std::string& frequency)
{
    // Here the received values themselves go on to the editor, unlike in the row methods above, so
    // they must agree with the record when this is called.
    if (auto* e = ctx_.InputParOf(FamilyOf(family)))
        e->SetEqBandControls(band, type, gain, q, frequency);
}
void AppSyncHost::Grafica_filtro_Inp(int family, int band) { if (auto* e = ctx_.InputParOf(FamilyOf(family))) e->Grafica_filtro_Inp(band); }
void AppSyncHost::graf_hp_Inp(int family) { if (auto* e = ctx_.InputParOf(FamilyOf(family))) e->graf_hp_Inp(); }
void AppSyncHost::EditorLoadEqFilter(int family, int ch, int band) { if (auto* e = ctx_.InputParOf(FamilyOf(family))) e->LoadEqFilter(ch, band); }
void AppSyncHost::EditorEqFlatfromExternal(int family) { if (auto* e = ctx_.InputParOf(FamilyOf(family))) e->EqFlatfromExternal(); }
void AppSyncHost::LabelCheckEqMorphExternal(int family) { if (auto* e = ctx_.InputParOf(FamilyOf(family))) e->LabelCheckEqMorphExternal(); }
void AppSyncHost::LoadInHPExternal(int family, int ch) { if (auto* e = ctx_.InputParOf(FamilyOf(family))) e->LoadInHPExternal(ch); }

// ---------------------------------------------------------------- bus masters and returns
void AppSyncHost::MasterStripFader(int family, int code) { if (auto* s = MasterOf(ctx_, family)) s->ShowFaderCode(code); }
void AppSyncHost::MasterStripLoadInMuteVal(int family, uint32_t mask, int i) { if (auto* s = MasterOf(ctx_, family)) s->LoadInMuteVal(mask, i); }
void AppSyncHost::MasterStripLoadInSolo(int family, uint32_t mask, int i) { if (auto* s = MasterOf(ctx_, family)) s->LoadInSolo(mask, i); }
// Goes to the context by family and not to the screen pointer that the neighbouring methods take
// from MasterOf, so no null test is made here.
void AppSyncHost::InitFrmFaderSelect(int family) { ctx_.InitFrmFaderSelect(FamilyOf(family)); }
void AppSyncHost::ReturnFader(int family, int fx, int code) { if (auto* s = ReturnsOf(ctx_, family)) s->ShowFaderCode(fx, code); }
void AppSyncHost::ReturnPan(int family, int fx, int pan) { if (auto* s = ReturnsOf(ctx_, family)) s->ShowPan(fx, pan); }
void AppSyncHost::ReturnLoadInMuteVal(int family, uint32_t mask, int fx) { if (auto* s = ReturnsOf(ctx_, family)) s->LoadInMuteVal(mask, fx); }
void AppSyncHost::ReturnLoadInSolo(int family, uint32_t mask, int fx) { if (auto* s = ReturnsOf(ctx_, family)) s->LoadInSolo(mask, fx); }
void AppSyncHost::ReturnTypeCaptions(int family) { if (auto* s = ReturnsOf(ctx_, family)) s->LoadTypeCaptions(); }
void AppSyncHost::MainOutFader(int side, int code) { if (auto* s = ctx_.Screens.FrmMainOut) s->ShowFaderCode(side, code); }
void AppSyncHost::MainOutLoadInMuteVal(uint32_t mask, int i) { if (auto* s = ctx_.Screens.FrmMainOut) s->LoadInMuteVal(mask, i); }
void AppSyncHost::OutputFader(int element, int code) { if (auto* s = ctx_.Screens.FrmOutput28) s->ShowFaderCode(element, code); }
// The mask comes first, then i, then the element. The last two are both ints and easy to swap
// unnoticed; OutputFader takes the element first.
void AppSyncHost::OutputLoadInMuteVal(uint32_t mask, int i, int element) { if (auto* s = ctx_.Screens.FrmOutput28) s->LoadInMuteVal(mask, i, element); }
void AppSyncHost::DcaFader(int dca, int code) { if (auto* s = ctx_.Screens.FrmBusGroup) s->ShowFaderCode(dca, code); }
void AppSyncHost::DcaLoadInMuteVal(uint32_t mask, int dca) { if (auto* s = ctx_.Screens.FrmBusGroup) s->LoadInMuteVal(mask, dca); }
void AppSyncHost::DcaLoadInSolo(uint32_t mask, int dca) { if (auto* s = ctx_.Screens.FrmBusGroup) s->LoadInSolo(mask, dca); }
void AppSyncHost::MonitorFader(int family, int fader, int code) { if (auto* s = MonitorOf(ctx_, family)) s->ShowFaderCode(fader, code); }
void AppSyncHost::PrintMonMute(int family) { if (auto* s = MonitorOf(ctx_, family)) s->PrintMonMute(); }
// Brings the monitor's aux options in line with the record of the selected device. The mode is
// read from the record of the same family as the screen, since the two families keep separate
// state arrays; reading the other one would enable or disable the link control by the wrong
// device's setting.
void AppSyncHost::MonitorToAuxOptions(int family)
{
    buses::FrmFaderMonitor* monitor = MonitorOf(ctx_, family);
    if (monitor == nullptr)
        return;
    const std::size_t slot = SlotIndex(ctx_.Image.SelectedDevice);
    const int mode = family == 1 ? ctx_.Image.DeviceState28[slot].MonToAux : ctx_.Image.DeviceState16[slot].MonToAux;
    monitor->PaintMonToAux();
    // The sum on the last aux leaves nothing to link.
    monitor->SetLinkEnabled(mode != 2);
}
void AppSyncHost::MonitorSourceOptions(int family) { if (auto* s = MonitorOf(ctx_, family)) s->PaintMonSource(); }
void AppSyncHost::LoadButtonBus(int family, int view)
{
    if (auto* s = family == 1 ? ctx_.Screens.FrmBusButton28 : ctx_.Screens.FrmBusButton)
        s->LoadButtonBus(view);
}

// ---------------------------------------------------------------- output pages
void AppSyncHost::LoadMainPhase() { if (auto* s = ctx_.Screens.FrmMaster) s->LoadMainPhase(); }
void AppSyncHost::AuxLoadInPhase(uint32_t mask, int aux) { if (auto* s = ctx_.Screens.FrmAux) s->LoadInPhase(mask, aux); }
void AppSyncHost::OutputDelay(sync::OutputPage page, int twentieths) { if (auto* s = PageOf(ctx_, page)) s->ShowReceivedDelay(twentieths); }
void AppSyncHost::OutputCompressor(sync::OutputPage page, int ratioByte, int knee, int attack, int release, int threshold)
{
    // The cast keeps the low 8 bits of the ratio: 0x1A5 would arrive as 0xA5. The ratio is meant
    // as one raw byte, so pass it as it came and not as a computed number.
    if (auto* s = PageOf(ctx_, page))
        s->ShowReceivedCompressor(static_cast<uint8_t>(ratioByte), knee, attack, release, threshold);
}
void AppSyncHost::OutputFeedback(sync::OutputPage page, int displacement) { if (auto* s = PageOf(ctx_, page)) s->ShowReceivedFeedback(displacement); }
void AppSyncHost::MainDynFilter(int loBoost, int hiBoost) { if (auto* s = ctx_.Screens.FrmMaster) s->ShowReceivedDynFilter(loBoost, hiBoost); }
// A received band, switch or filter is shown from the record, without the edit path's commit.
void AppSyncHost::OutputLoadEqFilter(sync::OutputPage page, int, int band) { if (auto* s = PageOf(ctx_, page)) s->ShowReceivedBand(band); }
void AppSyncHost::OutputGraficaFiltro(sync::OutputPage page, int band)
{
    // The two pages name this drawing method differently, so the call cannot go through the common
    // base pointer from PageOf. Each branch therefore tests its own screen for null.
    if (page == sync::OutputPage::Master && ctx_.Screens.FrmMaster != nullptr)
        ctx_.Screens.FrmMaster->Grafica_filtro(band);
    else if (page == sync::OutputPage::Aux && ctx_.Screens.FrmAux != nullptr)
        ctx_.Screens.FrmAux->Grafica_filtro_Out(band);
}
void AppSyncHost::OutputEqFlatfromExternal(sync::OutputPage page) { if (auto* s = PageOf(ctx_, page)) s->EqFlatfromExternal(); }
void AppSyncHost::OutputGeqBypfromExternal(sync::OutputPage page) { if (auto* s = PageOf(ctx_, page)) s->GeqBypfromExternal(); }
void AppSyncHost::CalcFDT_filtro_Geq_External(sync::OutputPage page, int band) { if (auto* s = PageOf(ctx_, page)) s->CalcFDT_filtro_Geq_External(band); }
// The frequency text and the last number are ignored; only the filter index s reaches the page.
// The page pointer is called p here because s is already taken by that index.
void AppSyncHost::OutputHpLpControls(sync::OutputPage page, int s, const std::string&, int) { if (auto* p = PageOf(ctx_, page)) p->ShowReceivedFilter(s); }
void AppSyncHost::LoadHPLPExternal(sync::OutputPage page, int s) { if (auto* p = PageOf(ctx_, page)) p->LoadHPLPExternal(s); }

// ---------------------------------------------------------------- output EQ editors: a received
// band or filter is shown from the record (its controls set by the editor), without the commit.
void AppSyncHost::EqEditorLoadEqFilter(sync::EqEditor editor, int, int band) { if (auto* e = EditorOf(ctx_, editor)) e->ShowReceivedBand(band); }
void AppSyncHost::EqEditorGraficaFiltro(sync::EqEditor editor, int band) { if (auto* e = EditorOf(ctx_, editor)) e->Grafica_filtro(band); }
void AppSyncHost::EqEditorEqFlatfromExternal(sync::EqEditor editor) { if (auto* e = EditorOf(ctx_, editor)) e->EqFlatfromExternal(); }
void AppSyncHost::EqEditorGeqBypfromExternal(sync::EqEditor editor) { if (auto* e = EditorOf(ctx_, editor)) e->GeqBypfromExternal(); }
void AppSyncHost::GEqFlatfromExternal(sync::EqEditor editor) { if (auto* e = EditorOf(ctx_, editor)) e->GEqFlatfromExternal(); }
void AppSyncHost::GeqSlider(sync::EqEditor editor, int band, int position) { if (auto* e = EditorOf(ctx_, editor)) e->SetSlider(band, position); }
void AppSyncHost::LoadParametricFilter(sync::EqEditor editor, int band) { if (auto* e = EditorOf(ctx_, editor)) e->LoadParametricFilter(band); }
void AppSyncHost::Grafica_filtro_Geq(sync::EqEditor editor, int band) { if (auto* e = EditorOf(ctx_, editor)) e->Grafica_filtro_Geq(band); }
// As with OutputHpLpControls, only the index is used and the text and number are dropped, so the
// filter must be in the record first.
void AppSyncHost::EqEditorHpLpControls(sync::EqEditor editor, int i, const std::string&, int) { if (auto* e = EditorOf(ctx_, editor)) e->ShowReceivedFilter(i); }
void AppSyncHost::EqEditorLoadHPLP(sync::EqEditor editor, int s) { if (auto* e = EditorOf(ctx_, editor)) e->LoadHPLPExternal(s); }
void AppSyncHost::EqEditorGrafBp(sync::EqEditor editor, int s) { if (auto* e = EditorOf(ctx_, editor)) e->graf_bp(s); }
void AppSyncHost::InitLoadFormExternal(sync::EqEditor editor) { if (auto* e = EditorOf(ctx_, editor)) e->InitLoadFormExternal(); }

// ---------------------------------------------------------------- ducker and eliminators
void AppSyncHost::InitFrmDucker(int family) { ctx_.InitFrmDucker(FamilyOf(family)); }
void AppSyncHost::InitFrmDuckerExternal(int family, int kind) { if (auto* s = ctx_.DuckerOf(FamilyOf(family))) s->InitFrmDuckerExternal(kind); }
void AppSyncHost::InitFrmEditFeeback(int family) { ctx_.InitFrmEditFeeback(FamilyOf(family)); }
void AppSyncHost::PrintFbkBypass(int family, int unit) { if (auto* s = ctx_.FeedbackEditorOf(FamilyOf(family))) s->PrintFbkBypass(unit); }
void AppSyncHost::FeedbackDisplacement(int family, int unit, int code, const std::string&)
{
    // The text worked out by the caller is dropped and the code is passed on, so the editor alone
    // decides how the displacement is written.
    if (auto* s = ctx_.FeedbackEditorOf(FamilyOf(family)))
        s->ShowFreqFeedback(unit, code);
}
void AppSyncHost::PrintSrcChnFbk(int family, int unit, int source) { if (auto* s = ctx_.FeedbackEditorOf(FamilyOf(family))) s->PrintSrcChnFbk(unit, source); }

// ---------------------------------------------------------------- effects editor
// The editor writes a box's text by its own law from the value; a value beyond a list or table
// is shown at its nearest end.
void AppSyncHost::EfxEqBandControls(int index, int gain, int q, const std::string& frequency)
{
    // The editor takes Qt strings, so the frequency is converted here; fromStdString reads the
    // bytes as UTF-8.
    if (auto* s = ctx_.Screens.FrmEditEfx)
        s->ShowReceivedBandControls(index, gain, q, QString::fromStdString(frequency));
}
void AppSyncHost::LoadEfxEqFilter(int index) { if (auto* s = ctx_.Screens.FrmEditEfx) s->ShowReceivedBand(index); }
// The editor shows the filter from the record, as its fill does.
void AppSyncHost::EfxFilterControls(int index, const std::string&, int)
{
    if (auto* s = ctx_.Screens.FrmEditEfx)
        s->ShowReceivedFilter(index);
}
void AppSyncHost::EfxParBox(int index, int value, const std::string&) { if (auto* s = ctx_.Screens.FrmEditEfx) s->ShowReceivedPar(index, value); }
void AppSyncHost::EfxParValue(int index, int value) { if (auto* s = ctx_.Screens.FrmEditEfx) s->ShowReceivedParStep(index, value); }
// EfxCombo3 and ComboEfx3 are different lists despite their names: this one sets the LFO table,
// the next the modulation type, and ComboEfx4 the room type. Each passes a list index, not a
// stored code.
void AppSyncHost::EfxCombo3(int listIndex) { if (auto* s = ctx_.Screens.FrmEditEfx) s->ShowReceivedLfoTable(listIndex); }
void AppSyncHost::ComboEfx3(int listIndex) { if (auto* s = ctx_.Screens.FrmEditEfx) s->ShowReceivedModType(listIndex); }
void AppSyncHost::ComboEfx4(int listIndex) { if (auto* s = ctx_.Screens.FrmEditEfx) s->ShowReceivedRoomType(listIndex); }
void AppSyncHost::InitEfx3() { if (auto* s = ctx_.Screens.FrmEditEfx) s->InitEfx3(); }
void AppSyncHost::InitEfxPair(int pair) { if (auto* s = ctx_.Screens.FrmEditEfx) s->ShowReceivedPair(pair); }
void AppSyncHost::SetEfxLink(int pair) { if (auto* s = ctx_.Screens.FrmEditEfx) s->SetEfxLink(pair); }
// The copy belongs to the record, also while no editor exists; an editor refills the panel.
void AppSyncHost::CopyEfxPair(int pair)
{
    // Works on the 28-channel state of the selected device in place, whatever screens exist. The
    // copy must come before InitEfxPair, because the editor would otherwise be refilled from the
    // values the pair held earlier. With no editor, InitEfxPair does nothing and the copied record
    // remains.
    effects::CopyEffectPair(RecordBytes(ctx_.Image.DeviceState28[SlotIndex(ctx_.Image.SelectedDevice)]), pair);
    InitEfxPair(pair);
}

// ---------------------------------------------------------------- overview panel
// The panel's painters read the record, so the captions and widths worked out by the handlers
// are not needed here.
void AppSyncHost::OverviewGainCell(int family, int ch, const std::string&)
{
    if (auto* panel = ctx_.Overview.Panel(family))
        panel->PaintGainCell(ch);
}

void AppSyncHost::OverviewDelayCell(int family, int ch, const std::string&)
{
    if (auto* panel = ctx_.Overview.Panel(family))
        panel->PaintDelayCell(ch);
}

void AppSyncHost::OverviewOnOffCell(int family, sync::OverviewCell cell, int ch, bool)
{
    auto* panel = ctx_.Overview.Panel(family);
    if (!panel)
        return;
    // The on/off state passed in is not used; the cell kind only selects the painter. A kind
    // without a case here paints nothing, so a new kind of cell needs its own line.
    switch (cell) {
    case sync::OverviewCell::HighPass: panel->PaintHpCell(ch); break;
    case sync::OverviewCell::Gate: panel->PaintGateCell(ch); break;
    case sync::OverviewCell::Compressor: panel->PaintCmpCell(ch); break;
    case sync::OverviewCell::Peq: panel->PaintPeqCell(ch); break;
    case sync::OverviewCell::MutePreset: panel->PaintMutePstCell(ch); break;
    }
}

// A bar is repainted through the strip view that shows its send: aux n is view n + 1, the
// effects follow the aux views.
void AppSyncHost::OverviewSendBar(int family, sync::OverviewBar bar, int label, int column, float, const std::string&)
{
    auto* panel = ctx_.Overview.Panel(family);
    if (!panel)
        return;
    // The aux views start at 1, so family 1 has views 1 to 6 for aux 0 to 5 before its effects
    // begin at 7; the other family has 1 to 4, with effects from 5. Aux 2 thus gives view 3 in
    // both, while effect 1 gives view 8 in family 1 and view 6 in the other. A changed number of
    // aux views must be changed here too.
    const int firstEfxView = family == 1 ? 7 : 5;
    panel->PaintSendBar(bar == sync::OverviewBar::Aux ? label + 1 : label + firstEfxView, column);
}

// The context wants a MixerFamily, hence the conversion; the overview's Panel lookup takes the
// plain int.
void AppSyncHost::InitStatusInfo(int family) { ctx_.InitStatusInfo(FamilyOf(family)); }

void AppSyncHost::RefreshFbkLabelExtenal(int family)
{
    if (auto* panel = ctx_.Overview.Panel(family))
        panel->RefreshFbkLabelExtenal();
}

// ---------------------------------------------------------------- analyser window
void AppSyncHost::SetChannelMode(int source, int on)
{
    // Updates the window only. RtaOn and RtaSource are separate fields with their own accessors,
    // so they are not changed by this method itself, and with no window the call has no effect.
    if (auto* window = ctx_.Screens.RtaWindow)
        window->SetChannelMode(source, on);
}

void AppSyncHost::SetSamplesWlen(int index)
{
    if (auto* window = ctx_.Screens.RtaWindow)
        window->SetSamplesWlen(index);
}

} // namespace qz
