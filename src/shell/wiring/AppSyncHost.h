/*
 * Gives the received-message handlers one object through which they reach the application without
 * depending on AppContext itself. State goes out as plain answers for a slot, or as references
 * that a handler can write through. Display operations take finished values or masks and are
 * addressed by family where the two consoles have separate screens, and by an output page, an
 * editor or a bare element number elsewhere. The adapter holds nothing but a reference to the
 * context, so whatever a handler changes through it is changed for the whole program.
 */
#pragma once
// What the received-message handlers reach of the application context: the view state, the
// flags, the whole-memory re-read and the display operations of the screens, each forwarded in
// one line. A screen that does not exist (yet) leaves its operation as the interface's no-op.

#include "sync/SyncHost.h"

namespace qz {

namespace channel {
// An enum class declared without a base has int as its underlying type, which is enough to pass it
// by value in ShowEditorRow. The full definition must keep that type, or the two declarations
// conflict.
enum class EditorRow;
}

// A declaration is enough because only a reference is stored here; code that uses members of the
// context needs the full header.
class AppContext;

class AppSyncHost : public sync::SyncHost {
public:
    // Only binds the reference and reads nothing from the context, which must outlive this object.
    explicit AppSyncHost(AppContext& ctx) : ctx_(ctx) {}

    // The image comes back by non-const reference, so handlers edit the one shared copy in place
    // and a change is visible to other users at once.
    DeviceImage& Image() override;
    // These questions take a slot, the position of a mixer in the per-slot arrays, whereas most
    // display operations take a family, 0 or 1. Both are plain int, so the compiler won't notice
    // one passed for the other.
    int SelectedBus(int slot) const override;
    int SelectedInput(int slot) const override;
    int SelectedAux(int slot) const override;
    bool MasterShown(int slot) const override;
    bool AuxShown(int slot) const override;
    bool OutputShown(int slot) const override;
    bool EditEfxShown(int slot) const override;
    bool EditOutWindowOpen() const override;
    bool EditAuxGraphWindowOpen() const override;
    bool RtaWindowOpen() const override;
    // The four decay tables differ in length (32, 12, 12 and 13 entries) and std::array does not
    // check operator[], so an index must be held to its own table: 12 is valid for the large room
    // but past the end for the small and mid rooms.
    const std::array<double, 32>& RevDecay() const override;
    const std::array<double, 12>& SmallRoomDecay() const override;
    const std::array<double, 12>& MidRoomDecay() const override;
    const std::array<double, 13>& LargeRoomDecay() const override;
    int StripScroll28() const override;
    // Unlike the decay tables this array is writable, so a handler can set or clear any of the
    // eight flags directly.
    std::array<bool, 8>& EfxMemberShown() override;
    void SetPairLinked(int family, int slot, int pair, int state) override;
    void SetSelectedBus(int slot, int view) override;

    // The flags are handed out as references: a handler can save the old value, set the flag and
    // put the old value back. Nothing in this interface restores it, so an early return must do so
    // too.
    bool& SendingSuppressed() override;
    bool& EfxSendingSuppressed() override;
    bool& ControlsBeingSet() override;
    bool& SyncPaused() override;
    // These three are int16_t rather than bool, and a non-const reference binds only to an object
    // of exactly that type, so the storage behind them must stay int16_t.
    int16_t& EqSendEnabled() override;
    int16_t& RtaOn() override;
    int16_t& RtaSource() override;

    bool LinkBusy() const override;
    // The job is taken by value and may run after the caller has returned, so it should capture
    // values, or references only to objects that live long enough.
    void RunWhenLinkFree(std::function<void()> job) override;
    // Success is reported only through the result, so test it before relying on the data. Reading
    // and unpacking are separate steps; pass the same family and slot to both.
    bool ReadImage(int family, int slot) override;
    void UnpackState(int family, int slot) override;
    void ShowPresetCaption(const std::string& name, int number) override;

