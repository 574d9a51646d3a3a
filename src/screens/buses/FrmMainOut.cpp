/*
 * Lays out the main output strip and passes its input on to console_, which keeps the values and
 * sends them. The constructor builds and wires the widgets, and InitFrmMainOut later has the
 * console read the record. Clicks and the forwarding methods call the console first and then Sync,
 * which repaints both faders, MUTE and LINK from the console's looks. The meters are not part of
 * Sync; ResetOutputMeter is what puts them to rest.
 */
#include "screens/buses/FrmMainOut.h"

#include "platform/ui/GainReductionBar.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/LedShape.h"
#include "platform/ui/MeterColumn.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/ShapeSwitch.h"

#include <QLabel>

namespace qz::buses {

namespace {
constexpr double kWidth = 1560.0;
constexpr double kHeight = 4200.0;
constexpr double kMeterTop = 1850.0;
// The frame is this tall too, so a cover of this height hides its whole meter column.
constexpr float kRest = 1510.0f;
constexpr float kMinus10 = 630.0f;
} // namespace

OutputMeterWidgets MakeOutputMeter(QWidget* parent, double left, double top)
{
    OutputMeterWidgets m;
    m.frame = new QWidget(parent);
    m.frame->setObjectName(QStringLiteral("FrameMeter"));
    ui::SetTwipsGeometry(m.frame, {left, top, 200, kRest});
    // The clip lamps take coordinates in the parent, not in the frame, because they sit above the
    // frame's top edge: with top at 1850 they start at 1715.
    m.left = MakeMeter(m.frame, {0, 0, 45, kRest}, kMinus10, parent, {left, top - 135, 75, 75});
    m.right = MakeMeter(m.frame, {120, 0, 45, kRest}, kMinus10, parent, {left + 120, top - 135, 75, 75});
    m.left.cover->setObjectName(QStringLiteral("LabelinMeterL"));
    m.right.cover->setObjectName(QStringLiteral("LabelinMeterR"));
    m.left.clip->setObjectName(QStringLiteral("ShapeLedClipL"));
    m.right.clip->setObjectName(QStringLiteral("ShapeLedClipR"));
    m.gainReduction = new ui::GainReductionBar(m.frame);
    m.gainReduction->setObjectName(QStringLiteral("LabelGainReduction"));
    // The bar lies between the columns, which span 0 to 45 and 120 to 165, and has no height until
    // ResetOutputMeter sets one.
    ui::SetTwipsGeometry(m.gainReduction, {60, 0, 45, 0});
    return m;
}

void ResetOutputMeter(OutputMeterWidgets& meter)
{
    for (ui::MeterColumn* cover : {meter.left.cover, meter.right.cover}) {
        cover->setCoverTop(0.0f);
        cover->setCoverHeight(kRest);
    }
    meter.gainReduction->setBarHeight(kRest);
    meter.gainReduction->setBarVisible(false);
}

FrmMainOut::FrmMainOut(BusHost& host, QWidget* parent) : FaderScreen(parent), console_(host)
{
    Attach(console_);
    setObjectName(QStringLiteral("FrmMainOut"));
    ui::UseDarkPanel(this);
    ui::ResizeTwips(this, kWidth, kHeight);
    MakeCaption(QStringLiteral("L  MAIN  R"), this, {45, 120, 1440, 255}, 8.0)->setObjectName(QStringLiteral("LabelInChn"));
    for (int side = 0; side < 2; ++side) {
        // The right half repeats the left one 780 twips further on, so its meter frame starts at
        // 1250 and ends at 1450, inside the strip's 1560.
        const double left = 780.0 * side;
        const auto s = static_cast<size_t>(side);
        faders_[s] = MakeFader(this, console_.Faders(), left + 60, {left + 45, 480, 375, 240}, {});
        // The side is also the console's fader index and the offset of its level in the record, so
        // the numbering must stay 0 for left and 1 for right.
        WireFader(side, faders_[s]);
        meters_[s] = MakeOutputMeter(this, left + 470, kMeterTop);
    }
    mute_ = MakeKey(QStringLiteral("MUTE"), this, {45, 3900, 640, 255}, kMuteRed);
    mute_->setObjectName(QStringLiteral("ImageInMute"));
    connect(mute_, &ui::PictureSwitch::clicked, this, [this] {
        console_.ImageInMute_Click();
        Sync();
    });
    link_ = new ui::ShapeSwitch(QStringLiteral("LINK"), this);
    link_->setObjectName(QStringLiteral("LabelLinkMain"));
    ui::SetTwipsGeometry(link_, {825, 3900, 640, 255});
    connect(link_, &ui::ShapeSwitch::clicked, this, [this] {
        console_.LabelLinkMain_Click();
        Sync();
    });
    Sync();
}

void FrmMainOut::Sync()
{
    for (int side = 0; side < 2; ++side)
        ShowFader(faders_[static_cast<size_t>(side)], console_.Faders().Look(side));
    mute_->setOn(console_.Look().muteOn);
    link_->setActive(console_.Look().linkLit);
}

void FrmMainOut::Form_Load()
{
    // Loading leaves the strip hidden; nothing in this class shows it again.
    setVisible(false);
    InitFrmMainOut();
}

void FrmMainOut::InitFrmMainOut()
{
    for (OutputMeterWidgets& meter : meters_)
        ResetOutputMeter(meter);
    console_.InitFrmMainOut();
    Sync();
}

// Syncs the whole strip, not one fader, since a commit on one side also moves the other while LINK
// is on.
void FrmMainOut::LoadInGainsFader(int index) { console_.LoadInGainsFader(index); Sync(); }
void FrmMainOut::LoadInMuteVal(uint32_t x, int idx) { console_.LoadInMuteVal(x, idx); Sync(); }
void FrmMainOut::PrintLink() { console_.PrintLink(); Sync(); }
void FrmMainOut::LoadCopyMainGain() { console_.LoadCopyMainGain(); Sync(); }
void FrmMainOut::ShowFaderCode(int index, int code) { console_.ShowFaderCode(index, code); Sync(); }

} // namespace qz::buses
