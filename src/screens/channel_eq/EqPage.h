#pragma once
// The channel editor's equaliser page of one family: the EQ 1-4 bands, EQ Enable, EQ Morph with
// its cover over the third band, the HP Filter and the response graph with its five handles,
// each in its place on the editor. It lies under the editor's other sections, covering the
// editor, so its coordinates are the editor's. It shows the console's look and passes its
// control events to it; the public operations the rest of the program calls run on the console
// and repaint.

#include "screens/channel/ChannelEqPage.h"
#include "screens/channel_eq/EqConsole.h"

#include <QWidget>

#include <array>

class QLabel;

namespace qz::ui {
class GraphHandle;
class PictureSwitch;
class ShapeSwitch;
class ValueField;
} // namespace qz::ui

namespace qz::channel_eq {

class InputGraphPicture;

class EqPage : public QWidget, public channel::ChannelEqPage {
    Q_OBJECT
public:
    EqPage(EqHost& host, int family, QWidget* editor);

    EqConsole& Console() { return console_; }

    // The editor's fills.
    void LoadChannelOfWalk(int channel) override;
    void LoadShownChannel(int channel) override;
    void LoadCopiedChannel(int channel) override;

    // Public operations of the editor's equaliser.
    void LabelCheckEqMorphExternal() override;
    void UpdateCheckEqByp(int channel) override;
    void EqFlatfromExternal() override;
    void LoadEqFilter(int channel, int band) override;
    void LinkLoadEqFilter(int channel, int band) override;
    void UpgradeImageBypHpIn(int channel) override;
    void LoadInHP(int channel) override;
    void LoadInHPExternal(int channel) override;
    void LinkLoadInHP(int channel) override;
    void SetBandControls(int band, int type, int gain, int q, const std::string& frequency) override;
    void Grafica_filtro_Inp(int band) override;
    void graf_hp_Inp() override;

    // Controls, for tests.
    ui::ValueField* TypeField(int band) const { return bands_[static_cast<size_t>(band)].type; }
    ui::ValueField* GainField(int band) const { return bands_[static_cast<size_t>(band)].gain; }
    ui::ValueField* FrequencyField(int band) const { return bands_[static_cast<size_t>(band)].frequency; }
    ui::ValueField* QField(int band) const { return bands_[static_cast<size_t>(band)].q; }
    ui::PictureSwitch* BandSwitch(int band) const { return bands_[static_cast<size_t>(band)].bypass; }
    QWidget* BandFrame(int band) const { return bands_[static_cast<size_t>(band)].frame; }
    ui::ShapeSwitch* EqEnableSwitch() const { return eqEnable_; }
    ui::ShapeSwitch* EqMorphSwitch() const { return eqMorph_; }
    QWidget* MorphCover() const { return morphCover_; }
    ui::ValueField* HighPassField() const { return highPass_; }
    ui::PictureSwitch* HighPassSwitch() const { return highPassSwitch_; }
    ui::GraphHandle* Handle(int index) const { return handles_[static_cast<size_t>(index)]; }
    InputGraphPicture* Picture() const { return picture_; }

private:
    struct BandControls {
        QWidget* frame = nullptr;
        ui::PictureSwitch* bypass = nullptr;
        ui::ValueField* type = nullptr;
        ui::ValueField* gain = nullptr;
        ui::ValueField* frequency = nullptr;
        ui::ValueField* q = nullptr;
    };

    void BuildBands();
    void BuildSwitches();
    void BuildGraph();
    void Wire();
    // Repaints the controls from the look when it changed, and the graph when its curve did.
    void Sync();

    EqConsole console_;
    std::array<BandControls, kBands> bands_{};
    QWidget* morphCover_ = nullptr;
    ui::ShapeSwitch* eqEnable_ = nullptr;
    ui::ShapeSwitch* eqMorph_ = nullptr;
    ui::ValueField* highPass_ = nullptr;
    ui::PictureSwitch* highPassSwitch_ = nullptr;
    InputGraphPicture* picture_ = nullptr;
    std::array<ui::GraphHandle*, kBands + 1> handles_{};
    // The text rewrites each field showed last: per band gain, frequency, Q; then the high-pass.
    std::array<int, 3 * kBands + 1> shownTextWrites_{};
};

} // namespace qz::channel_eq
