/*
 * Builds the aux output page, one strip per aux bus, and mirrors the console's look onto it. User
 * input and the forwarding methods change console_ first, then Sync brings the position, fader,
 * MUTE and caption of the strips up to date. Meters stay outside that path and are put to rest by
 * Form_Load.
 */
#include "screens/buses/FrmOutput28.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/LedShape.h"
#include "platform/ui/PageArea.h"
#include "platform/ui/PictureSwitch.h"

#include <QLabel>

namespace qz::buses {

namespace {
constexpr double kWidth = ui::kPageWidthTwips;
constexpr double kHeight = ui::kPageHeightTwips;
constexpr double kStripWidth = 720.0;
} // namespace

FrmOutput28::FrmOutput28(BusHost& host, QWidget* parent) : FaderScreen(parent), console_(host)
{
    Attach(console_);
    setObjectName(QStringLiteral("FrmOutput28"));
    ui::UseDarkPanel(this);
    ui::ResizeTwips(this, kWidth, kHeight);
    MakeCaption(QStringLiteral("AUX OUTPUT LEVEL"), this, {8820, 60, 4620, 255}, 9.0)
        ->setObjectName(QStringLiteral("LabelInChn"));
    // Strips, faders and mute keys are indexed from 1 and leave slot 0 empty, while captions and
    // meters count from 0: strip 3 uses mute_[3] but caption_[2] and meters_[2].
    for (int k = 1; k <= kOutputStrips; ++k) {
        const auto i = static_cast<size_t>(k);
        auto* strip = new QWidget(this);
        strip->setObjectName(QStringLiteral("FrameInput"));
        // The horizontal place comes from the console, not from a fixed pitch, because Sync may
        // move the strip later.
        ui::SetTwipsGeometry(strip, {console_.Look().left[i], 0, kStripWidth, kHeight});
        strips_[i] = strip;
        caption_[i - 1] = MakeCaption(QString::fromStdString(console_.Look().caption[i - 1]), strip, {30, 360, 660, 255});
        caption_[i - 1]->setObjectName(QStringLiteral("LabelInChn"));
        // Everything from here on is placed relative to the strip, so moving the strip carries its
        // controls along.
        faders_[i] = MakeFader(strip, console_.Faders(), 45, {30, 600, 375, 240}, {});
        WireFader(k, faders_[i]);
        meters_[i - 1] = MakeOutputMeter(strip, 430, 1850);
        mute_[i] = MakeKey(QStringLiteral("MUTE"), strip, {30, 3900, 660, 255}, kMuteRed);
        mute_[i]->setObjectName(QStringLiteral("ImageInMute"));
        connect(mute_[i], &ui::PictureSwitch::clicked, this, [this, k] {
            console_.ImageInMute_Click(k);
            Sync();
        });
    }
    Sync();
}

void FrmOutput28::Sync()
{
    const OutputLook& look = console_.Look();
    for (int k = 1; k <= kOutputStrips; ++k) {
        const auto i = static_cast<size_t>(k);
        // Sync runs after each change, so a strip is moved only when its place really differs.
        if (ui::TwipsGeometry(strips_[i]).left != look.left[i])
            ui::MoveTwips(strips_[i], look.left[i], 0);
        ShowFader(faders_[i], console_.Faders().Look(k));
        mute_[i]->setOn(look.muteOn[i]);
        SetCaptionText(caption_[i - 1], look.caption[i - 1]);
    }
}

void FrmOutput28::Form_Load()
{
    // Hides the page without a Sync; values reach the widgets when InitFrmOutput or another
    // forwarding method runs.
    setVisible(false);
    for (OutputMeterWidgets& meter : meters_)
        ResetOutputMeter(meter);
}

void FrmOutput28::InitFrmOutput() { console_.InitFrmOutput(); Sync(); }
void FrmOutput28::LoadInGainsFader(int index) { console_.LoadInGainsFader(index); Sync(); }
void FrmOutput28::LoadInMuteVal(uint32_t x, int idx, int idPic) { console_.LoadInMuteVal(x, idx, idPic); Sync(); }
void FrmOutput28::CopyStrip(int from, int to) { console_.CopyStrip(from, to); Sync(); }
void FrmOutput28::ShowFaderCode(int index, int code) { console_.ShowFaderCode(index, code); Sync(); }
void FrmOutput28::SetCaption(int aux, const std::string& name) { console_.SetCaption(aux, name); Sync(); }

} // namespace qz::buses
