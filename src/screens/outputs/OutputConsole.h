#pragma once
// One output bus's processing as the user works it: filling the screen from the selected slot's
// record, every edit of polarity, delay, compressor, feedback eliminator, dynamic filter,
// parametric and graphic EQ, high- and low-pass filters and graph handles (record, look,
// curves, command), and what received changes show. The screens FrmMaster and FrmAux show its
// look and its response graph and pass their control events to it.

#include "screens/outputs/OutputBusDescriptor.h"
#include "screens/outputs/OutputCurves.h"
#include "screens/outputs/OutputHost.h"
#include "screens/outputs/OutputLook.h"
#include "screens/outputs/ResponseGraphGeometry.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qz::outputs {

class OutputConsole {
public:
    OutputConsole(OutputHost& host, const OutputBusDescriptor& bus);

    const OutputBusDescriptor& Bus() const { return bus_; }
    const OutputLook& Look() const { return look_; }
    // True once after the look changed.
    bool TakeChanged();
    int Family() const;
    int Slot() const;
    // The bus the screen edits: SelectedAux of the selected slot on the aux screen, limited to
    // the family's aux buses (a slot's selection may stem from a mixer of the other family);
    // 0 on the main screen.
    int AuxIndex() const;

    // The screen's fill (InitFrmMaster / InitFrmAux), sending nothing and storing nothing.
    void Init();

    // Polarity and delay.
    void LoadInPhase(uint32_t mask, int n);
    void LoadMainPhase();
    void LabelCheckInPhase_Click();
    void LoadInDly(int n);
    // The user set the delay code (arrows, drag step or Enter).
    void UpDownInDlyA_Change(int code);

    // Compressor.
    void LoadInCmp(int n);
    void LoadInitCmp(int n);
    void ImageCheckInCmp_Click();
    void UpDownInCmp_Change(int i, int code);
    // Enter in TextInCmp(i): `code` is the typed value's code.
    void TextInCmp_Enter(int i, int code);

    // Feedback eliminator.
    void PrintImageFeedbackByp();
    void ImageFeedbackByp_Click();
    void UpDownFreqFeedback_Change(int code);

    // Dynamic filter (main bus).
    void LoadMainDLF();
    void ImageDLF_Click();
    void UpDownDLF_Change(int i, int code);

    // What the receive side shows after it has written the record; nothing is sent.
    void ShowReceivedDelay(int32_t twentieths);
    // The compressor bytes as the command carries them.
    void ShowReceivedCompressor(uint8_t ratioByte, int knee, int attack, int release, int threshold);
    void ShowReceivedFeedback(int displacement);
    void ShowReceivedDynFilter(int loBoost, int hiBoost);

    // Parametric EQ. LoadEqFilter applies band b of bus n from its controls: stores it (the
    // bypass bit from the record), rewrites its texts, places its handle, paints the EQ switch
    // and every band row, and sends the band when EqSendEnabled is exactly 1. Its callers then
    // run BandCurve for the same band.
    void LoadEqFilter(int n, int band);
    enum class EqCode { Type, Gain, Q };
    // The user set a band's type, gain or Q code (arrows, drag step or Enter).
    void EqCodeChanged(int band, EqCode which, int code);
    // The user confirmed a frequency (Enter) or dragged it by 1 Hz.
    void TxtEqFreq_Apply(int band, const std::string& text);
    void ImageCheckEqSByp_Click(int band);
    void LabelCheckEqByp_Click();
    // "EQ Flat" answered Yes (main bus).
    void EqFlat();
    void EqFlatfromExternal();
    // The record's band shown on its controls and applied without sending (receive side).
    void ShowReceivedBand(int band);
    // The stored frequency of a band, or of filter i, as the record holds it.
    int StoredBandFrequency(int band);
    int StoredFilterFrequency(int i);

    // High-pass (0) and low-pass (1) filters. LoadHPLP applies filter i from its controls and
    // sends it; LoadHPLPExternal shows what the caller wrote into the record and the controls.
    void LoadHPLP(int i);
    void LoadHPLPExternal(int i);
    // The user chose a slope.
    void ComboHpLP_Click(int i, int slope);
    // Enter (then the curve) or a drag step (the curve follows at the mouse-up).
    void TxtHpLpF_Apply(int i, const std::string& text, bool redrawCurve);
    void TxtHpLpF_MouseUp(int i);
    // The record's filter shown on its controls, then LoadHPLPExternal (receive side).
    void ShowReceivedFilter(int i);

