#pragma once
// The output-processing screen both buses share: the blocks' controls, the IN and OUT meters
// with their gain-reduction bars, the response graph with its handles, and the operations
// FrmMaster and FrmAux both offer. Every operation runs on the bus console and then shows the
// look it left.

#include "platform/ui/Twips.h"
#include "screens/outputs/OutputConsole.h"
#include "screens/outputs/OutputScreenParts.h"
#include "state/MeterDecode.h"

#include <QWidget>

#include <array>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;

namespace qz::ui {
class GraphHandle;
class GainReductionBar;
class LedShape;
class MeterColumn;
class PictureSwitch;
class ShapeSwitch;
class ValueField;
} // namespace qz::ui

namespace qz::outputs {

class ResponseGraphView;

class OutputBusScreen : public QWidget {
    Q_OBJECT
public:
    OutputConsole& Console() { return console_; }

    void PrintImageFeedbackByp();
    // What received changes show; the caller has written the record and sends nothing.
    void ShowReceivedDelay(int32_t twentieths);
    void ShowReceivedCompressor(uint8_t ratioByte, int knee, int attack, int release, int threshold);
    void ShowReceivedFeedback(int displacement);
    // The record's band or filter shown on its controls and applied without sending.
    void ShowReceivedBand(int band);
    void ShowReceivedFilter(int i);

    // Equaliser, filters and graphic EQ, as both screens offer them.
    void LoadHPLP(int i);
    void LoadHPLPExternal(int i);
    void PrintCheckGeqByp();
    void GeqBypfromExternal();
    void EqFlatfromExternal();
    void CalcFDT_filtro_Geq_External(int band);
    // The parametric EQ and filters reloaded from the record with sending suppressed (the
    // output EQ editors' return).
    void ReloadEqAndFilters();

    // The EDIT panel shows this page for the selected slot (MasterShown / AuxShown).
    bool PageShown() const;
    // The IN and OUT meters with their clip lamps, and the gain-reduction bars, from the
    // decoded meter answer of the selected family.
    void PaintPageMeters(const MeterValues& meters, int family);
    void PaintGainReduction(const MeterValues& meters, int family);

