#pragma once
// The channel editor of one family (FrmInputPar for the 16-channel family, FrmInputPar28 for the
// 28-channel family: one design, two instances): the PHANTOM, POLARITY, LINK, SOURCE, GAIN and
// DELAY sections, GATE and CMP, FBK ELIM., PST MUTE, the header and the IN and OUT meters, with
// the equaliser page in its places. It shows the console's look and passes its control events
// to it; the public operations the rest of the program calls run on the console and repaint.

#include "platform/ui/PageArea.h"
#include "screens/channel/ChannelConsole.h"
#include "state/MeterDecode.h"

#include <QWidget>

#include <array>

namespace qz::ui {
class GainReductionBar;
class LedShape;
class MeterColumn;
class PictureSwitch;
class ShapeSwitch;
class ValueField;
} // namespace qz::ui

class QLabel;

namespace qz::channel {

inline constexpr double kEditorWidth = ui::kPageWidthTwips;
inline constexpr double kEditorHeight = ui::kPageHeightTwips;
inline constexpr float kEditorMeterRest = 2490.0f;

class FrmInputPar : public QWidget {
    Q_OBJECT
public:
    FrmInputPar(ChannelHost& host, int family, QWidget* parent = nullptr);

    ChannelConsole& Console() { return console_; }
    // The equaliser page the fills hand each channel to; null: none yet.
    void SetEqPage(ChannelEqPage* page) { console_.SetEqPage(page); }

    // Hides the screen and runs the channel walk on the records as they are now.
    void Form_Load();

    void InitInputParPageInputMix();
    // Also empties the gain-reduction bar; the meter poll draws it again.
    void InitFrmInputPar();
    void ShowReceivedRow(EditorRow row);
    void PrintLabelFeedback(int channel);
    void UpdateInSolo(int channel);
    void LinkImageInSolo(int channel);
    void LoadMutePst(int channel);
    void LoadInpMutePst(uint32_t mask, int channel);
    void LoadInPhase(uint32_t mask, int channel);
    void LoadMicLine(uint32_t mask, int channel);
    void LoadInGainsSens(int channel);
    void LoadInDly(int channel);
    void LinkLoadInDly(int channel);
    void LoadNG(int channel);
    void LinkLoadNG(int channel);
    void LoadInCmp(int channel);
    void LoadInitCmp(int channel);
    void LinkLoadInCmp(int channel);
    void LabelLinkInExtenal(int pair, int state);
    void LoadCopyInCh(int pair);
    void InitPageCopyed(int channel);
    // The equaliser page's operations.
    void LabelCheckEqMorphExternal();
    void UpdateCheckEqByp(int channel);
    void EqFlatfromExternal();
    void LoadEqFilter(int channel, int band);
    void LinkLoadEqFilter(int channel, int band);
    void UpgradeImageBypHpIn(int channel);
    void LoadInHP(int channel);
    void LoadInHPExternal(int channel);
    void LinkLoadInHP(int channel);
    void SetEqBandControls(int band, int type, int gain, int q, const std::string& frequency);
    void Grafica_filtro_Inp(int band);
    void graf_hp_Inp();

    // The meter poll's painters: the shown channel's signal LED, IN and OUT meters, and the
    // compressor's gain-reduction bar.
    void PaintInputParMeters(const MeterValues& meters);
    void PaintEditorGainReduction(const MeterValues& meters);

    ui::MeterColumn* MeterIn() const { return meterIn_; }
    ui::MeterColumn* MeterOut() const { return meterOut_; }
    ui::LedShape* ClipIn() const { return clipIn_; }
    ui::LedShape* ClipOut() const { return clipOut_; }
    ui::LedShape* SignalLed() const { return signal_; }
    ui::GainReductionBar* GainReduction() const { return gainReduction_; }

private:
    void BuildSwitchColumn();
    void BuildDynamics();
    void BuildLowerRight();
    void BuildMeters();
    void ConfigureFields();
    void Wire();
    // Repaints the controls from the look when it changed.
    void Sync();

    ChannelConsole console_;
    ui::ShapeSwitch* phantom_ = nullptr;
    ui::ShapeSwitch* polarity_ = nullptr;
    ui::ShapeSwitch* link_ = nullptr;
    QLabel* sourceTitle_ = nullptr;
    std::array<ui::ShapeSwitch*, 2> source_{};
    ui::ValueField* gain_ = nullptr;
    ui::ValueField* delay_ = nullptr;
    ui::PictureSwitch* gateSwitch_ = nullptr;
    std::array<ui::ValueField*, 4> gate_{};
    ui::PictureSwitch* cmpSwitch_ = nullptr;
    std::array<ui::ValueField*, 5> cmp_{};
    QWidget* feedbackFrame_ = nullptr;
    QLabel* feedbackCaption_ = nullptr;
    std::array<ui::ShapeSwitch*, 2> feedback_{};
    ui::PictureSwitch* mutePreset_ = nullptr;
    ui::PictureSwitch* solo_ = nullptr;
    QLabel* headerNumber_ = nullptr;
    QLabel* headerName_ = nullptr;
    ui::MeterColumn* meterIn_ = nullptr;
    ui::MeterColumn* meterOut_ = nullptr;
    ui::GainReductionBar* gainReduction_ = nullptr;
    ui::LedShape* clipIn_ = nullptr;
    ui::LedShape* clipOut_ = nullptr;
    ui::LedShape* signal_ = nullptr;
    // The text rewrites each field showed last: gain, delay, gate 0..3, compressor 0..4.
    std::array<int, 11> shownTextWrites_{};
};

} // namespace qz::channel