    void StripFader(int family, int strip, int code) override;
    void StripPan(int family, int strip, int pan) override;
    // The mask operations receive the whole 32-bit mask along with the channel, while
    // StripPhaseMark and StripPhantomMark receive a bool the caller has already worked out.
    void StripLoadInMuteVal(int family, uint32_t mask, int ch) override;
    void StripLoadInSolo(int family, uint32_t mask, int ch) override;
    void StripLoadInAuxPaflVal(int family, uint32_t mask, int strip) override;
    void StripLoadInpSoloPafl(int family, uint32_t mask, int ch) override;
    // Takes a plain value and puts the channel before the DCA; StripEnableDisbaleDCADest has the
    // DCA first and the value last. Swapped arguments still compile.
    void StripLoadImgDCAAFL(int family, int value, int ch, int dca) override;
    void StripEnableDisbaleDCADest(int family, int dca, int ch, int value) override;
    void StripSourceCaption(int family, int ch, const std::string& caption) override;
    void StripPhaseMark(int family, int ch, bool on) override;
    void StripPhantomMark(int family, int ch, bool on) override;
    void StripLinkMarks(int family, int pair, bool shown) override;
    void InitFrmInputMix(int family) override;

    void EditorGainText(int family, const std::string& text) override;
    // Delay travels as a whole number of twentieths, so 50 stands for 2.5 units and no rounding
    // happens on the way.
    void EditorDelay(int family, int twentieths) override;
    // Threshold is the first number here but the last in EditorCompressor. Since they are all int,
    // copying a call from one to the other compiles with the values in the wrong places.
    void EditorGate(int family, bool off, int threshold, int attack, int release, int hold) override;
    void EditorCompressor(int family, int ratioByte, int knee, int attack, int release, int threshold) override;
    void EditorPhantomSwitch(int family, bool on) override;
    void LoadInpMutePst(int family, uint32_t mask, int ch) override;
    void LoadInPhase(int family, uint32_t mask, int ch) override;
    void LoadMicLine(int family, uint32_t mask, int ch) override;
    void LoadInGainsSens(int family, int ch) override;
    void LabelLinkInExtenal(int family, int pair, int state) override;
    void PrintLabelFeedback(int family, int ch) override;
    // Type, gain and q are passed as numbers, but the frequency is already text, so its formatting
    // is the caller's job.
    void EditorEqBandControls(int family, int band, int type, int gain, int q, const std::string& frequency) override;
    void EditorLoadEqFilter(int family, int ch, int band) override;
    void Grafica_filtro_Inp(int family, int band) override;
    void graf_hp_Inp(int family) override;
    void EditorEqFlatfromExternal(int family) override;
    void LabelCheckEqMorphExternal(int family) override;
    void LoadInHPExternal(int family, int ch) override;

    void MasterStripFader(int family, int code) override;
    void MasterStripLoadInMuteVal(int family, uint32_t mask, int i) override;
    void MasterStripLoadInSolo(int family, uint32_t mask, int i) override;
    void InitFrmFaderSelect(int family) override;
    void ReturnFader(int family, int fx, int code) override;
    void ReturnPan(int family, int fx, int pan) override;
    void ReturnLoadInMuteVal(int family, uint32_t mask, int fx) override;
    void ReturnLoadInSolo(int family, uint32_t mask, int fx) override;
    void ReturnTypeCaptions(int family) override;
    // The main output, output page and DCA operations carry no family because BusScreens.cpp
    // builds one screen of each for both consoles.
    void MainOutFader(int side, int code) override;
    void MainOutLoadInMuteVal(uint32_t mask, int i) override;
    void OutputFader(int element, int code) override;
    // The element comes last here but first in OutputFader.
    void OutputLoadInMuteVal(uint32_t mask, int i, int element) override;
    void DcaFader(int dca, int code) override;
    void DcaLoadInMuteVal(uint32_t mask, int dca) override;
    void DcaLoadInSolo(uint32_t mask, int dca) override;
    void MonitorFader(int family, int fader, int code) override;
    void PrintMonMute(int family) override;
    void MonitorToAuxOptions(int family) override;
    void MonitorSourceOptions(int family) override;
    void LoadButtonBus(int family, int view) override;

