#pragma once
// The effect-return strips (FrmBusEfx: FX1..FX4; FrmBusEfx28: FX1..FX8 on two pages in the
// stored order). In the main view a return's level into the main bus, its pan, MUTE, SOLO and
// group memberships; in an aux view its send into that aux bus, MUTE on that bus, SOLO and
// groups; in the effect-send views the strips are empty. In the 28-channel family every edit of
// a return whose effect pair is linked is repeated on the pair's other return.

#include "screens/buses/BusConsole.h"

#include <array>
#include <string>
#include <vector>

namespace qz::buses {

inline constexpr double kReturnPitch = 720.0;
inline constexpr int kPanCentre = 30;
inline constexpr int kPanFullRight = 60;

struct ReturnStripLook {
    std::string caption;      // the effect's name
    std::string fixedCaption; // "FX1".."FX8"
    std::string typeCaption;
    bool shown = true;        // hidden in the effect-send views
    bool panShown = true;     // main view only
    int panPosition = kPanCentre;
    double panKnobLeft = 260.0;
    std::string panToolTip;
    bool muteOn = false;
    bool soloOn = false;
    std::array<bool, 4> muteGroup{};
    std::array<bool, 4> soloGroup{};
    double left = 0.0;
};

struct ReturnLook {
    std::vector<ReturnStripLook> strips;
    // The 28-channel page and "Config" buttons and the moving frame of the strips.
    bool pageButtonsShown = true;
    std::string pageCaption = "Pg. 1/2";
    bool configLit = false;
    double mobileLeft = 0.0;
};

class ReturnConsole : public FaderConsole {
public:
    ReturnConsole(BusHost& host, int family);

    const ReturnLook& Look() const { return look_; }
    int Strips() const { return Fam().effects; }
    int EfxStripScroll28() const { return scroll_; }

    // Shows every strip of the view as the record holds it; the members of a linked pair keep
    // their own values until the user edits one of them.
    void InitFrmBusEfx();
    void LoadInGainsFader(int index) override;
    void LoadInPan(int index);
    void PanUserMoved(int index, int position);
    void LoadInMuteVal(uint32_t x, int idx);
    void LoadInSolo(uint32_t x, int idx);
    void LoadInMuteGroupVal(uint32_t x, int idx, int nImg);
    void LoadAuxMuteGroupVal(uint32_t x, int idx, int nImg);
    void LoadInSoloGroupVal(uint32_t x, int idx, int nImg);
    void StoreGroupToEeprom();
    void StoreSoloGroupToEeprom();
    void ImageInMute_Click(int index);
    void ImageInSolo_Click(int index);
    void MuteGroup_Click(int index, int g);
    void SoloGroup_Click(int index, int g);

    // 28-channel family: strip positions in the stored order, the page button, "Config".
    void InitilaizePosition();
    void PageButton_MouseDown();
    void ConfigButton_MouseDown();
    // After the order editor applied a new order: placed again, on the page shown before.
    void PlaceAgain();

    // Each strip's type caption names the effect its unit runs in the record.
    void LoadTypeCaptions();
    // Display setters for received values: no record, no command.
    void ShowPan(int index, int pan);
    void SetCaption(int index, const std::string& name);
    void SetTypeCaption(int index, const std::string& caption);

private:
    bool Valid(int index) const { return index >= 0 && index < Strips(); }
    ReturnStripLook& At(int index) { return look_.strips[static_cast<size_t>(index)]; }
    bool InMainOrAuxView(int view) const { return view == 0 || Fam().IsAuxView(view); }
    // Family 1: the other return of a linked pair, else -1.
    int LinkedPartner(int index) const;
    void ShowPanPosition(int index);

    ReturnLook look_;
    int scroll_ = 0;
};

} // namespace qz::buses
