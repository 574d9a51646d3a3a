/*
 * Builds a row of effect-return strips seen through a window four strips wide, with a page and a
 * Config button for family 1. The console owns the state: user actions and the Load, Show and Set
 * calls change it, and Sync then brings places, captions, faders, keys and visibility into line
 * with its look. Paging moves mobileFrame_ inside a fixed frame that clips whatever lies outside.
 * The meter covers are the exception: Sync leaves them alone, and InitFrmBusEfx resets them.
 */
#include "screens/buses/FrmBusEfx.h"

#include "platform/ui/FaderScale.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/LedShape.h"
#include "platform/ui/MeterColumn.h"
#include "platform/ui/PanKnob.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/VerticalFader.h"
#include "platform/ui/ShapeSwitch.h"
#include "screens/strips/StripKeyPlaces.h"

#include <QLabel>
#include <QLineEdit>

namespace qz::buses {

namespace {
constexpr double kStripHeight = 5805.0;
// Four strips fit in the window; any further ones stay hidden until mobileFrame_ is moved.
constexpr double kViewportWidth = 4 * kReturnPitch;
constexpr double kButtonTop = 5895.0;
constexpr double kMeterLeft = 480.0;
constexpr double kMeterTop = 1555.0;
// Height of a meter cover at rest. It exceeds the meter frame's 2220, so a cover with its top at 0
// hides the whole column and no level shows.
constexpr float kRest = 2235.0f;
} // namespace

FrmBusEfx::FrmBusEfx(BusHost& host, int family, QWidget* parent)
    : FaderScreen(parent), family_(family), console_(host, family)
{
    Attach(console_);
    setObjectName(family == 1 ? QStringLiteral("FrmBusEfx28") : QStringLiteral("FrmBusEfx"));
    ui::UseDarkPanel(this);
    // Family 1 needs room for the button row below the strips: 5895 + 285 = 6180, which leaves 60
    // under buttons 225 high.
    ui::ResizeTwips(this, kViewportWidth, family == 1 ? kButtonTop + 285 : kStripHeight);
    auto* fixedFrame = new QWidget(this);
    fixedFrame->setObjectName(QStringLiteral("FrameChFix"));
    ui::SetTwipsGeometry(fixedFrame, {0, 0, kViewportWidth, kStripHeight});
    mobileFrame_ = new QWidget(fixedFrame);
    mobileFrame_->setObjectName(QStringLiteral("FrameChMobile"));
    ui::SetTwipsGeometry(mobileFrame_, {0, 0, kReturnPitch * console_.Strips(), kStripHeight});
    // Sized before the loop because BuildStrip writes into element k and does not add elements
    // itself.
    strips_.resize(static_cast<size_t>(console_.Strips()));
    for (int k = 0; k < console_.Strips(); ++k)
        BuildStrip(k, mobileFrame_);
    if (family == 1) {
        pageButton_ = new ui::ShapeSwitch(QString::fromStdString(console_.Look().pageCaption), this);
        pageButton_->setObjectName(QStringLiteral("LabelLeftRight"));
        ui::SetTwipsGeometry(pageButton_, {60, kButtonTop, 900, 225});
        OnPress(pageButton_, [this] {
            console_.PageButton_MouseDown();
            Sync();
        });
        configButton_ = new ui::ShapeSwitch(QStringLiteral("Config"), this);
        configButton_->setObjectName(QStringLiteral("LabelLeftRight"));
        ui::SetTwipsGeometry(configButton_, {1920, kButtonTop, 900, 225});
        OnPress(configButton_, [this] {
            console_.ConfigButton_MouseDown();
            Sync();
        });
    }
    Sync();
}

// Creates the widgets of strip k and connects them. The references w and look serve only during
// the build; the handlers capture the strip number and go through the console when they run.
void FrmBusEfx::BuildStrip(int k, QWidget* parent)
{
    ReturnStripWidgets& w = strips_[static_cast<size_t>(k)];
    const ReturnStripLook& look = console_.Look().strips[static_cast<size_t>(k)];
    w.frame = new QWidget(parent);
    w.frame->setObjectName(QStringLiteral("FrameInput"));
    ui::UseDarkPanel(w.frame);
    // The place comes from the look and not from k times the pitch, because the console can
    // rearrange the strips; Sync later moves a frame whose left has changed.
    ui::SetTwipsGeometry(w.frame, {look.left, 0, kReturnPitch, kStripHeight});
    w.caption = MakeCaption(QString::fromStdString(look.caption), w.frame, {60, 60, 600, 255}, 7.5);
    w.caption->setObjectName(QStringLiteral("LabelInChn"));
    w.caption->setStyleSheet(QStringLiteral("color: #ececec; background: #808080; border: 1px solid #e0e0e2;"));
    w.fixedCaption = MakeCaption(QString::fromStdString(look.fixedCaption), w.frame, {60, 330, 600, 195}, 6.5);
    w.fixedCaption->setObjectName(QStringLiteral("LabelInFix"));
    // Clear of the strip's edges, so the captions of neighbouring strips never run together.
    w.typeCaption =
        MakeCaption(QString::fromStdString(look.typeCaption), w.frame, {30, 525, kReturnPitch - 60, 195}, 5.5);
    w.typeCaption->setObjectName(QStringLiteral("LabelInfoEfx"));
    w.panFrame = new QWidget(w.frame);
    w.panFrame->setObjectName(QStringLiteral("FramePanPot"));
    ui::SetTwipsGeometry(w.panFrame, {30, 720, 660, 240});
    w.pan = new ui::PanKnob(w.panFrame);
    w.pan->setObjectName(QStringLiteral("ImgInPan"));
    w.pan->setTravel(0, 40, 480);
    w.pan->setShowsFocus(true);
    connect(w.pan, &ui::TravelKnob::userMoved, this, [this, k](int position) {
        console_.PanUserMoved(k, position);
        Sync();
    });
    GuardDoubleClick(w.pan);
    w.fader = MakeFader(w.frame, console_.Faders(), 175, {60, 990, 600, 240}, {0, 1260, 175, 3075});
    WireFader(k, w.fader);
    w.meterFrame = new QWidget(w.frame);
    w.meterFrame->setObjectName(QStringLiteral("FrameMeter"));
    ui::SetTwipsGeometry(w.meterFrame, {kMeterLeft, kMeterTop, 200, 2220});
    // The clip lamps are children of the strip frame, since they sit 135 above the meter, at 1555
    // - 135 = 1420, and a child of meterFrame would be clipped there. This is why Sync has to show
    // and hide them separately from meterFrame.
    w.left = MakeMeter(w.meterFrame, {20, 0, 45, kRest}, 915.0f, w.frame, {kMeterLeft + 5, kMeterTop - 135, 75, 75});
    w.right = MakeMeter(w.meterFrame, {110, 0, 45, kRest}, 915.0f, w.frame, {kMeterLeft + 95, kMeterTop - 135, 75, 75});
    w.left.cover->setObjectName(QStringLiteral("LabelinMeterL"));
    w.right.cover->setObjectName(QStringLiteral("LabelinMeterR"));
    w.left.clip->setObjectName(QStringLiteral("ShapeLedClipL"));
    w.right.clip->setObjectName(QStringLiteral("ShapeLedClip"));
    w.mute = MakeKey(QStringLiteral("MUTE"), w.frame, {30, 4455, 345, 300}, kMuteRed);
    w.mute->setObjectName(QStringLiteral("ImageInMute"));
    connect(w.mute, &ui::PictureSwitch::clicked, this, [this, k] {
        console_.ImageInMute_Click(k);
        Sync();
    });
    w.solo = MakeKey(QStringLiteral("SOLO"), w.frame, {30, 4800, 320, 280}, kSoloBlue);
    w.solo->setObjectName(QStringLiteral("ImageInSolo"));
    connect(w.solo, &ui::PictureSwitch::clicked, this, [this, k] {
        console_.ImageInSolo_Click(k);
        Sync();
    });
    for (int g = 0; g < 4; ++g) {
        const QString n = QString::number(g + 1);
        auto* muteKey = new GroupKey(g, GroupKey::Shape::Square, n, w.frame);
        ui::SetTwipsGeometry(muteKey, strips::MuteGroupKeyPlace(g));
        muteKey->setObjectName(QStringLiteral("ImageInMuteGroup") + n);
        auto* soloKey = new GroupKey(g, GroupKey::Shape::Diamond, n, w.frame);
        // Keys 160 wide at a pitch of 167.5 leave a gap of 7.5; the fourth one spans 542.5 to
        // 702.5.
        ui::SetTwipsGeometry(soloKey, {40 + 167.5 * g, 5110, 160, 260});
        soloKey->setObjectName(QStringLiteral("ImageInSoloGroup") + n);
        w.muteGroups[static_cast<size_t>(g)] = muteKey;
        w.soloGroups[static_cast<size_t>(g)] = soloKey;
        // Two numbers identify the key: k is the strip and g the group within it. Both are
        // captured by value, so they outlast the loop.
        connect(muteKey, &GroupKey::clicked, this, [this, k, g] {
            console_.MuteGroup_Click(k, g);
            Sync();
        });
        connect(soloKey, &GroupKey::clicked, this, [this, k, g] {
            console_.SoloGroup_Click(k, g);
            Sync();
        });
    }
}

// Repaints every strip from the look and is called after nearly every change, so places, pan
// positions, tool tips and enabled states are compared first and written only if they differ.
void FrmBusEfx::Sync()
{
    const ReturnLook& look = console_.Look();
    for (int k = 0; k < console_.Strips(); ++k) {
        ReturnStripWidgets& w = strips_[static_cast<size_t>(k)];
        const ReturnStripLook& s = look.strips[static_cast<size_t>(k)];
        if (ui::TwipsGeometry(w.frame).left != s.left)
            ui::MoveTwips(w.frame, s.left, 0);
        SetCaptionText(w.caption, s.caption);
        SetCaptionText(w.typeCaption, s.typeCaption);
        ShowFader(w.fader, console_.Faders().Look(k));
        // A knob that the user is turning already stands at the position the console took over, so
        // in that case it is not set again.
        if (w.pan->position() != s.panPosition)
            w.pan->setPosition(s.panPosition);
        if (w.pan->toolTip() != QString::fromStdString(s.panToolTip))
            w.pan->setToolTip(QString::fromStdString(s.panToolTip));
        w.mute->setOn(s.muteOn);
        w.solo->setOn(s.soloOn);
        for (size_t g = 0; g < 4; ++g) {
            w.muteGroups[g]->setOn(s.muteGroup[g]);
            w.soloGroups[g]->setOn(s.soloGroup[g]);
        }
        // The effect-send views leave the strips empty; the pan belongs to the main view.
        for (QWidget* part : std::initializer_list<QWidget*>{w.caption, w.fixedCaption, w.typeCaption, w.fader.knob,
                                                              w.fader.box, w.fader.scale, w.meterFrame, w.left.clip,
                                                              w.right.clip, w.mute, w.solo}) {
            // Visibility and the enabled state follow the same flag, so a strip emptied by a send
            // view is disabled as well as hidden.
            SetShown(part, s.shown);
            if (part->isEnabled() != s.shown)
                part->setEnabled(s.shown);
        }
        for (size_t g = 0; g < 4; ++g) {
            SetShown(w.muteGroups[g], s.shown);
            SetShown(w.soloGroups[g], s.shown);
        }
        // Kept out of the list above because it needs a second condition. Hiding the frame also
        // hides the knob inside it.
        SetShown(w.panFrame, s.shown && s.panShown);
    }
    // The offset is relative to the fixed frame: a left of minus four strip pitches would bring
    // the place of the fifth strip to the window's left edge.
    if (ui::TwipsGeometry(mobileFrame_).left != look.mobileLeft)
        ui::MoveTwips(mobileFrame_, look.mobileLeft, 0);
    // Only family 1 creates the two buttons, and always together, so a null page button means that
    // there is no Config button either.
    if (pageButton_ != nullptr) {
        pageButton_->setCaption(QString::fromStdString(look.pageCaption));
        SetShown(pageButton_, look.pageButtonsShown);
        SetShown(configButton_, look.pageButtonsShown);
        configButton_->setActive(look.configLit);
    }
}

// Reads the place of the widget itself rather than mobileLeft in the look; the two can differ
// between a change in the console and the next Sync.
double FrmBusEfx::StripFrameLeft() const { return ui::TwipsGeometry(mobileFrame_).left; }

void FrmBusEfx::Form_Load()
{
    setVisible(false);
    // The strip positions are set up before the values are loaded. Each of the two calls ends in
    // its own Sync.
    InitilaizePosition();
    InitFrmBusEfx();
}

void FrmBusEfx::InitFrmBusEfx()
{
    for (ReturnStripWidgets& w : strips_) {
        // Puts both covers of each strip back over the full column. Without this an old level
        // would remain visible, because Sync does not touch the covers.
        for (ui::MeterColumn* cover : {w.left.cover, w.right.cover}) {
            cover->setCoverTop(0.0f);
            cover->setCoverHeight(kRest);
        }
    }
    console_.InitFrmBusEfx();
    Sync();
}

// The forwarding calls from here on change the console and then run Sync, so a caller that sets
// many strips in a row repaints all strips each time.
void FrmBusEfx::InitilaizePosition() { console_.InitilaizePosition(); Sync(); }
void FrmBusEfx::LoadInGainsFader(int index) { console_.LoadInGainsFader(index); Sync(); }
void FrmBusEfx::LoadInPan(int index) { console_.LoadInPan(index); Sync(); }
void FrmBusEfx::LoadInMuteVal(uint32_t x, int idx) { console_.LoadInMuteVal(x, idx); Sync(); }
void FrmBusEfx::LoadInSolo(uint32_t x, int idx) { console_.LoadInSolo(x, idx); Sync(); }
void FrmBusEfx::LoadInMuteGroupVal(uint32_t x, int idx, int nImg) { console_.LoadInMuteGroupVal(x, idx, nImg); Sync(); }
void FrmBusEfx::LoadAuxMuteGroupVal(uint32_t x, int idx, int nImg) { console_.LoadAuxMuteGroupVal(x, idx, nImg); Sync(); }
// Forwards without a Sync, as StoreSoloGroupToEeprom does, so neither call repaints the strips.
void FrmBusEfx::StoreGroupToEeprom() { console_.StoreGroupToEeprom(); }
void FrmBusEfx::LoadInSoloGroupVal(uint32_t x, int idx, int nImg) { console_.LoadInSoloGroupVal(x, idx, nImg); Sync(); }
void FrmBusEfx::StoreSoloGroupToEeprom() { console_.StoreSoloGroupToEeprom(); }
void FrmBusEfx::PlaceAgain() { console_.PlaceAgain(); Sync(); }
void FrmBusEfx::ShowFaderCode(int index, int code) { console_.ShowFaderCode(index, code); Sync(); }
void FrmBusEfx::ShowPan(int index, int pan) { console_.ShowPan(index, pan); Sync(); }
void FrmBusEfx::SetCaption(int index, const std::string& name) { console_.SetCaption(index, name); Sync(); }
void FrmBusEfx::SetTypeCaption(int index, const std::string& caption) { console_.SetTypeCaption(index, caption); Sync(); }
void FrmBusEfx::LoadTypeCaptions() { console_.LoadTypeCaptions(); Sync(); }

} // namespace qz::buses
