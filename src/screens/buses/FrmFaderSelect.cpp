/*
 * Builds the master strip once with every widget it may need, and lets Sync show or hide parts of
 * it to suit the selected bus. The MasterConsole holds the state; clicks and loaded values go
 * there first, and Sync then copies its look onto the widgets. The mute-group and solo-group keys
 * sit in frames of their own, so that a whole set appears or disappears at once.
 * InitFrmFaderSelect puts the meter covers at rest before it fills the console and syncs.
 */
#include "screens/buses/FrmFaderSelect.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/LedShape.h"
#include "platform/ui/MeterColumn.h"
#include "platform/ui/PictureSwitch.h"
#include "screens/strips/StripKeyPlaces.h"

#include <QLabel>

namespace qz::buses {

namespace {
constexpr double kWidth = 735.0;
constexpr double kHeight = 5805.0;
constexpr double kMeterTop = 2320.0;
constexpr float kRest = 1510.0f;
} // namespace

FrmFaderSelect::FrmFaderSelect(BusHost& host, int family, QWidget* parent)
    : FaderScreen(parent), family_(family), console_(host, family)
{
    Attach(console_);
    setObjectName(family == 1 ? QStringLiteral("FrmFaderSelect28") : QStringLiteral("FrmFaderSelect"));
    ui::UseDarkPanel(this);
    ui::ResizeTwips(this, kWidth, kHeight);
    caption_ = MakeCaption(QStringLiteral("MAIN"), this, {60, 60, 615, 255}, 7.5);
    caption_->setObjectName(QStringLiteral("LabelInChn"));
    phase_ = new ui::PictureSwitch(ui::PictureSwitch::Picture::Lamp, QStringLiteral("INV"), this);
    phase_->setObjectName(QStringLiteral("ImagePhase"));
    phase_->setCaptionPointSize(5.0);
    // The polarity lamp only displays: mouse events pass through it, so a click cannot toggle it
    // away from the console's value.
    phase_->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui::SetTwipsGeometry(phase_, {200, 390, 400, 180});
    fader_ = MakeFader(this, console_.Faders(), 300, {60, 990, 615, 240}, {115, 1260, 185, 3075});
    WireFader(0, fader_);
    for (int i = 0; i < 2; ++i) {
        // The meters stand near the two edges of the strip; the right one ends at 610 + 75 = 685
        // of 735 twips.
        const double left = i == 0 ? 40.0 : 610.0;
        auto* frame = new QWidget(this);
        frame->setObjectName(QStringLiteral("FrameMeter"));
        ui::SetTwipsGeometry(frame, {left, kMeterTop, 75, kRest});
        meterFrames_[static_cast<size_t>(i)] = frame;
        meters_[static_cast<size_t>(i)] = MakeMeter(frame, {15, 0, 45, kRest}, 630.0f, this, {left, kMeterTop - 135, 75, 75});
        meters_[static_cast<size_t>(i)].cover->setObjectName(QStringLiteral("LabelinMeterL"));
        meters_[static_cast<size_t>(i)].clip->setObjectName(QStringLiteral("ShapeLedClip"));
        auto* signal = new ui::LedShape(this);
        signal->setObjectName(QStringLiteral("ShapeLedSgn"));
        // The signal LED stands above the clip LED: it covers 2080 to 2155, the clip LED starts at
        // 2185 and the meter frame at 2320.
        ui::SetTwipsGeometry(signal, {left, kMeterTop - 240, 75, 75});
        signal_[static_cast<size_t>(i)] = signal;
    }
    mute_ = MakeKey(QStringLiteral("MUTE"), this, {30, 4455, 345, 300}, kMuteRed);
    mute_->setObjectName(QStringLiteral("ImageInMute"));
    connect(mute_, &ui::PictureSwitch::clicked, this, [this] {
        console_.ImageInMute_Click();
        Sync();
    });
    muteGroupFrame_ = new QWidget(this);
    muteGroupFrame_->setObjectName(QStringLiteral("FrameMuteGroupIn"));
    ui::SetTwipsGeometry(muteGroupFrame_, {385, 4455, 332, 300});
    auto* soloFrame = new QWidget(this);
    soloFrame->setObjectName(QStringLiteral("FrameSolo"));
    ui::SetTwipsGeometry(soloFrame, {0, 4800, kWidth, 600});
    // Placed relative to soloFrame, whose top is at 4800. The solo-group frame is nested there
    // too, so its top of 310 means 5110 on the screen.
    solo_ = MakeKey(QStringLiteral("SOLO"), soloFrame, {30, 0, 320, 280}, kSoloBlue);
    solo_->setObjectName(QStringLiteral("ImageInSolo"));
    connect(solo_, &ui::PictureSwitch::clicked, this, [this] {
        console_.ImageInSolo_Click();
        Sync();
    });
    soloGroupFrame_ = new QWidget(soloFrame);
    soloGroupFrame_->setObjectName(QStringLiteral("FrameSoloGroupIn"));
    ui::SetTwipsGeometry(soloGroupFrame_, {40, 310, 670, 260});
    for (int g = 0; g < 4; ++g) {
        // Captions and object names count from 1, while the console and the arrays count from 0: g
        // = 0 gives the key "1" named ImageInMuteGroup1.
        const QString n = QString::number(g + 1);
        auto* muteKey = new GroupKey(g, GroupKey::Shape::Square, n, muteGroupFrame_);
        ui::SetTwipsGeometry(muteKey, strips::MuteGroupKeyPlace(g, 0, 0));
        muteKey->setObjectName(QStringLiteral("ImageInMuteGroup") + n);
        auto* soloKey = new GroupKey(g, GroupKey::Shape::Diamond, n, soloGroupFrame_);
        // Four diamonds at a pitch of 167.5 end at 3 * 167.5 + 160 = 662.5, just inside the 670 of
        // their frame.
        ui::SetTwipsGeometry(soloKey, {167.5 * g, 0, 160, 260});
        soloKey->setObjectName(QStringLiteral("ImageInSoloGroup") + n);
        muteGroups_[static_cast<size_t>(g)] = muteKey;
        soloGroups_[static_cast<size_t>(g)] = soloKey;
        connect(muteKey, &GroupKey::clicked, this, [this, g] {
            console_.MuteGroup_Click(g);
            Sync();
        });
        connect(soloKey, &GroupKey::clicked, this, [this, g] {
            console_.SoloGroup_Click(g);
            Sync();
        });
    }
    Sync();
}

// Copies the complete look every time, whatever changed, so callers need not know which widget a
// console call affects. Keys in a hidden frame are set as well and are right when the frame is
// shown again.
void FrmFaderSelect::Sync()
{
    const MasterLook& look = console_.Look();
    SetCaptionText(caption_, look.caption);
    ShowFader(fader_, console_.Faders().Look(0));
    mute_->setOn(look.muteOn);
    SetShown(phase_, look.phaseShown);
    phase_->setOn(look.phaseOn);
    SetShown(solo_, look.soloShown);
    solo_->setOn(look.soloOn);
    SetShown(muteGroupFrame_, look.muteGroupsShown);
    SetShown(soloGroupFrame_, look.soloGroupsShown);
    for (size_t g = 0; g < 4; ++g) {
        muteGroups_[g]->setOn(look.muteGroup[g]);
        soloGroups_[g]->setOn(look.soloGroup[g]);
    }
    // One meter in the aux and effect views: meter 0 with its LEDs is hidden.
    SetShown(meterFrames_[0], look.twoMeters);
    // The signal and clip LEDs are children of the screen, not of the meter frame. Hiding the
    // frame leaves them visible, so each needs its own call.
    SetShown(signal_[0], look.twoMeters);
    SetShown(meters_[0].clip, look.twoMeters);
}

void FrmFaderSelect::Form_Load()
{
    setVisible(false);
    InitFrmFaderSelect();
}

// Unlike the monitor strip, this one puts its meters back at rest on every fill, not only when the
// form loads.
void FrmFaderSelect::InitFrmFaderSelect()
{
    for (MeterWidgets& meter : meters_) {
        meter.cover->setCoverTop(0.0f);
        meter.cover->setCoverHeight(kRest);
    }
    console_.InitFrmFaderSelect();
    Sync();
}

void FrmFaderSelect::LoadInSolo(uint32_t x, int idx) { console_.LoadInSolo(x, idx); Sync(); }
void FrmFaderSelect::LoadInGainsFader(int index) { console_.LoadInGainsFader(index); Sync(); }
void FrmFaderSelect::LoadInMuteVal(uint32_t x, int idx) { console_.LoadInMuteVal(x, idx); Sync(); }
void FrmFaderSelect::LoadInMuteGroupVal(uint32_t x, int idx, int nImg) { console_.LoadInMuteGroupVal(x, idx, nImg); Sync(); }
// This and StoreSoloGroupToEeprom pass the call on without a Sync, so the widgets keep what the
// last Sync gave them.
void FrmFaderSelect::StoreGroupToEeprom() { console_.StoreGroupToEeprom(); }
void FrmFaderSelect::LoadInSoloGroupVal(uint32_t x, int idx, int nImg) { console_.LoadInSoloGroupVal(x, idx, nImg); Sync(); }
void FrmFaderSelect::StoreSoloGroupToEeprom() { console_.StoreSoloGroupToEeprom(); }
void FrmFaderSelect::PaintImagePhase(bool inverted) { console_.PaintImagePhase(inverted); Sync(); }
// The strip has a single fader, so the code always goes to index 0, the one wired in the
// constructor and read by Sync.
void FrmFaderSelect::ShowFaderCode(int code) { console_.ShowFaderCode(0, code); Sync(); }

} // namespace qz::buses
