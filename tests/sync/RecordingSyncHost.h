/*
 * Lets a test run sync handlers with no window or device and then compare what they asked for as
 * text. The test sets the view state, flags and tables, and the handlers read them through the
 * overrides. Each recorded override builds its line in a temporary Line from Record(), which adds
 * the finished text to Calls when the statement ends. Flags are handed out by reference, so a
 * handler's changes land in the same members the test inspects. Jobs for a free link are only
 * queued in Deferred, and the test has to run them itself.
 */
#pragma once
// A SyncHost that records every display call as a line "Name(arg,arg,...)", with " *" appended
// when ControlsBeingSet was raised during the call. The view state and flags are plain members
// a test sets; the re-read records its steps.

#include "state/DeviceImage.h"
#include "sync/SyncHost.h"

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace qz::sync::test {

// Enumerations and flags recorded as numbers.
template <typename T>
auto Arg(const T& value)
{
    // A scoped enumeration has no stream operator, so it has to become a number first. The
    // branches return different types, which works only because if constexpr drops the one not
    // taken. A true becomes 1, and a string passes through unchanged.
    if constexpr (std::is_enum_v<T> || std::is_same_v<T, bool>)
        return static_cast<int>(value);
    else
        return value;
}

// All members are public so that a test can arrange and inspect them directly; only the line
// builder is private.
class RecordingSyncHost : public SyncHost {
public:
    RecordingSyncHost()
    {
        // Each entry gets its own value, so a displayed time reveals which index was looked up:
        // entry 0 is 0.5, entry 4 is 1.5 and entry 31 is 8.25.
        for (std::size_t i = 0; i < RevDecayTable.size(); ++i)
            RevDecayTable[i] = 0.5 + 0.25 * static_cast<double>(i);
        // Only the last entry, index 12, is non-zero. This table is one longer than the other two
        // room tables, so 9.75 shows that a lookup reached the extra entry.
        LargeRoomDecayTable.back() = 9.75;
    }

    // Image() dereferences this without a check, so a test may replace the image but must not
    // leave the pointer empty.
    std::unique_ptr<DeviceImage> ImagePtr = std::make_unique<DeviceImage>();
    // Lines stand in the order the calls finished. Nothing here empties the list, so a test
    // interested only in later calls clears it first.
    std::vector<std::string> Calls;

    // Indexed by slot, like the arrays below it, with no range check: a slot must lie between 0
    // and kSlotCount - 1. This one can also change during a test, through SetSelectedBus.
    std::array<int, kSlotCount> Bus{};
    std::array<int, kSlotCount> Input{};
    std::array<int, kSlotCount> Aux{};
    std::array<bool, kSlotCount> Master{};
    std::array<bool, kSlotCount> AuxPage{};
    std::array<bool, kSlotCount> Output{};
    std::array<bool, kSlotCount> Efx{};
    // All three windows start closed, so a test of repaints that depend on one has to open it here
    // first.
    bool EditOutOpen = false;
    bool EditAuxGraphOpen = false;
    bool RtaOpen = false;
    int Scroll28 = 0;
    // The first four members start shown and the last four hidden. The array is returned by
    // reference, so a handler can change it and the test sees the result here.
    std::array<bool, 8> MemberShown{true, true, true, true, false, false, false, false};
    // Indexed by slot and then pair. The family is not part of the index, so both families write
    // the same row and only the recorded line tells them apart.
    std::array<std::array<int, 32>, kSlotCount> PairLinked{};

    bool Sending = true;  // SendingSuppressed as the dispatcher leaves it around a handler
    bool EfxSending = false;
    // Read when a line is finished to decide on the " *" mark. If a handler leaves it raised, the
    // lines that follow are marked too.
    bool Controls = false;
    // ReadImage writes this flag into its line, so the test can see whether syncing was paused at
    // the moment of the read.
    bool Paused = false;
    int16_t EqSend = 1;
    int16_t Rta = 0;
    int RtaSrc = 0;

    // Only the answer LinkBusy gives. Setting it to false does not start the jobs waiting in
    // Deferred.
    bool Busy = false;
    // Holds jobs in the order they were handed over. A job may queue another one while it runs,
    // which can move the vector's storage, so take the jobs out before calling them.
    std::vector<std::function<void()>> Deferred;
    // Set to false to make the re-read fail. The attempt is still recorded, so a ReadImage line
    // alone does not mean that the read succeeded.
    bool ReadSucceeds = true;
    // SendingSuppressed as each read found it.
    std::vector<bool> ReadsWithSending;

    std::array<double, 32> RevDecayTable{};
    // Stays all zeros, as does the mid room table, unless a test fills it. The accessors return
    // references, so values set after construction are seen as well.
    std::array<double, 12> SmallRoomDecayTable{};
    std::array<double, 12> MidRoomDecayTable{};
    std::array<double, 13> LargeRoomDecayTable{};

    DeviceImage& Image() override { return *ImagePtr; }
    int SelectedBus(int slot) const override { return Bus[static_cast<std::size_t>(slot)]; }
    int SelectedInput(int slot) const override { return Input[static_cast<std::size_t>(slot)]; }
    int SelectedAux(int slot) const override { return Aux[static_cast<std::size_t>(slot)]; }
    bool MasterShown(int slot) const override { return Master[static_cast<std::size_t>(slot)]; }
    bool AuxShown(int slot) const override { return AuxPage[static_cast<std::size_t>(slot)]; }
    bool OutputShown(int slot) const override { return Output[static_cast<std::size_t>(slot)]; }
    bool EditEfxShown(int slot) const override { return Efx[static_cast<std::size_t>(slot)]; }
    bool EditOutWindowOpen() const override { return EditOutOpen; }
    bool EditAuxGraphWindowOpen() const override { return EditAuxGraphOpen; }
    bool RtaWindowOpen() const override { return RtaOpen; }
    const std::array<double, 32>& RevDecay() const override { return RevDecayTable; }
    const std::array<double, 12>& SmallRoomDecay() const override { return SmallRoomDecayTable; }
    const std::array<double, 12>& MidRoomDecay() const override { return MidRoomDecayTable; }
    const std::array<double, 13>& LargeRoomDecay() const override { return LargeRoomDecayTable; }
    int StripScroll28() const override { return Scroll28; }
    std::array<bool, 8>& EfxMemberShown() override { return MemberShown; }
    // Does two things: it keeps the state for the test to query and records the call.
    // SetPairLinked(1, 0, 3, 1) sets PairLinked[0][3] to 1 and adds "SetPairLinked(1,0,3,1)".
    void SetPairLinked(int family, int slot, int pair, int state) override
    {
        PairLinked[static_cast<std::size_t>(slot)][static_cast<std::size_t>(pair)] = state;
        Record() << "SetPairLinked(" << family << "," << slot << "," << pair << "," << state << ")";
    }
    // Leaves no line in Calls, so a test checks a view change by reading Bus.
    void SetSelectedBus(int slot, int view) override { Bus[static_cast<std::size_t>(slot)] = view; }

    // This and the following accessors return references because handlers both read and write the
    // flags. A test can set a flag beforehand and check afterwards whether it was put back.
    bool& SendingSuppressed() override { return Sending; }
    bool& EfxSendingSuppressed() override { return EfxSending; }
    bool& ControlsBeingSet() override { return Controls; }
    bool& SyncPaused() override { return Paused; }
    int16_t& EqSendEnabled() override { return EqSend; }
    int16_t& RtaOn() override { return Rta; }
    int& RtaSource() override { return RtaSrc; }

    bool LinkBusy() const override { return Busy; }
    // Queues the job even when Busy is false, so nothing deferred runs inside the handler and the
    // test decides when it happens.
    void RunWhenLinkFree(std::function<void()> job) override { Deferred.push_back(std::move(job)); }
    // Touches neither the image nor the flags. A test that needs new contents after the read has
    // to put them into the image itself.
    bool ReadImage(int family, int slot) override
    {
        ReadsWithSending.push_back(Sending);
        // The third number is the pause flag, which a stream prints as 0 or 1: reading family 1,
        // slot 0 while paused gives "ReadImage(1,0,1)".
        Record() << "ReadImage(" << family << "," << slot << "," << Paused << ")";
        return ReadSucceeds;
    }
    // Only marks the step. Its place in Calls relative to the ReadImage line shows the order in
    // which the handler took them.
    void UnpackState(int family, int slot) override { Record() << "UnpackState(" << family << "," << slot << ")"; }
    void ShowPresetCaption(const std::string& name, int number) override
    {
        Record() << "ShowPresetCaption(" << name << "," << number << ")";
    }

    // From here to the last override the calls only record and change no other state.
    // StripFader(0, 2, 50) adds "StripFader(0,2,50)", or "StripFader(0,2,50) *" while Controls is
    // raised.
    void StripFader(int family, int strip, int code) override { Record() << "StripFader(" << Arg(family) << "," << Arg(strip) << "," << Arg(code) << ")"; }
    void StripPan(int family, int strip, int pan) override { Record() << "StripPan(" << Arg(family) << "," << Arg(strip) << "," << Arg(pan) << ")"; }
    // Masks are written in decimal, so a call with mask 0x08 for channel 3 of family 0 reads
    // "StripLoadInMuteVal(0,8,3)".
    void StripLoadInMuteVal(int family, uint32_t mask, int ch) override { Record() << "StripLoadInMuteVal(" << Arg(family) << "," << Arg(mask) << "," << Arg(ch) << ")"; }
    void StripLoadInSolo(int family, uint32_t mask, int ch) override { Record() << "StripLoadInSolo(" << Arg(family) << "," << Arg(mask) << "," << Arg(ch) << ")"; }
    void StripLoadInAuxPaflVal(int family, uint32_t mask, int strip) override { Record() << "StripLoadInAuxPaflVal(" << Arg(family) << "," << Arg(mask) << "," << Arg(strip) << ")"; }
    void StripLoadInpSoloPafl(int family, uint32_t mask, int ch) override { Record() << "StripLoadInpSoloPafl(" << Arg(family) << "," << Arg(mask) << "," << Arg(ch) << ")"; }
    void StripLoadImgDCAAFL(int family, int value, int ch, int dca) override { Record() << "StripLoadImgDCAAFL(" << Arg(family) << "," << Arg(value) << "," << Arg(ch) << "," << Arg(dca) << ")"; }
    void StripEnableDisbaleDCADest(int family, int dca, int ch, int value) override { Record() << "StripEnableDisbaleDCADest(" << Arg(family) << "," << Arg(dca) << "," << Arg(ch) << "," << Arg(value) << ")"; }
    // Text goes in without quotes or escaping. An empty caption leaves nothing before the bracket,
    // as in "StripSourceCaption(0,3,)", and a comma inside a caption looks like a separator.
    void StripSourceCaption(int family, int ch, const std::string& caption) override { Record() << "StripSourceCaption(" << Arg(family) << "," << Arg(ch) << "," << Arg(caption) << ")"; }
    void StripPhaseMark(int family, int ch, bool on) override { Record() << "StripPhaseMark(" << Arg(family) << "," << Arg(ch) << "," << Arg(on) << ")"; }
    void StripPhantomMark(int family, int ch, bool on) override { Record() << "StripPhantomMark(" << Arg(family) << "," << Arg(ch) << "," << Arg(on) << ")"; }
    void StripLinkMarks(int family, int pair, bool shown) override { Record() << "StripLinkMarks(" << Arg(family) << "," << Arg(pair) << "," << Arg(shown) << ")"; }
    void InitFrmInputMix(int family) override { Record() << "InitFrmInputMix(" << Arg(family) << ")"; }
    void EditorGainText(int family, const std::string& text) override { Record() << "EditorGainText(" << Arg(family) << "," << Arg(text) << ")"; }
    void EditorGainCode(int family, int code) override { Record() << "EditorGainCode(" << Arg(family) << "," << Arg(code) << ")"; }
    void EditorDelay(int family, int twentieths) override { Record() << "EditorDelay(" << Arg(family) << "," << Arg(twentieths) << ")"; }
    void EditorGate(int family, bool off, int threshold, int attack, int release, int hold) override { Record() << "EditorGate(" << Arg(family) << "," << Arg(off) << "," << Arg(threshold) << "," << Arg(attack) << "," << Arg(release) << "," << Arg(hold) << ")"; }
    // The threshold comes last here, but directly after the off flag in EditorGate, so expected
    // lines cannot be copied from one to the other.
    void EditorCompressor(int family, int ratioByte, int knee, int attack, int release, int threshold) override { Record() << "EditorCompressor(" << Arg(family) << "," << Arg(ratioByte) << "," << Arg(knee) << "," << Arg(attack) << "," << Arg(release) << "," << Arg(threshold) << ")"; }
    void EditorPhantomSwitch(int family, bool on) override { Record() << "EditorPhantomSwitch(" << Arg(family) << "," << Arg(on) << ")"; }
    void LoadInpMutePst(int family, uint32_t mask, int ch) override { Record() << "LoadInpMutePst(" << Arg(family) << "," << Arg(mask) << "," << Arg(ch) << ")"; }
    void LoadInPhase(int family, uint32_t mask, int ch) override { Record() << "LoadInPhase(" << Arg(family) << "," << Arg(mask) << "," << Arg(ch) << ")"; }
    void LoadMicLine(int family, uint32_t mask, int ch) override { Record() << "LoadMicLine(" << Arg(family) << "," << Arg(mask) << "," << Arg(ch) << ")"; }
    void LoadInGainsSens(int family, int ch) override { Record() << "LoadInGainsSens(" << Arg(family) << "," << Arg(ch) << ")"; }
    void LabelLinkInExtenal(int family, int pair, int state) override { Record() << "LabelLinkInExtenal(" << Arg(family) << "," << Arg(pair) << "," << Arg(state) << ")"; }
    void PrintLabelFeedback(int family, int ch) override { Record() << "PrintLabelFeedback(" << Arg(family) << "," << Arg(ch) << ")"; }
    void EditorEqBandControls(int family, int band, int type, int gain, int q, const std::string& frequency) override { Record() << "EditorEqBandControls(" << Arg(family) << "," << Arg(band) << "," << Arg(type) << "," << Arg(gain) << "," << Arg(q) << "," << Arg(frequency) << ")"; }
    void EditorLoadEqFilter(int family, int ch, int band) override { Record() << "EditorLoadEqFilter(" << Arg(family) << "," << Arg(ch) << "," << Arg(band) << ")"; }
    void Grafica_filtro_Inp(int family, int band) override { Record() << "Grafica_filtro_Inp(" << Arg(family) << "," << Arg(band) << ")"; }
    void EditorEqFlatfromExternal(int family) override { Record() << "EditorEqFlatfromExternal(" << Arg(family) << ")"; }
    void LabelCheckEqMorphExternal(int family) override { Record() << "LabelCheckEqMorphExternal(" << Arg(family) << ")"; }
    void EditorHighPassText(int family, const std::string& frequency) override { Record() << "EditorHighPassText(" << Arg(family) << "," << Arg(frequency) << ")"; }
    void LoadInHPExternal(int family, int ch) override { Record() << "LoadInHPExternal(" << Arg(family) << "," << Arg(ch) << ")"; }
    void graf_hp_Inp(int family) override { Record() << "graf_hp_Inp(" << Arg(family) << ")"; }
    void OverviewGainCell(int family, int ch, const std::string& caption) override { Record() << "OverviewGainCell(" << Arg(family) << "," << Arg(ch) << "," << Arg(caption) << ")"; }
    void OverviewDelayCell(int family, int ch, const std::string& caption) override { Record() << "OverviewDelayCell(" << Arg(family) << "," << Arg(ch) << "," << Arg(caption) << ")"; }
    // The cell is written as its enumerator's number, so reordering OverviewCell changes the
    // expected lines. The same holds for the other calls that take an enumeration.
    void OverviewOnOffCell(int family, OverviewCell cell, int ch, bool on) override { Record() << "OverviewOnOffCell(" << Arg(family) << "," << Arg(cell) << "," << Arg(ch) << "," << Arg(on) << ")"; }
    // The width is printed with the stream's default six significant digits: 100.0f reads "100"
    // and 12.5f reads "12.5". Smaller differences do not show in the line.
    void OverviewSendBar(int family, OverviewBar bar, int label, int column, float width, const std::string& toolTip) override { Record() << "OverviewSendBar(" << Arg(family) << "," << Arg(bar) << "," << Arg(label) << "," << Arg(column) << "," << Arg(width) << "," << Arg(toolTip) << ")"; }
    void InitStatusInfo(int family) override { Record() << "InitStatusInfo(" << Arg(family) << ")"; }
    void RefreshFbkLabelExtenal(int family) override { Record() << "RefreshFbkLabelExtenal(" << Arg(family) << ")"; }
    void MasterStripFader(int family, int code) override { Record() << "MasterStripFader(" << Arg(family) << "," << Arg(code) << ")"; }
    void MasterStripLoadInMuteVal(int family, uint32_t mask, int i) override { Record() << "MasterStripLoadInMuteVal(" << Arg(family) << "," << Arg(mask) << "," << Arg(i) << ")"; }
    void MasterStripLoadInSolo(int family, uint32_t mask, int i) override { Record() << "MasterStripLoadInSolo(" << Arg(family) << "," << Arg(mask) << "," << Arg(i) << ")"; }
    void InitFrmFaderSelect(int family) override { Record() << "InitFrmFaderSelect(" << Arg(family) << ")"; }
    void ReturnFader(int family, int fx, int code) override { Record() << "ReturnFader(" << Arg(family) << "," << Arg(fx) << "," << Arg(code) << ")"; }
    void ReturnPan(int family, int fx, int pan) override { Record() << "ReturnPan(" << Arg(family) << "," << Arg(fx) << "," << Arg(pan) << ")"; }
    void ReturnLoadInMuteVal(int family, uint32_t mask, int fx) override { Record() << "ReturnLoadInMuteVal(" << Arg(family) << "," << Arg(mask) << "," << Arg(fx) << ")"; }
    void ReturnLoadInSolo(int family, uint32_t mask, int fx) override { Record() << "ReturnLoadInSolo(" << Arg(family) << "," << Arg(mask) << "," << Arg(fx) << ")"; }
    // There is no family argument, so the first number is the side. In MasterStripFader and
    // ReturnFader the first number is the family.
    void MainOutFader(int side, int code) override { Record() << "MainOutFader(" << Arg(side) << "," << Arg(code) << ")"; }
    void MainOutLoadInMuteVal(uint32_t mask, int i) override { Record() << "MainOutLoadInMuteVal(" << Arg(mask) << "," << Arg(i) << ")"; }
    void OutputFader(int element, int code) override { Record() << "OutputFader(" << Arg(element) << "," << Arg(code) << ")"; }
    // The element comes last here but first in OutputFader, so the same number has to be looked
    // for in different places.
    void OutputLoadInMuteVal(uint32_t mask, int i, int element) override { Record() << "OutputLoadInMuteVal(" << Arg(mask) << "," << Arg(i) << "," << Arg(element) << ")"; }
    void DcaFader(int dca, int code) override { Record() << "DcaFader(" << Arg(dca) << "," << Arg(code) << ")"; }
    void DcaLoadInMuteVal(uint32_t mask, int dca) override { Record() << "DcaLoadInMuteVal(" << Arg(mask) << "," << Arg(dca) << ")"; }
    void DcaLoadInSolo(uint32_t mask, int dca) override { Record() << "DcaLoadInSolo(" << Arg(mask) << "," << Arg(dca) << ")"; }
    void MonitorFader(int family, int fader, int code) override { Record() << "MonitorFader(" << Arg(family) << "," << Arg(fader) << "," << Arg(code) << ")"; }
    void PrintMonMute(int family) override { Record() << "PrintMonMute(" << Arg(family) << ")"; }
    void MonitorToAuxOptions(int family) override { Record() << "MonitorToAuxOptions(" << Arg(family) << ")"; }
    void MonitorSourceOptions(int family) override { Record() << "MonitorSourceOptions(" << Arg(family) << ")"; }
    void LoadButtonBus(int family, int view) override { Record() << "LoadButtonBus(" << Arg(family) << "," << Arg(view) << ")"; }
    // With no arguments the line is just "LoadMainPhase()", so repeated calls can be told apart
    // only by their count and position.
    void LoadMainPhase() override { Record() << "LoadMainPhase(" << ")"; }
    void AuxLoadInPhase(uint32_t mask, int aux) override { Record() << "AuxLoadInPhase(" << Arg(mask) << "," << Arg(aux) << ")"; }
    void OutputDelay(OutputPage page, int twentieths) override { Record() << "OutputDelay(" << Arg(page) << "," << Arg(twentieths) << ")"; }
    void OutputCompressor(OutputPage page, int ratioByte, int knee, int attack, int release, int threshold) override { Record() << "OutputCompressor(" << Arg(page) << "," << Arg(ratioByte) << "," << Arg(knee) << "," << Arg(attack) << "," << Arg(release) << "," << Arg(threshold) << ")"; }
    void OutputFeedback(OutputPage page, int displacement) override { Record() << "OutputFeedback(" << Arg(page) << "," << Arg(displacement) << ")"; }
    void MainDynFilter(int loBoost, int hiBoost) override { Record() << "MainDynFilter(" << Arg(loBoost) << "," << Arg(hiBoost) << ")"; }
    void OutputEqBandControls(OutputPage page, int band, int type, int gain, int q, const std::string& frequency) override { Record() << "OutputEqBandControls(" << Arg(page) << "," << Arg(band) << "," << Arg(type) << "," << Arg(gain) << "," << Arg(q) << "," << Arg(frequency) << ")"; }
    void OutputLoadEqFilter(OutputPage page, int aux, int band) override { Record() << "OutputLoadEqFilter(" << Arg(page) << "," << Arg(aux) << "," << Arg(band) << ")"; }
    void OutputGraficaFiltro(OutputPage page, int band) override { Record() << "OutputGraficaFiltro(" << Arg(page) << "," << Arg(band) << ")"; }
    void OutputEqFlatfromExternal(OutputPage page) override { Record() << "OutputEqFlatfromExternal(" << Arg(page) << ")"; }
    void OutputGeqBypfromExternal(OutputPage page) override { Record() << "OutputGeqBypfromExternal(" << Arg(page) << ")"; }
    void CalcFDT_filtro_Geq_External(OutputPage page, int band) override { Record() << "CalcFDT_filtro_Geq_External(" << Arg(page) << "," << Arg(band) << ")"; }
    void OutputHpLpControls(OutputPage page, int s, const std::string& frequency, int type) override { Record() << "OutputHpLpControls(" << Arg(page) << "," << Arg(s) << "," << Arg(frequency) << "," << Arg(type) << ")"; }
    void LoadHPLPExternal(OutputPage page, int s) override { Record() << "LoadHPLPExternal(" << Arg(page) << "," << Arg(s) << ")"; }
    void EqEditorBandControls(EqEditor editor, int band, int type, int gain, int q, const std::string& frequency) override { Record() << "EqEditorBandControls(" << Arg(editor) << "," << Arg(band) << "," << Arg(type) << "," << Arg(gain) << "," << Arg(q) << "," << Arg(frequency) << ")"; }
    void EqEditorLoadEqFilter(EqEditor editor, int aux, int band) override { Record() << "EqEditorLoadEqFilter(" << Arg(editor) << "," << Arg(aux) << "," << Arg(band) << ")"; }
    void EqEditorGraficaFiltro(EqEditor editor, int band) override { Record() << "EqEditorGraficaFiltro(" << Arg(editor) << "," << Arg(band) << ")"; }
    void EqEditorEqFlatfromExternal(EqEditor editor) override { Record() << "EqEditorEqFlatfromExternal(" << Arg(editor) << ")"; }
    void EqEditorGeqBypfromExternal(EqEditor editor) override { Record() << "EqEditorGeqBypfromExternal(" << Arg(editor) << ")"; }
    void GEqFlatfromExternal(EqEditor editor) override { Record() << "GEqFlatfromExternal(" << Arg(editor) << ")"; }
    void GeqSlider(EqEditor editor, int band, int position) override { Record() << "GeqSlider(" << Arg(editor) << "," << Arg(band) << "," << Arg(position) << ")"; }
    void LoadParametricFilter(EqEditor editor, int band) override { Record() << "LoadParametricFilter(" << Arg(editor) << "," << Arg(band) << ")"; }
    void Grafica_filtro_Geq(EqEditor editor, int band) override { Record() << "Grafica_filtro_Geq(" << Arg(editor) << "," << Arg(band) << ")"; }
    void EqEditorHpLpControls(EqEditor editor, int i, const std::string& frequency, int type) override { Record() << "EqEditorHpLpControls(" << Arg(editor) << "," << Arg(i) << "," << Arg(frequency) << "," << Arg(type) << ")"; }
    void EqEditorLoadHPLP(EqEditor editor, int s) override { Record() << "EqEditorLoadHPLP(" << Arg(editor) << "," << Arg(s) << ")"; }
    void EqEditorGrafBp(EqEditor editor, int s) override { Record() << "EqEditorGrafBp(" << Arg(editor) << "," << Arg(s) << ")"; }
    void InitLoadFormExternal(EqEditor editor) override { Record() << "InitLoadFormExternal(" << Arg(editor) << ")"; }
    // Carries no filter type, unlike the input and output band calls, so the gain follows the
    // index directly.
    void EfxEqBandControls(int index, int gain, int q, const std::string& frequency) override { Record() << "EfxEqBandControls(" << Arg(index) << "," << Arg(gain) << "," << Arg(q) << "," << Arg(frequency) << ")"; }
    void LoadEfxEqFilter(int index) override { Record() << "LoadEfxEqFilter(" << Arg(index) << ")"; }
    void EfxFilterControls(int index, const std::string& frequency, int type) override { Record() << "EfxFilterControls(" << Arg(index) << "," << Arg(frequency) << "," << Arg(type) << ")"; }
    // Value and text are both recorded, so a test can catch a caption that does not match its
    // number. EfxParValue records the number alone.
    void EfxParBox(int index, int value, const std::string& text) override { Record() << "EfxParBox(" << Arg(index) << "," << Arg(value) << "," << Arg(text) << ")"; }
    void EfxParValue(int index, int value) override { Record() << "EfxParValue(" << Arg(index) << "," << Arg(value) << ")"; }
    void EfxCombo3(int listIndex) override { Record() << "EfxCombo3(" << Arg(listIndex) << ")"; }
    // A separate call from EfxCombo3, despite the similar name; the lines keep them apart.
    void ComboEfx3(int listIndex) override { Record() << "ComboEfx3(" << Arg(listIndex) << ")"; }
    void ComboEfx4(int listIndex) override { Record() << "ComboEfx4(" << Arg(listIndex) << ")"; }
    void InitEfx3() override { Record() << "InitEfx3(" << ")"; }
    void InitEfxPair(int pair) override { Record() << "InitEfxPair(" << Arg(pair) << ")"; }
    void SetEfxLink(int pair) override { Record() << "SetEfxLink(" << Arg(pair) << ")"; }
    // Copies nothing in the image. A test can check only that the copy was requested and where it
    // fell relative to SetEfxLink.
    void CopyEfxPair(int pair) override { Record() << "CopyEfxPair(" << Arg(pair) << ")"; }
    void InitFrmDucker(int family) override { Record() << "InitFrmDucker(" << Arg(family) << ")"; }
    // Its name begins with that of InitFrmDucker, so CallsOf("InitFrmDucker") returns both kinds.
    // Ask for "InitFrmDucker(" to get the plain one alone.
    void InitFrmDuckerExternal(int family, int kind) override { Record() << "InitFrmDuckerExternal(" << Arg(family) << "," << Arg(kind) << ")"; }
    void InitFrmEditFeeback(int family) override { Record() << "InitFrmEditFeeback(" << Arg(family) << ")"; }
    void PrintFbkBypass(int family, int unit) override { Record() << "PrintFbkBypass(" << Arg(family) << "," << Arg(unit) << ")"; }
    void FeedbackDisplacement(int family, int unit, int code, const std::string& text) override { Record() << "FeedbackDisplacement(" << Arg(family) << "," << Arg(unit) << "," << Arg(code) << "," << Arg(text) << ")"; }
    void PrintSrcChnFbk(int family, int unit, int source) override { Record() << "PrintSrcChnFbk(" << Arg(family) << "," << Arg(unit) << "," << Arg(source) << ")"; }
    void SetChannelMode(int source, int on) override { Record() << "SetChannelMode(" << Arg(source) << "," << Arg(on) << ")"; }
    void SetSamplesWlen(int index) override { Record() << "SetSamplesWlen(" << Arg(index) << ")"; }

    // Calls whose line starts with `prefix`.
    std::vector<std::string> CallsOf(const std::string& prefix) const
    {
        // The search is anchored at the start of the line, so "StripFader" does not find
        // "MasterStripFader(...)". Matches are copied in call order; no match gives an empty list,
        // and an empty prefix matches every line.
        std::vector<std::string> found;
        for (const std::string& call : Calls)
            if (call.rfind(prefix, 0) == 0)
                found.push_back(call);
        return found;
    }

private:
    // Collects the text of one call. It lives as a temporary for a single statement, and its
    // destruction is what stores the line.
    class Line {
    public:
        explicit Line(RecordingSyncHost& host) : host_(host) {}
        // Runs once all arguments have been streamed, so the line is complete when it is added.
        // Controls is read here, while the recorded call is still in progress, so the mark
        // reflects the flag during that call.
        ~Line() { host_.Calls.push_back(out_.str() + (host_.Controls ? " *" : "")); }
        // A copy would store a second line when it was destroyed, so copying is ruled out.
        Line(const Line&) = delete;
        Line& operator=(const Line&) = delete;
        template <typename T>
        Line& operator<<(const T& value)
        {
            // Values reach the stream as they are, so enumerations have to pass through Arg first.
            // Returning the same object lets one statement chain the whole line.
            out_ << value;
            return *this;
        }

    private:
        // Refers to the host rather than owning it, which is sound because the temporary ends
        // before the host's member function returns.
        RecordingSyncHost& host_;
        std::ostringstream out_;
    };
    // Returning a type that can be neither copied nor moved relies on the guaranteed elision of
    // C++17. Use the result within one statement: kept in a named variable, the line would be
    // stored only at the end of the scope, after calls made in between.
    Line Record() { return Line(*this); }

};

} // namespace qz::sync::test
