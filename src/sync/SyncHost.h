#pragma once
// What the handlers of received parameter messages use of the rest of the program: the device
// image and the view state that gates their repaints, the flags they raise, the whole-memory
// re-read, and every display operation and directly set element of the screens that show a
// received value. The application context implements it by forwarding; a screen that does not
// exist yet does nothing. Families are 0 and 1; screens that serve both families take none.
//
// Every display operation only paints: the leaves have written the record before they call it.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace qz {

struct DeviceImage;

namespace sync {

// The two output processing pages (FrmMaster, FrmAux) and the two output EQ editors
// (FrmEditOut, FrmEditAuxGraph).
enum class OutputPage { Master, Aux };
enum class EqEditor { Main, Aux };

// On/off cells of a channel column on the input overview panel.
enum class OverviewCell { HighPass, Gate, Compressor, Peq, MutePreset };
// Send bars of the input overview panel: LabelAuxInfo1.. / LabelEfxInfo1...
enum class OverviewBar { Aux, Efx };

class SyncHost {
public:
    virtual ~SyncHost() = default;

    // ---------------------------------------------------------------- state
    virtual DeviceImage& Image() = 0;
    virtual int SelectedBus(int slot) const = 0;
    virtual int SelectedInput(int slot) const = 0;
    virtual int SelectedAux(int slot) const = 0;
    virtual bool MasterShown(int slot) const = 0;
    virtual bool AuxShown(int slot) const = 0;
    virtual bool OutputShown(int slot) const = 0;
    virtual bool EditEfxShown(int slot) const = 0;
    virtual bool EditOutWindowOpen() const = 0;
    virtual bool EditAuxGraphWindowOpen() const = 0;
    virtual bool RtaWindowOpen() const = 0;
    // The program-wide start-up tables the texts of the effects editor use.
    virtual const std::array<double, 32>& RevDecay() const = 0;
    virtual const std::array<double, 12>& SmallRoomDecay() const = 0;
    virtual const std::array<double, 12>& MidRoomDecay() const = 0;
    virtual const std::array<double, 13>& LargeRoomDecay() const = 0;
    // Strip widths the 28-channel strips are scrolled by (0 first page, 16 second page).
    virtual int StripScroll28() const = 0;
    // Element k-1 FXk, k+3 FX(k+4) shown in its pair panel of the effects editor.
    virtual std::array<bool, 8>& EfxMemberShown() = 0;
    // The family's pair-link table (PairLinked16 / PairLinked28), the state as it comes.
    virtual void SetPairLinked(int family, int slot, int pair, int state) = 0;
    // The slot's strip view (SelectedBus), set by the effect-pair link.
    virtual void SetSelectedBus(int slot, int view) = 0;

    virtual bool& SendingSuppressed() = 0;
    virtual bool& EfxSendingSuppressed() = 0;
    virtual bool& ControlsBeingSet() = 0;
    virtual bool& SyncPaused() = 0;
    virtual int16_t& EqSendEnabled() = 0;
    virtual int16_t& RtaOn() = 0;
    virtual int16_t& RtaSource() = 0;

    // ---------------------------------------------------------------- whole-memory re-read
    // An exchange with a mixer is under way (a message box inside it runs the event loop).
    virtual bool LinkBusy() const = 0;
    // Runs `job` once, as soon as no exchange is under way.
    virtual void RunWhenLinkFree(std::function<void()> job) = 0;
    // Reads the slot's whole memory into MemoryBuffer; false when a block failed.
    virtual bool ReadImage(int family, int slot) = 0;
    // MemoryBuffer -> the slot's state record, names, and every screen of the family.
    virtual void UnpackState(int family, int slot) = 0;
    virtual void ShowPresetCaption(const std::string& name, int number) = 0;