    // Controls, by their names on the screen.
    QLabel* LabelNameAuxPage() const { return busName_; }
    ui::ShapeSwitch* LabelCheckInPhase() const { return phase_; }
    ui::ValueField* TextInDly() const { return delay_; }
    ui::PictureSwitch* ImageCheckInCmp() const { return compressorSwitch_; }
    ui::ValueField* TextInCmp(int i) const { return compressor_[static_cast<size_t>(i)]; }
    ui::PictureSwitch* ImageFeedbackByp() const { return feedbackSwitch_; }
    ui::ValueField* TextFreqFeedback() const { return feedback_; }
    ui::PictureSwitch* ImageDLF() const { return dynFilterSwitch_; }
    ui::ValueField* TextDLF(int i) const { return dynFilter_[static_cast<size_t>(i)]; }
    ui::MeterColumn* LabelMeterIn(int side) const { return meterIn_[static_cast<size_t>(side)]; }
    ui::MeterColumn* LabelMeterOut(int side) const { return meterOut_[static_cast<size_t>(side)]; }
    ui::LedShape* ShapeLedClipIn(int side) const { return clipIn_[static_cast<size_t>(side)]; }
    ui::LedShape* ShapeLedClipOut(int side) const { return clipOut_[static_cast<size_t>(side)]; }
    ui::GainReductionBar* LabelGainReduction(int side) const { return gainReduction_[static_cast<size_t>(side)]; }
    QFrame* FrameEq4(int band) const { return bandRows_[static_cast<size_t>(band)].frame; }
    ui::ValueField* UDEqType(int band) const { return bandRows_[static_cast<size_t>(band)].type; }
    ui::ValueField* TxtEqGain(int band) const { return bandRows_[static_cast<size_t>(band)].gain; }
    ui::ValueField* TxtEqFreq(int band) const { return bandRows_[static_cast<size_t>(band)].freq; }
    ui::ValueField* TxtEqQ(int band) const { return bandRows_[static_cast<size_t>(band)].q; }
    ui::PictureSwitch* ImageCheckEqSByp(int band) const { return bandRows_[static_cast<size_t>(band)].bypass; }
    ui::ShapeSwitch* LabelCheckEqByp() const { return eqSwitch_; }
    ui::ShapeSwitch* LabelEqFlat() const { return eqFlat_; }
    QComboBox* ComboHpLP(int i) const { return filterSlope_[static_cast<size_t>(i)]; }
    ui::ValueField* TxtHpLpF(int i) const { return filterFreq_[static_cast<size_t>(i)]; }
    ui::ShapeSwitch* LabelCheckGeqByp() const { return geqSwitch_; }
    ui::ShapeSwitch* LabelViewGraph() const { return viewGraph_; }
    ui::ShapeSwitch* LabelGeqEdit() const { return geqEdit_; }
    ResponseGraphView* Picture1() const { return graph_; }
    ui::GraphHandle* Label5(int h) const { return handles_[static_cast<size_t>(h)]; }

protected:
    OutputBusScreen(OutputHost& host, const OutputBusDescriptor& bus, QWidget* parent);
    // Hides the screen and fills it, as its load event.
    void LoadEvent();
    // The fill of InitFrmMaster / InitFrmAux: the gain-reduction bars out of sight, then the
    // console's fill.
    void Fill();
    // Shows the console's look on the controls that changed.
    void Sync();

private:
    void BuildPolarityAndDelay(double left, double top);
    void BuildCompressor(double left, double top);
    void BuildFeedback(double left, double top);
    void BuildDynFilter(double left, double top);
    void BuildMeters();
    // The equaliser's blocks and the graph in the room right of (or, on the aux screen, also
    // under) the blocks above.
    void BuildEqBlocks();
    void BuildEqBands(const ui::TwipsRect& block);
    void BuildEqBandRow(QWidget* block, int band, double top);
    void BuildFilter(int i, const ui::TwipsRect& frame);
    void BuildGraphicEq(const ui::TwipsRect& frame);
    void BuildGraph(const ui::TwipsRect& frame);
    void SyncEq();
    void GeqEdit_Click();
    ui::ValueField* NewField(QWidget* parent, const char* name, double left, double top, double width);
    void ResetGainReductionBars();

    OutputHost& host_;
    OutputConsole console_;
    QLabel* busName_ = nullptr;
    ui::ShapeSwitch* phase_ = nullptr;
    ui::ValueField* delay_ = nullptr;
    ui::PictureSwitch* compressorSwitch_ = nullptr;
    std::array<ui::ValueField*, kCmpFields> compressor_{};
    ui::PictureSwitch* feedbackSwitch_ = nullptr;
    ui::ValueField* feedback_ = nullptr;
    ui::PictureSwitch* dynFilterSwitch_ = nullptr;
    std::array<ui::ValueField*, 2> dynFilter_{};
    std::array<ui::MeterColumn*, 2> meterIn_{};
    std::array<ui::MeterColumn*, 2> meterOut_{};
    std::array<ui::LedShape*, 2> clipIn_{};
    std::array<ui::LedShape*, 2> clipOut_{};
    std::array<ui::GainReductionBar*, 2> gainReduction_{};

    struct BandRow {
        QFrame* frame = nullptr;
        ui::ValueField* type = nullptr;
        ui::ValueField* gain = nullptr;
        ui::ValueField* freq = nullptr;
        ui::ValueField* q = nullptr;
        ui::PictureSwitch* bypass = nullptr;
    };
    std::array<BandRow, 8> bandRows_{};
    ui::ShapeSwitch* eqSwitch_ = nullptr;
    ui::ShapeSwitch* eqFlat_ = nullptr;
    std::array<QComboBox*, 2> filterSlope_{};
    std::array<ui::ValueField*, 2> filterFreq_{};
    ui::ShapeSwitch* geqSwitch_ = nullptr;
    ui::ShapeSwitch* viewGraph_ = nullptr;
    ui::ShapeSwitch* geqEdit_ = nullptr;
    ResponseGraphView* graph_ = nullptr;
    std::array<ui::GraphHandle*, 10> handles_{};
    int graphDrawingsShown_ = -1;

    std::vector<ShownField> fields_;
};

} // namespace qz::outputs
