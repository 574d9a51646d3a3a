#pragma once
// The output-processing screen both buses share: the blocks' controls, the IN and OUT meters
// with their gain-reduction bars, and the operations FrmMaster and FrmAux both offer. Every
// operation runs on the bus console and then shows the look it left.

#include "screens/outputs/OutputConsole.h"
#include "shell/MeterDecode.h"

#include <QWidget>

#include <array>
#include <vector>

class QLabel;

namespace qz::ui {
class GainReductionBar;
class LedShape;
class MeterColumn;
class PictureSwitch;
class ShapeSwitch;
class ValueField;
} // namespace qz::ui

namespace qz::outputs {

class OutputBusScreen : public QWidget {
    Q_OBJECT
public:
    OutputConsole& Console() { return console_; }

    void PrintImageFeedbackByp();
    // What received changes show; the caller has written the record and sends nothing.
    void ShowReceivedDelay(int32_t twentieths);
    void ShowReceivedCompressor(uint8_t ratioByte, int knee, int attack, int release, int threshold);
    void ShowReceivedFeedback(int displacement);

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

    // Text rewrites of each field's box already shown (FieldLook::textWrites).
    struct ShownField {
        ui::ValueField* widget = nullptr;
        const FieldLook* look = nullptr;
        int textWrites = -1;
    };
    std::vector<ShownField> fields_;
};

} // namespace qz::outputs