    // ---------------------------------------------------------------- input strips (FrmInputMix / 28)
    // Fader repaint (slider, level text, knob) and pan repaint (slider, knob, tool tip) of a strip.
    virtual void StripFader(int /*family*/, int /*strip*/, int /*code*/) {}
    virtual void StripPan(int /*family*/, int /*strip*/, int /*pan*/) {}
    virtual void StripLoadInMuteVal(int /*family*/, uint32_t /*mask*/, int /*ch*/) {}
    // Also the overview's solo cell.
    virtual void StripLoadInSolo(int /*family*/, uint32_t /*mask*/, int /*ch*/) {}
    virtual void StripLoadInAuxPaflVal(int /*family*/, uint32_t /*mask*/, int /*strip*/) {}
    virtual void StripLoadInpSoloPafl(int /*family*/, uint32_t /*mask*/, int /*ch*/) {}
    virtual void StripLoadImgDCAAFL(int /*family*/, int /*value*/, int /*ch*/, int /*dca*/) {}
    virtual void StripEnableDisbaleDCADest(int /*family*/, int /*dca*/, int /*ch*/, int /*value*/) {}
    virtual void StripSourceCaption(int /*family*/, int /*ch*/, const std::string& /*caption*/) {}
    virtual void StripPhaseMark(int /*family*/, int /*ch*/, bool /*on*/) {}
    virtual void StripPhantomMark(int /*family*/, int /*ch*/, bool /*on*/) {}
    virtual void StripLinkMarks(int /*family*/, int /*pair*/, bool /*shown*/) {}
    virtual void InitFrmInputMix(int /*family*/) {}

    // ---------------------------------------------------------------- channel editor (FrmInputPar / 28)
    // TextInGainSens, and UpDownInGainSens (set with ControlsBeingSet raised).
    virtual void EditorGainText(int /*family*/, const std::string& /*text*/) {}
    virtual void EditorGainCode(int /*family*/, int /*code*/) {}
    // UpDownInDlyA and TextInDly.
    virtual void EditorDelay(int /*family*/, int /*twentieths*/) {}
    // UpDownNG(0..3), TextNG(0..3), ImageCheckNGByp and the enabled state.
    virtual void EditorGate(int /*family*/, bool /*off*/, int /*threshold*/, int /*attack*/, int /*release*/,
                            int /*hold*/) {}
    // UpDownInCmp(0..4), TextInCmp(0..4), ImageCheckInCmp and the enabled state.
    virtual void EditorCompressor(int /*family*/, int /*ratioByte*/, int /*knee*/, int /*attack*/, int /*release*/,
                                  int /*threshold*/) {}
    // ShapeCheckPhantom.
    virtual void EditorPhantomSwitch(int /*family*/, bool /*on*/) {}
    virtual void LoadInpMutePst(int /*family*/, uint32_t /*mask*/, int /*ch*/) {}
    virtual void LoadInPhase(int /*family*/, uint32_t /*mask*/, int /*ch*/) {}
    virtual void LoadMicLine(int /*family*/, uint32_t /*mask*/, int /*ch*/) {}
    virtual void LoadInGainsSens(int /*family*/, int /*ch*/) {}
    virtual void LabelLinkInExtenal(int /*family*/, int /*pair*/, int /*state*/) {}
    virtual void PrintLabelFeedback(int /*family*/, int /*ch*/) {}
    // The editor's equaliser: UDEqType/UDEqGain/UDEqQ/TxtEqFreq of a band, its operations, and
    // TxtHpF of the high-pass.
    virtual void EditorEqBandControls(int /*family*/, int /*band*/, int /*type*/, int /*gain*/, int /*q*/,
                                      const std::string& /*frequency*/) {}
    virtual void EditorLoadEqFilter(int /*family*/, int /*ch*/, int /*band*/) {}
    virtual void Grafica_filtro_Inp(int /*family*/, int /*band*/) {}
    virtual void EditorEqFlatfromExternal(int /*family*/) {}
    virtual void LabelCheckEqMorphExternal(int /*family*/) {}
    virtual void EditorHighPassText(int /*family*/, const std::string& /*frequency*/) {}
    virtual void LoadInHPExternal(int /*family*/, int /*ch*/) {}
    virtual void graf_hp_Inp(int /*family*/) {}

    // ---------------------------------------------------------------- overview panel (FrmInfoMain / 28)
    virtual void OverviewGainCell(int /*family*/, int /*ch*/, const std::string& /*caption*/) {}
    virtual void OverviewDelayCell(int /*family*/, int /*ch*/, const std::string& /*caption*/) {}
    virtual void OverviewOnOffCell(int /*family*/, OverviewCell /*cell*/, int /*ch*/, bool /*on*/) {}
    // Bar `label` (0 = LabelAuxInfo1 / LabelEfxInfo1) of a column: width in twips and tool tip.
    virtual void OverviewSendBar(int /*family*/, OverviewBar /*bar*/, int /*label*/, int /*column*/,
                                 float /*width*/, const std::string& /*toolTip*/) {}
    virtual void InitStatusInfo(int /*family*/) {}
    virtual void RefreshFbkLabelExtenal(int /*family*/) {}

