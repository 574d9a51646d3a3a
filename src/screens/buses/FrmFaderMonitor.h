#pragma once
// The monitor strip, one class for both families (FrmFaderMonitor and FrmFaderMonitor28): two
// level faders with their meters, LINK, MUTE, the source options and the routing onto aux buses.

#include "screens/buses/BusWidgets.h"
#include "screens/buses/MonitorConsole.h"

#include <array>
#include <vector>

namespace qz::buses {

class FrmFaderMonitor : public FaderScreen {
    Q_OBJECT
public:
    FrmFaderMonitor(BusHost& host, int family, QWidget* parent = nullptr);

    MonitorConsole& Console() { return console_; }
    int Family() const { return family_; }
    void Sync() override;

    void Form_Load();
    void InitFrmFaderMonitor();
    void LoadInGainsFader(int index);
    void PrintLink();
    void LoadCopyMonitorGain();
    void PrintMonMute();
    void CopyLevelMuteAuxPair();
    // What the received routing and source messages repaint.
    void PaintMonSource();
    void PaintMonToAux();
    void SetLinkEnabled(bool enabled);
    void ShowFaderCode(int index, int code);

    FaderWidgets& Fader(int i) { return faders_[static_cast<size_t>(i)]; }
    MeterWidgets& Meter(int i) { return meters_[static_cast<size_t>(i)]; }
    ui::ShapeSwitch* LinkButton() const { return link_; }
    ui::PictureSwitch* MuteKey() const { return mute_; }
    ui::PictureSwitch* SourceOption(int i) const { return sources_[static_cast<size_t>(i)]; }
    ui::PictureSwitch* RoutingOption(int i) const { return routings_[static_cast<size_t>(i)]; }

private:
    int family_;
    MonitorConsole console_;
    std::array<FaderWidgets, 2> faders_;
    std::array<MeterWidgets, 2> meters_;
    ui::ShapeSwitch* link_ = nullptr;
    ui::PictureSwitch* mute_ = nullptr;
    std::vector<ui::PictureSwitch*> sources_;
    std::array<ui::PictureSwitch*, 3> routings_{};
};

} // namespace qz::buses
