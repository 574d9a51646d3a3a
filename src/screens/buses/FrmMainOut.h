#pragma once
// The main output strip of both families: left and right output faders with their meters,
// gain-reduction bars and clip lamps, one MUTE for both and the LINK between them.

#include "screens/buses/BusWidgets.h"
#include "screens/buses/MainOutConsole.h"

#include <array>

namespace qz::buses {

// One output's meter frame: two columns 120 twips apart, the compressor's bar, two clip lamps.
struct OutputMeterWidgets {
    QWidget* frame = nullptr;
    MeterWidgets left;
    MeterWidgets right;
    ui::GainReductionBar* gainReduction = nullptr;
};

// Builds the frame of 200 x 1510 twips at (left, top) in `parent`, the lamps above it.
OutputMeterWidgets MakeOutputMeter(QWidget* parent, double left, double top);
// Every cover at rest and the bar hidden.
void ResetOutputMeter(OutputMeterWidgets& meter);

class FrmMainOut : public FaderScreen {
    Q_OBJECT
public:
    explicit FrmMainOut(BusHost& host, QWidget* parent = nullptr);

    MainOutConsole& Console() { return console_; }
    void Sync() override;

    void Form_Load();
    void InitFrmMainOut();
    void LoadInGainsFader(int index);
    void LoadInMuteVal(uint32_t x, int idx);
    void PrintLink();
    void LoadCopyMainGain();
    void ShowFaderCode(int index, int code);

    FaderWidgets& Fader(int side) { return faders_[static_cast<size_t>(side)]; }
    OutputMeterWidgets& Meter(int side) { return meters_[static_cast<size_t>(side)]; }
    ui::PictureSwitch* MuteKey() const { return mute_; }
    ui::ShapeSwitch* LinkButton() const { return link_; }

private:
    MainOutConsole console_;
    std::array<FaderWidgets, 2> faders_;
    std::array<OutputMeterWidgets, 2> meters_;
    ui::PictureSwitch* mute_ = nullptr;
    ui::ShapeSwitch* link_ = nullptr;
};

} // namespace qz::buses
