/*
 * Declares a screen that pairs a MasterConsole, which holds the values, with the widgets that show
 * them. The Load, Paint and Show methods change the console and then call Sync, the one place
 * where its look reaches the widgets. The accessors hand out the widgets themselves; what a caller
 * sets there on a key or fader lasts only until the next Sync.
 */
#pragma once
// The master strip of the selected bus, one class for both families (FrmFaderSelect and
// FrmFaderSelect28): level, MUTE, polarity lamp, the effect's SOLO, the bus's mute- and
// solo-group memberships and one or two meters.

#include "screens/buses/BusWidgets.h"
#include "screens/buses/MasterConsole.h"

#include <array>

namespace qz::buses {

class GroupKey;

class FrmFaderSelect : public FaderScreen {
    Q_OBJECT
public:
    FrmFaderSelect(BusHost& host, int family, QWidget* parent = nullptr);

    MasterConsole& Console() { return console_; }
    int Family() const { return family_; }
    void Sync() override;

    void Form_Load();
    void InitFrmFaderSelect();
    void LoadInSolo(uint32_t x, int idx);
    void LoadInGainsFader(int index);
    void LoadInMuteVal(uint32_t x, int idx);
    void LoadInMuteGroupVal(uint32_t x, int idx, int nImg);
    void StoreGroupToEeprom();
    void LoadInSoloGroupVal(uint32_t x, int idx, int nImg);
    void StoreSoloGroupToEeprom();
    void PaintImagePhase(bool inverted);
    void ShowFaderCode(int code);

    FaderWidgets& Fader() { return fader_; }
    // i must be 0 or 1. When the look asks for a single meter, meter 1 is the one that stays
    // visible.
    MeterWidgets& Meter(int i) { return meters_[static_cast<size_t>(i)]; }
    ui::LedShape* SignalLed(int i) const { return signal_[static_cast<size_t>(i)]; }
    ui::PictureSwitch* MuteKey() const { return mute_; }
    ui::PictureSwitch* SoloKey() const { return solo_; }
    // g runs from 0 to 3, although the keys are captioned 1 to 4.
    GroupKey* MuteGroupKey(int g) const { return muteGroups_[static_cast<size_t>(g)]; }
    GroupKey* SoloGroupKey(int g) const { return soloGroups_[static_cast<size_t>(g)]; }

private:
    int family_;
    // Being a member, it is constructed after the FaderScreen base, which therefore receives it
    // through Attach in the constructor's body.
    MasterConsole console_;
    QLabel* caption_ = nullptr;
    ui::PictureSwitch* phase_ = nullptr;
    FaderWidgets fader_;
    std::array<QWidget*, 2> meterFrames_{};
    std::array<MeterWidgets, 2> meters_;
    std::array<ui::LedShape*, 2> signal_{};
    ui::PictureSwitch* mute_ = nullptr;
    QWidget* muteGroupFrame_ = nullptr;
    std::array<GroupKey*, 4> muteGroups_{};
    ui::PictureSwitch* solo_ = nullptr;
    QWidget* soloGroupFrame_ = nullptr;
    std::array<GroupKey*, 4> soloGroups_{};
};

} // namespace qz::buses