    // Response graph: band curve (Grafica_filtro / Grafica_filtro_Out) and filter curve
    // (graf_bp_Main / graf_bp_out) recompute one stored curve and the bus sum and redraw;
    // RedrawGraph redraws from the stores.
    void BandCurve(int band);
    void FilterCurve(int i);
    void RedrawGraph();
    const GraphGeometry& Geometry() const { return geometry_; }
    // Where the drawn curve passes, one point per grid frequency.
    std::vector<GraphPoint> GraphPoints();

    // Graph handles (Label5): band handles, then the high-pass and the low-pass handle. x and
    // y are the pointer's position relative to the handle's top left corner, twips.
    void Label5_MouseDown(int h);
    void Label5_MouseMove(int h, double x, double y);
    void Label5_MouseUp(int h);

    // Graphic EQ.
    void PrintCheckGeqByp();
    // All 31 band curves and the sum (Grafica_InitfiltroGeq / CalcGeqCurves).
    void CalcGeqCurves();
    void GeqBypfromExternal();
    void CalcFDT_filtro_Geq_External(int band);
    void LabelCheckGeqByp_Click();
    void LabelViewGraph_Click();
    // "EDIT": lit and the editor's open flag raised before the editor is shown; the rest once
    // the user has closed it.
    void OpenGeqEditor();
    void GeqEditorClosed();
    // The parametric EQ and filters brought in line with the record, with sending suppressed
    // and nothing stored (return from an output EQ editor).
    void ReloadEqAndFilters();

    // Bit k of the mask flipped, every other bit kept.
    static uint32_t ToggleBusBit(uint32_t mask, int k);

private:
    static constexpr size_t kRatio = static_cast<size_t>(CmpField::Ratio);
    static constexpr size_t kRelease = static_cast<size_t>(CmpField::Release);
    static constexpr size_t kAttack = static_cast<size_t>(CmpField::Attack);

    std::span<uint8_t> Record();
    int LimitAux(int n) const;
    BusFields FieldsOf(int n) const;
    uint8_t& At(int offset);
    bool SwitchSet(int offset, int bit);
    // The bus byte (a2 or a3) of a command: 0 on the main bus, the aux index n on an aux bus.
    uint8_t IndexByte(int n) const;
    void Send(int code, const std::array<uint8_t, 8>& args);
    template <typename T>
    void Assign(T& field, const T& value);
    void SetCode(FieldLook& field, int code);
    void WriteText(FieldLook& field, const std::string& text);
    void SetEnabled(FieldLook& field, bool enabled);

    void InitAux();
    void InitMain();
    void FillDelay(const BusFields& f);
    void FillFeedback(const BusFields& f);
    void FillCompressor(const BusFields& f);

    void MirrorPhase(bool inverted, int shownBus);
    // The bus's delay as the record holds it, in twentieths of a millisecond.
    int32_t StoredDelay(const BusFields& f);
    void ApplyDelay(int n, bool store);
    void ApplyCompressor(int n, bool compare, bool store);
    void ShowCompressorSwitch(bool off);
    void CompressorChanged(size_t i);
    void AttackYields();
    void ReleaseYields();
    void SendFeedbackEliminator(bool store);
    void SendMainDLF(bool store);

    // Equaliser, filters and response graph: their fill steps, in the order the fills call them.
    void FillFilters();
    void FillGraphicEq();
    void FillEqBands();
    void ShowViewGraphButton();

    // Fields of a band or a filter of the bus shown.
    BusFields::EqBand BandFields(int band) const;
    BusFields::Filter FilterFields(int i) const;
    OutputEqShared& Shared();
    BusCurves Curves();
    int16_t& GeqView();
    bool EqOff();
    bool GeqBypassed();
    // Controls of a band or a filter set from the record, with ControlsBeingSet raised.
    void SetBandControls(int band);
    void SetFilterControls(int i);
    void ApplyEqBand(int band, bool store);
    void PaintEqState();
    void ApplyFilter(int i, bool store);
    void PlaceFilterHandle(int i, int type, double hz);
    void DrawGraphGrid();
    void GeqBandCurve(int band);
    void DragBandHandle(int band, const HandleDragResult& step);
    void DragFilterHandle(int i, const HandleDragResult& step);

    OutputHost& host_;
    const OutputBusDescriptor& bus_;
    OutputLook look_;
    bool changed_ = true;
    GraphGeometry geometry_;
    bool handlePressed_ = false;
};

// Writes a look property only when it changes, and remembers that the look changed.
template <typename T>
void OutputConsole::Assign(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    changed_ = true;
}

} // namespace qz::outputs
