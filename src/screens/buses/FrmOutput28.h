#pragma once
// The aux output level page of both families, "AUX OUTPUT LEVEL": per aux bus an output level
// fader, MUTE and the output's meters. Strip k shows aux k; the 16-channel family uses four.

#include "screens/buses/BusWidgets.h"
#include "screens/buses/FrmMainOut.h"
#include "screens/buses/OutputConsole.h"

#include <array>

namespace qz::buses {

class FrmOutput28 : public FaderScreen {
    Q_OBJECT
public:
    explicit FrmOutput28(BusHost& host, QWidget* parent = nullptr);

    OutputConsole& Console() { return console_; }
    void Sync() override;

    // Hides the page and puts every meter at rest; the strips are filled later.
    void Form_Load();
    void InitFrmOutput();
    void LoadInGainsFader(int index);
    void LoadInMuteVal(uint32_t x, int idx, int idPic);
    void CopyStrip(int from, int to);
    void ShowFaderCode(int index, int code);
    void SetCaption(int aux, const std::string& name);

    // Strip k = 1..6.
    QWidget* Strip(int k) const { return strips_[static_cast<size_t>(k)]; }
    FaderWidgets& Fader(int k) { return faders_[static_cast<size_t>(k)]; }
    ui::PictureSwitch* MuteKey(int k) const { return mute_[static_cast<size_t>(k)]; }
    // Meters of aux a = 0..5 (strip a + 1).
    OutputMeterWidgets& Meter(int a) { return meters_[static_cast<size_t>(a)]; }

private:
    OutputConsole console_;
    std::array<QWidget*, kOutputStrips + 1> strips_{};
    std::array<FaderWidgets, kOutputStrips + 1> faders_;
    std::array<ui::PictureSwitch*, kOutputStrips + 1> mute_{};
    std::array<QLabel*, kOutputStrips> caption_{};
    std::array<OutputMeterWidgets, kOutputStrips> meters_;
};

} // namespace qz::buses
