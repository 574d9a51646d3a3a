#pragma once
// The effects editor window of both families: the reverb, delay, modulation and room panels
// filling the page, with the effect names above them (16-channel family) or the member labels and
// link switches of the four effect pairs (28-channel family). The console does the work; the
// window shows its look and passes the control events on, handing the typed texts to it first.

#include "screens/effects/EfxEditorConsole.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;

namespace qz::ui {
class PictureSwitch;
class ShapeSwitch;
class ValueField;
} // namespace qz::ui

namespace qz::effects {

class EfxLinkSwitch;

class FrmEditEfx : public QWidget {
    Q_OBJECT
public:
    explicit FrmEditEfx(EfxEditorHost& host, QWidget* parent = nullptr);

    EfxEditorConsole& Console() { return console_; }

    // The window's load: hidden, then filled from the selected slot.
    void Form_Load();

    // Public operations, in the order of their slots.
    void InitEfx15();
    void CopyEfx15();
    void InitEfx26();
    void CopyEfx26();
    void InitEfx37();
    void CopyEfx37();
    void InitEfx48();
    void CopyEfx48();
    void SetEfxLink(int Index);
    void PrintEfxLink(int Index);
    void InitFrmEditEFX();
    void InitEfx3();
    int CheckChnEfxPar(int Index) const { return console_.CheckChnEfxPar(Index); }
    int CheckChnEfxHpLP(int Index) const { return console_.CheckChnEfxHpLP(Index); }
    int CheckChnEfxEq(int Index) const { return console_.CheckChnEfxEq(Index); }
    void UpdateDelayChanged(int Index);
    void UpdateRateChanged(int Index);
    void LoadHPLP(int Index);
    void LoadEfxEqFilter(int Index);
    void InitLoadHPLP(int Index);
    void InitLoadEfxEqFilter(int Index);

    // Another client's change shown from the record, nothing stored, copied or sent.
    void ShowReceivedPair(int pair);
    void ShowReceivedBandControls(int Index, int gainCode, int qCode, const QString& frequency);
    void ShowReceivedBand(int Index);
    void ShowReceivedFilter(int Index);
    void ShowReceivedPar(int Index, int step);
    void ShowReceivedParStep(int Index, int step);
    void ShowReceivedLfoTable(int listIndex);
    void ShowReceivedModType(int listIndex);
    void ShowReceivedRoomType(int listIndex);

    // The text a parameter box shows (typed or written), and a text written into it by a tempo
    // dialog before it applies it.
    QString TextEfxPar(int Index) const;
    void SetTextEfxPar(int Index, const QString& text);

    // The "BPM" labels: the delay's, and the modulation rate's (0) and tremolo rate's (1).
    void LabelBPM_Click();
    void LabelBPMRate_Click(int Index);

    // Controls, for the tests and the screenshots.
    ui::ValueField* ParField(int Index) const { return parFields_[static_cast<size_t>(Index)]; }
    QWidget* ParFrame(int Index) const { return parFrames_[static_cast<size_t>(Index)]; }
    ui::ValueField* FilterField(int Index) const { return filterFields_[static_cast<size_t>(Index)]; }
    QComboBox* FilterCombo(int Index) const { return filterCombos_[static_cast<size_t>(Index)]; }
    ui::ValueField* EqGainField(int Index) const { return eqGain_[static_cast<size_t>(Index)]; }
    ui::ValueField* EqFreqField(int Index) const { return eqFreq_[static_cast<size_t>(Index)]; }
    ui::ValueField* EqQField(int Index) const { return eqQ_[static_cast<size_t>(Index)]; }
    ui::PictureSwitch* EqBypass(int Index) const { return eqBypass_[static_cast<size_t>(Index)]; }
    ui::ShapeSwitch* EqEnable() const { return eqEnable_; }
    QComboBox* ModTypeCombo() const { return comboEfx3_; }
    QComboBox* LfoCombo() const { return combo3_; }
    QComboBox* RoomTypeCombo() const { return comboEfx4_; }
    QLabel* LabelMod() const { return labelMod_; }
    QLabel* LabelTremolo() const { return labelTremolo_; }
    ui::ShapeSwitch* MemberLabel(int Index) const { return memberLabels_[static_cast<size_t>(Index)]; }
    EfxLinkSwitch* LinkSwitch(int Index) const { return linkSwitches_[static_cast<size_t>(Index)]; }
    QLabel* EffectName(int Index) const { return fxNames_[static_cast<size_t>(Index)]; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildSelectors();
    void BuildReverb();
    void BuildDelay();
    void BuildModulation();
    void BuildRoom();
    QLabel* AddLabel(QWidget* parent, const QString& text, double left, double top, double width);
    void AddHeading(int pair, const QString& text);
    QWidget* AddParameter(int Index, double left, double top, double width, bool bpm);
    void AddFilter(int Index, double left, double top);
    void AddEqBand(int Index, double left, double top);
    QComboBox* AddCombo(QWidget* parent, const char* const* items, int count, double left, double top, double width);

    // Every control event: the typed texts go to the console, the console acts, the look is shown.
    template <typename Action>
    void Run(Action action);
    void PullTexts();
    void Sync();

    EfxEditorHost& host_;
    EfxEditorConsole console_;
    std::array<ui::ValueField*, kEfxParCount> parFields_{};
    std::array<QWidget*, kEfxParCount> parFrames_{};
    QWidget* emptyFeedbackFrame_ = nullptr;
    QWidget* lfoFrame_ = nullptr;
    std::array<ui::ValueField*, kEfxFilterCount> filterFields_{};
    std::array<QComboBox*, kEfxFilterCount> filterCombos_{};
    std::array<QWidget*, kEfxEqBandCount> eqFrames_{};
    std::array<ui::ValueField*, kEfxEqBandCount> eqGain_{};
    std::array<ui::ValueField*, kEfxEqBandCount> eqFreq_{};
    std::array<ui::ValueField*, kEfxEqBandCount> eqQ_{};
    std::array<ui::PictureSwitch*, kEfxEqBandCount> eqBypass_{};
    ui::ShapeSwitch* eqEnable_ = nullptr;
    QComboBox* comboEfx3_ = nullptr;
    QComboBox* combo3_ = nullptr;
    QComboBox* comboEfx4_ = nullptr;
    QLabel* labelMod_ = nullptr;
    QLabel* labelTremolo_ = nullptr;
    std::array<QLabel*, kEfxPairCount> fxNames_{};
    std::array<ui::ShapeSwitch*, 2 * kEfxPairCount> memberLabels_{};
    std::array<EfxLinkSwitch*, kEfxPairCount> linkSwitches_{};
};

} // namespace qz::effects