    // ---------------------------------------------------------------- bus masters and returns
    // Element 0 of the master strip (FrmFaderSelect / 28).
    virtual void MasterStripFader(int /*family*/, int /*code*/) {}
    virtual void MasterStripLoadInMuteVal(int /*family*/, uint32_t /*mask*/, int /*i*/) {}
    virtual void MasterStripLoadInSolo(int /*family*/, uint32_t /*mask*/, int /*i*/) {}
    virtual void InitFrmFaderSelect(int /*family*/) {}
    // Effect-return strips (FrmBusEfx / 28).
    virtual void ReturnFader(int /*family*/, int /*fx*/, int /*code*/) {}
    virtual void ReturnPan(int /*family*/, int /*fx*/, int /*pan*/) {}
    virtual void ReturnLoadInMuteVal(int /*family*/, uint32_t /*mask*/, int /*fx*/) {}
    virtual void ReturnLoadInSolo(int /*family*/, uint32_t /*mask*/, int /*fx*/) {}
    // The effect types in the record changed: every return names its unit's type anew.
    virtual void ReturnTypeCaptions(int /*family*/) {}
    // FrmMainOut, FrmOutput28 and FrmBusGroup serve both families.
    virtual void MainOutFader(int /*side*/, int /*code*/) {}
    virtual void MainOutLoadInMuteVal(uint32_t /*mask*/, int /*i*/) {}
    virtual void OutputFader(int /*element*/, int /*code*/) {}
    virtual void OutputLoadInMuteVal(uint32_t /*mask*/, int /*i*/, int /*element*/) {}
    virtual void DcaFader(int /*dca*/, int /*code*/) {}
    virtual void DcaLoadInMuteVal(uint32_t /*mask*/, int /*dca*/) {}
    virtual void DcaLoadInSolo(uint32_t /*mask*/, int /*dca*/) {}
    // Monitor (FrmFaderMonitor / 28): a fader, the MUTE picture, the routing and source options
    // (ImageCheckMontoAux/LabelCheckMontoAux and LabelLinkMain.Enabled, ImageCheckMonSrc/
    // LabelCheckMonSrc), painted from the record.
    virtual void MonitorFader(int /*family*/, int /*fader*/, int /*code*/) {}
    virtual void PrintMonMute(int /*family*/) {}
    virtual void MonitorToAuxOptions(int /*family*/) {}
    virtual void MonitorSourceOptions(int /*family*/) {}
    // FrmBusButton28.LoadButtonBus.
    virtual void LoadButtonBus(int /*family*/, int /*view*/) {}

    // ---------------------------------------------------------------- output pages (FrmMaster, FrmAux)
    virtual void LoadMainPhase() {}
    virtual void AuxLoadInPhase(uint32_t /*mask*/, int /*aux*/) {}
    virtual void OutputDelay(OutputPage, int /*twentieths*/) {}
    virtual void OutputCompressor(OutputPage, int /*ratioByte*/, int /*knee*/, int /*attack*/, int /*release*/,
                                  int /*threshold*/) {}
    // PrintImageFeedbackByp, then UpDownFreqFeedback and TextFreqFeedback.
    virtual void OutputFeedback(OutputPage, int /*displacement*/) {}
    // UpDownDLF(0..1) and TextDLF(0..1), then LoadMainDLF.
    virtual void MainDynFilter(int /*loBoost*/, int /*hiBoost*/) {}
    virtual void OutputEqBandControls(OutputPage, int /*band*/, int /*type*/, int /*gain*/, int /*q*/,
                                      const std::string& /*frequency*/) {}
    virtual void OutputLoadEqFilter(OutputPage, int /*aux*/, int /*band*/) {}
    // Grafica_filtro of FrmMaster, Grafica_filtro_Out of FrmAux.
    virtual void OutputGraficaFiltro(OutputPage, int /*band*/) {}
    virtual void OutputEqFlatfromExternal(OutputPage) {}
    virtual void OutputGeqBypfromExternal(OutputPage) {}
    virtual void CalcFDT_filtro_Geq_External(OutputPage, int /*band*/) {}
    // TxtHpLpF(s) and ComboHpLP(s).
    virtual void OutputHpLpControls(OutputPage, int /*s*/, const std::string& /*frequency*/, int /*type*/) {}
    virtual void LoadHPLPExternal(OutputPage, int /*s*/) {}

