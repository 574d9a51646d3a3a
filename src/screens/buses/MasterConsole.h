#pragma once
// The master strip of the bus the BUS panel chose (FrmFaderSelect / FrmFaderSelect28): the main
// bus, one aux bus or one effect bus, with its level, MUTE, polarity lamp, the effect's SOLO and
// the bus's group memberships. In the 28-channel family an edit of FX1..FX4 is repeated on the
// pair's second effect while the pair is linked.

#include "screens/buses/BusConsole.h"

#include <array>
#include <string>

namespace qz::buses {

struct MasterLook {
    std::string caption = "MAIN";
    bool muteOn = false;
    bool phaseShown = true;
    bool phaseOn = false;
    bool soloShown = false;
    bool soloOn = false;
    bool muteGroupsShown = false;
    std::array<bool, 4> muteGroup{};
    bool soloGroupsShown = false;
    std::array<bool, 4> soloGroup{};
    bool twoMeters = true; // main view: both meters; aux and effect views: meter 1 only
};

class MasterConsole : public FaderConsole {
public:
    MasterConsole(BusHost& host, int family);

    const MasterLook& Look() const { return look_; }

    void InitFrmFaderSelect();
    void LoadInSolo(uint32_t x, int idx);
    void LoadInGainsFader(int index) override;
    void LoadInMuteVal(uint32_t x, int idx);
    void LoadInMuteGroupVal(uint32_t x, int idx, int nImg);
    void StoreGroupToEeprom();
    void LoadInSoloGroupVal(uint32_t x, int idx, int nImg);
    void StoreSoloGroupToEeprom();
    void ImageInMute_Click();
    void ImageInSolo_Click();
    void MuteGroup_Click(int g);
    void SoloGroup_Click(int g);
    // The polarity lamp, as the output processing screens set it.
    void PaintImagePhase(bool inverted) { look_.phaseOn = inverted; }

private:
    enum class Bus { Main, Aux, Fx, None };
    // Toggles bit i of the mask, shows it and sends it; a linked effect pair repeats the switch
    // on the partner once the mixer took it.
    void ToggleSwitch(MaskRef ref, int i, int sub, int view, void (MasterConsole::*show)(uint32_t, int));
    Bus BusOfView(int view) const;
    // The bus's bit: the aux number or the effect number (0-based) of the view.
    int BusIndex(int view) const;
    // Family 1, views FX1..FX4 of a linked pair: the pair's second effect, else -1.
    int RepeatPartner(int view) const;

    MasterLook look_;
};

} // namespace qz::buses
