#pragma once
// The effect-return strips, one class for both families (FrmBusEfx: four strips; FrmBusEfx28:
// eight strips on two pages of four in the stored order, with the page and "Config" buttons).

#include "screens/buses/BusWidgets.h"
#include "screens/buses/ReturnConsole.h"

#include <array>
#include <vector>

namespace qz::ui {
class PanKnob;
}

namespace qz::buses {

struct ReturnStripWidgets {
    QWidget* frame = nullptr;
    QLabel* caption = nullptr;
    QLabel* fixedCaption = nullptr;
    QLabel* typeCaption = nullptr;
    QWidget* panFrame = nullptr;
    ui::PanKnob* pan = nullptr;
    FaderWidgets fader;
    QWidget* meterFrame = nullptr;
    MeterWidgets left;  // the effect's bus level
    MeterWidgets right; // the return into the main bus or the aux bus of the view
    ui::PictureSwitch* mute = nullptr;
    ui::PictureSwitch* solo = nullptr;
    std::array<GroupKey*, 4> muteGroups{};
    std::array<GroupKey*, 4> soloGroups{};
};

class FrmBusEfx : public FaderScreen {
    Q_OBJECT
public:
    FrmBusEfx(BusHost& host, int family, QWidget* parent = nullptr);

    ReturnConsole& Console() { return console_; }
    int Family() const { return family_; }
    void Sync() override;

    // Hides the screen, places the strips (28-channel family) and fills them.
    void Form_Load();
    void InitilaizePosition();
    void InitFrmBusEfx();
    void LoadInGainsFader(int index);
    void LoadInPan(int index);
    void LoadInMuteVal(uint32_t x, int idx);
    void LoadInSolo(uint32_t x, int idx);
    void LoadInMuteGroupVal(uint32_t x, int idx, int nImg);
    void LoadAuxMuteGroupVal(uint32_t x, int idx, int nImg);
    void StoreGroupToEeprom();
    void LoadInSoloGroupVal(uint32_t x, int idx, int nImg);
    void StoreSoloGroupToEeprom();
    // After a new effect order: placed again, on the page shown before.
    void PlaceAgain();
    // Received values and captions: shown, nothing stored or sent.
    void ShowFaderCode(int index, int code);
    void ShowPan(int index, int pan);
    void SetCaption(int index, const std::string& name);
    void SetTypeCaption(int index, const std::string& caption);
    // The effect types in the record changed: every type caption names its unit's anew.
    void LoadTypeCaptions();

    ReturnStripWidgets& Strip(int k) { return strips_[static_cast<size_t>(k)]; }
    ui::ShapeSwitch* PageButton() const { return pageButton_; }
    ui::ShapeSwitch* ConfigButton() const { return configButton_; }
    double StripFrameLeft() const;

private:
    void BuildStrip(int k, QWidget* parent);

    int family_;
    ReturnConsole console_;
    QWidget* mobileFrame_ = nullptr;
    std::vector<ReturnStripWidgets> strips_;
    ui::ShapeSwitch* pageButton_ = nullptr;
    ui::ShapeSwitch* configButton_ = nullptr;
};

} // namespace qz::buses