    void LoadMainPhase() override;
    void AuxLoadInPhase(uint32_t mask, int aux) override;
    // From here the page value takes the place of the family number in choosing the target.
    void OutputDelay(sync::OutputPage page, int twentieths) override;
    void OutputCompressor(sync::OutputPage page, int ratioByte, int knee, int attack, int release,
                          int threshold) override;
    void OutputFeedback(sync::OutputPage page, int displacement) override;
    void MainDynFilter(int loBoost, int hiBoost) override;
    void OutputLoadEqFilter(sync::OutputPage page, int aux, int band) override;
    void OutputGraficaFiltro(sync::OutputPage page, int band) override;
    void OutputEqFlatfromExternal(sync::OutputPage page) override;
    void OutputGeqBypfromExternal(sync::OutputPage page) override;
    void CalcFDT_filtro_Geq_External(sync::OutputPage page, int band) override;
    void OutputHpLpControls(sync::OutputPage page, int s, const std::string& frequency, int type) override;
    void LoadHPLPExternal(sync::OutputPage page, int s) override;

    // The open output EQ editor shows a received band, switch or filter from the record.
    void EqEditorLoadEqFilter(sync::EqEditor editor, int aux, int band) override;
    // EqEditor is a separate type from OutputPage, so the compiler keeps calls for the open editor
    // apart from the similar calls for the output pages.
    void EqEditorGraficaFiltro(sync::EqEditor editor, int band) override;
    void EqEditorEqFlatfromExternal(sync::EqEditor editor) override;
    void EqEditorGeqBypfromExternal(sync::EqEditor editor) override;
    void GEqFlatfromExternal(sync::EqEditor editor) override;
    void GeqSlider(sync::EqEditor editor, int band, int position) override;
    void LoadParametricFilter(sync::EqEditor editor, int band) override;
    void Grafica_filtro_Geq(sync::EqEditor editor, int band) override;
    void EqEditorHpLpControls(sync::EqEditor editor, int i, const std::string& frequency, int type) override;
    void EqEditorLoadHPLP(sync::EqEditor editor, int s) override;
    void EqEditorGrafBp(sync::EqEditor editor, int s) override;
    void InitLoadFormExternal(sync::EqEditor editor) override;

    void InitFrmDucker(int family) override;
    void InitFrmDuckerExternal(int family, int kind) override;
    void InitFrmEditFeeback(int family) override;
    void PrintFbkBypass(int family, int unit) override;
    // The setting arrives twice, as a code and as text; derive both from the same received value
    // or the control and its caption will disagree.
    void FeedbackDisplacement(int family, int unit, int code, const std::string& text) override;
    void PrintSrcChnFbk(int family, int unit, int source) override;

    void EfxEqBandControls(int index, int gain, int q, const std::string& frequency) override;
    void LoadEfxEqFilter(int index) override;
    void EfxFilterControls(int index, const std::string& frequency, int type) override;
    void EfxParBox(int index, int value, const std::string& text) override;
    void EfxParValue(int index, int value) override;
    void EfxCombo3(int listIndex) override;
    void ComboEfx3(int listIndex) override;
    void ComboEfx4(int listIndex) override;
    void InitEfx3() override;
    // The pair panel refilled for another client's change: nothing stored, copied or sent.
    void InitEfxPair(int pair) override;
    void SetEfxLink(int pair) override;
    void CopyEfxPair(int pair) override;

    // The overview panel repaints each cell and bar from the record.
    void OverviewGainCell(int family, int ch, const std::string& caption) override;
    void OverviewDelayCell(int family, int ch, const std::string& caption) override;
    void OverviewOnOffCell(int family, sync::OverviewCell cell, int ch, bool on) override;
    // The caller supplies the finished bar width and tooltip, so any scaling must be done before
    // the call.
    void OverviewSendBar(int family, sync::OverviewBar bar, int label, int column, float width,
                         const std::string& toolTip) override;
    void InitStatusInfo(int family) override;
    void RefreshFbkLabelExtenal(int family) override;

    // The analyser window shows another client's source, switch and samples count.
    void SetChannelMode(int source, int on) override;
    // Takes an index, not a number of samples; DeviceImage keeps its analyser window-length index
    // in 0..4.
    void SetSamplesWlen(int index) override;

private:
    // Not part of the interface: a private helper, and the reason EditorRow is declared above.
    void ShowEditorRow(int family, channel::EditorRow row);

    // A reference member can't be reseated, so an adapter serves one context for its whole life.
    AppContext& ctx_;
};

} // namespace qz
