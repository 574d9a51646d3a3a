#pragma once
// One input strip on screen: caption, source caption, pan pot or send pick, level box, fader
// with its scale, meter frame with clip and gate LEDs, MUTE with the mute groups, SOLO with its
// pick and the solo groups, the DCA buttons and the link half. The polarity and phantom
// indicators lie beyond its width and the DCA PFL buttons below its height, out of sight. It
// shows a StripLook and reports clicks.

#include "screens/strips/StripLook.h"

#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;

namespace qz::ui {
class FaderScale;
class GainReductionBar;
class LedShape;
class MeterColumn;
class PanKnob;
class PictureSwitch;
class ShapeSwitch;
class VerticalFader;
} // namespace qz::ui

namespace qz::strips {

inline constexpr double kStripHeight = 5805.0;

class InputStripWidget : public QWidget {
    Q_OBJECT
public:
    InputStripWidget(int channel, QWidget* parent);

    // Writes the look's properties into the controls, each only when it differs.
    void ShowLook(const StripLook& look);
    // Only the meter covers, clip and gate LEDs and the gain-reduction bar.
    void ShowMeters(const StripLook& look);

    int Channel() const { return channel_; }
    QLineEdit* LevelBox() const { return levelBox_; }
    ui::VerticalFader* Fader() const { return fader_; }
    ui::PanKnob* Pan() const { return pan_; }
    ui::MeterColumn* MeterLeft() const { return meterL_; }
    ui::MeterColumn* MeterRight() const { return meterR_; }
    ui::LedShape* ClipLeft() const { return clipL_; }
    ui::LedShape* ClipRight() const { return clipR_; }
    ui::LedShape* GateLed() const { return gate_; }

signals:
    void captionClicked();
    void faderMoved(int position);
    void panMoved(int position);
    void muteClicked();
    void soloClicked();
    void soloPickClicked(bool afl);
    void sendPickClicked(bool afl);
    void muteGroupClicked(int group);
    void soloGroupClicked(int group);
    void dcaClicked(int dca);

private:
    void LayOut(StripLayout layout);

    int channel_;
    StripLayout shownLayout_ = StripLayout::None;
    double shownLeft_ = -1.0;
    int shownLevelTextWrites_ = -1;
    ui::ShapeSwitch* caption_;
    QLabel* sourceCaption_;
    QWidget* panFrame_;
    ui::PanKnob* pan_;
    QWidget* sendPickFrame_;
    ui::PictureSwitch* sendPfl_;
    ui::PictureSwitch* sendAfl_;
    QLineEdit* levelBox_;
    ui::FaderScale* scale_;
    ui::VerticalFader* fader_;
    QWidget* meterFrame_;
    ui::MeterColumn* meterL_;
    ui::MeterColumn* meterR_;
    ui::GainReductionBar* gainReduction_;
    ui::LedShape* clipL_;
    ui::LedShape* clipR_;
    ui::LedShape* gate_;
    ui::PictureSwitch* link_;
    ui::PictureSwitch* phase_;
    ui::PictureSwitch* phantom_;
    ui::PictureSwitch* mute_;
    std::array<ui::PictureSwitch*, 4> muteGroups_{};
    ui::PictureSwitch* solo_;
    ui::PictureSwitch* soloPfl_;
    ui::PictureSwitch* soloAfl_;
    std::array<ui::PictureSwitch*, 4> soloGroups_{};
    QLabel* dcaCaption_;
    std::array<ui::PictureSwitch*, 4> dcas_{};
};

} // namespace qz::strips