    // ---------------------------------------------------------------- output EQ editors
    virtual void EqEditorBandControls(EqEditor, int /*band*/, int /*type*/, int /*gain*/, int /*q*/,
                                      const std::string& /*frequency*/) {}
    virtual void EqEditorLoadEqFilter(EqEditor, int /*aux*/, int /*band*/) {}
    // Grafica_filtro of FrmEditOut, Grafica_filtro_Out of FrmEditAuxGraph.
    virtual void EqEditorGraficaFiltro(EqEditor, int /*band*/) {}
    virtual void EqEditorEqFlatfromExternal(EqEditor) {}
    virtual void EqEditorGeqBypfromExternal(EqEditor) {}
    virtual void GEqFlatfromExternal(EqEditor) {}
    // Slider2(band).Value.
    virtual void GeqSlider(EqEditor, int /*band*/, int /*position*/) {}
    virtual void LoadParametricFilter(EqEditor, int /*band*/) {}
    virtual void Grafica_filtro_Geq(EqEditor, int /*band*/) {}
    // ComboHpLP(i) and TxtHpLpF(i).
    virtual void EqEditorHpLpControls(EqEditor, int /*i*/, const std::string& /*frequency*/, int /*type*/) {}
    virtual void EqEditorLoadHPLP(EqEditor, int /*s*/) {}
    // graf_bp_Main of FrmEditOut, graf_bp_out of FrmEditAuxGraph.
    virtual void EqEditorGrafBp(EqEditor, int /*s*/) {}
    virtual void InitLoadFormExternal(EqEditor) {}

    // ---------------------------------------------------------------- effects editor (FrmEditEfx)
    // UDEqGain(i), UDEqQ(i), TxtEqFreq(i).
    virtual void EfxEqBandControls(int /*index*/, int /*gain*/, int /*q*/, const std::string& /*frequency*/) {}
    virtual void LoadEfxEqFilter(int /*index*/) {}
    // TxtHpF(i) and Combo1(i).
    virtual void EfxFilterControls(int /*index*/, const std::string& /*frequency*/, int /*type*/) {}
    // UpDownEfxPar(i) := value and TextEfxPar(i) := text on the 16-channel editor.
    virtual void EfxParBox(int /*index*/, int /*value*/, const std::string& /*text*/) {}
    // UpDownEfxPar(i) := value, its text left as it is.
    virtual void EfxParValue(int /*index*/, int /*value*/) {}
    // Combo3 (LFO table), ComboEfx3 (modulation type), ComboEfx4 (room type).
    virtual void EfxCombo3(int /*listIndex*/) {}
    virtual void ComboEfx3(int /*listIndex*/) {}
    virtual void ComboEfx4(int /*listIndex*/) {}
    virtual void InitEfx3() {}
    // InitEfx15, InitEfx26, InitEfx37, InitEfx48 for pair 0..3.
    virtual void InitEfxPair(int /*pair*/) {}
    virtual void SetEfxLink(int /*pair*/) {}
    // The pair's first member copied to its second in the record, as a link click does.
    virtual void CopyEfxPair(int /*pair*/) {}

    // ---------------------------------------------------------------- ducker, eliminators, analyser
    virtual void InitFrmDucker(int /*family*/) {}
    virtual void InitFrmDuckerExternal(int /*family*/, int /*kind*/) {}
    virtual void InitFrmEditFeeback(int /*family*/) {}
    virtual void PrintFbkBypass(int /*family*/, int /*unit*/) {}
    // UpDownFreqFeedback(u) and TextFreqFeedback(u).
    virtual void FeedbackDisplacement(int /*family*/, int /*unit*/, int /*code*/, const std::string& /*text*/) {}
    virtual void PrintSrcChnFbk(int /*family*/, int /*unit*/, int /*source*/) {}
    virtual void SetChannelMode(int /*source*/, int /*on*/) {}
    virtual void SetSamplesWlen(int /*index*/) {}
};

} // namespace sync
} // namespace qz
