/*
 * Lays out one strip per DCA and keeps its widgets in step with a DcaConsole, which holds the
 * values. Key clicks and the forwarding methods go to the console first; Sync then copies the
 * console's look onto the faders, captions and keys. The constructor ends with a Sync, so the
 * strips already match the console before Form_Load fills them.
 */
#include "screens/buses/FrmBusGroup.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/LedShape.h"
#include "platform/ui/PictureSwitch.h"

#include <QLabel>

namespace qz::buses {

namespace {
constexpr double kPitch = 660.0;
constexpr double kHeight = 5805.0;
} // namespace

FrmBusGroup::FrmBusGroup(BusHost& host, QWidget* parent) : FaderScreen(parent), console_(host)
{
    Attach(console_);
    setObjectName(QStringLiteral("FrmBusGroup"));
    ui::UseDarkPanel(this);
    ui::ResizeTwips(this, kDcaCount * kPitch, kHeight);
    for (int d = 0; d < kDcaCount; ++d) {
        auto* frame = new QWidget(this);
        frame->setObjectName(QStringLiteral("FrameInput"));
        // The frame is as wide as the pitch, so the strips touch without a gap: DCA 2 starts at
        // 660 * 2 = 1320 twips. Everything inside a strip is placed relative to its own frame.
        ui::SetTwipsGeometry(frame, {kPitch * d, 0, kPitch, kHeight});
        const auto i = static_cast<size_t>(d);
        caption_[i] = MakeCaption(QString::fromStdString(console_.Look().caption[i]), frame, {30, 60, 600, 255}, 7.5);
        caption_[i]->setObjectName(QStringLiteral("LabelInChn"));
        faders_[i] = MakeFader(frame, console_.Faders(), 185, {45, 990, 570, 240}, {0, 1260, 185, 3075});
        // The index wired here must be the one Sync passes to Faders().Look, otherwise a fader
        // would show another DCA's level.
        WireFader(d, faders_[i]);
        mute_[i] = MakeKey(QStringLiteral("MUTE"), frame, {30, 4455, 290, 300}, kMuteRed);
        mute_[i]->setObjectName(QStringLiteral("ImageInMute"));
        solo_[i] = MakeKey(QStringLiteral("SOLO"), frame, {340, 4455, 290, 300}, kSoloBlue);
        solo_[i]->setObjectName(QStringLiteral("ImageInSolo"));
        mute_[i]->setCaptionPointSize(5.0);
        solo_[i]->setCaptionPointSize(5.0);
        // d is captured by value, because the click comes long after the loop variable is gone.
        connect(mute_[i], &ui::PictureSwitch::clicked, this, [this, d] {
            console_.ImageInMute_Click(d);
            Sync();
        });
        connect(solo_[i], &ui::PictureSwitch::clicked, this, [this, d] {
            console_.ImageInSolo_Click(d);
            Sync();
        });
    }
    Sync();
}

void FrmBusGroup::Sync()
{
    const DcaLook& look = console_.Look();
    for (size_t d = 0; d < kDcaCount; ++d) {
        ShowFader(faders_[d], console_.Faders().Look(static_cast<int>(d)));
        SetCaptionText(caption_[d], look.caption[d]);
        mute_[d]->setOn(look.muteOn[d]);
        solo_[d]->setOn(look.soloOn[d]);
    }
}

void FrmBusGroup::Form_Load()
{
    setVisible(false);
    InitFrmBusGroup();
}

void FrmBusGroup::InitFrmBusGroup() { console_.InitFrmBusGroup(); Sync(); }
void FrmBusGroup::LoadInGainsFader(int index) { console_.LoadInGainsFader(index); Sync(); }
void FrmBusGroup::LoadInMuteVal(uint32_t x, int idx) { console_.LoadInMuteVal(x, idx); Sync(); }
void FrmBusGroup::LoadInSolo(uint32_t x, int idx) { console_.LoadInSolo(x, idx); Sync(); }
void FrmBusGroup::ShowFaderCode(int index, int code) { console_.ShowFaderCode(index, code); Sync(); }
void FrmBusGroup::SetCaption(int d, const std::string& name) { console_.SetCaption(d, name); Sync(); }

} // namespace qz::buses
