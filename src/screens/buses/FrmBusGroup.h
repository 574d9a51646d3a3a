#pragma once
// The DCA masters of both families: per DCA a level fader, MUTE and SOLO, captioned with the
// DCA's name. The DCA strips have no level meters.

#include "screens/buses/BusWidgets.h"
#include "screens/buses/DcaConsole.h"

#include <array>

namespace qz::buses {

class FrmBusGroup : public FaderScreen {
    Q_OBJECT
public:
    explicit FrmBusGroup(BusHost& host, QWidget* parent = nullptr);

    DcaConsole& Console() { return console_; }
    void Sync() override;

    // Hides the screen and fills it.
    void Form_Load();
    void InitFrmBusGroup();
    void LoadInGainsFader(int index);
    void LoadInMuteVal(uint32_t x, int idx);
    void LoadInSolo(uint32_t x, int idx);
    // A received level: fader, box and knob, no commit.
    void ShowFaderCode(int index, int code);
    void SetCaption(int d, const std::string& name);

    ui::PictureSwitch* MuteKey(int d) const { return mute_[static_cast<size_t>(d)]; }
    ui::PictureSwitch* SoloKey(int d) const { return solo_[static_cast<size_t>(d)]; }
    FaderWidgets& Fader(int d) { return faders_[static_cast<size_t>(d)]; }

private:
    DcaConsole console_;
    std::array<FaderWidgets, kDcaCount> faders_;
    std::array<QLabel*, kDcaCount> caption_{};
    std::array<ui::PictureSwitch*, kDcaCount> mute_{};
    std::array<ui::PictureSwitch*, kDcaCount> solo_{};
};

} // namespace qz::buses
