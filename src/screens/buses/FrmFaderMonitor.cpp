/*
 * Builds the monitor strip and mirrors a MonitorConsole onto it. Clicks on LINK, MUTE, a source or
 * a routing are handed to the console, and Sync then repaints the strip from the console's look.
 * The forwarding methods at the end follow the same two steps. The meters stand outside this path:
 * Sync leaves them alone, and Form_Load only puts their covers at rest.
 */
#include "screens/buses/FrmFaderMonitor.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/LedShape.h"
#include "platform/ui/MeterColumn.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/ShapeSwitch.h"

#include <QLabel>

namespace qz::buses {

namespace {
constexpr double kWidth = 2640.0;
constexpr double kHeight = 4200.0;
constexpr double kMeterTop = 1850.0;
// Serves as the height of the meter frame, of the column and of the cover at rest. The three have
// to agree, so that a cover starting at 0 spans the whole column.
constexpr float kRest = 1510.0f;
constexpr double kOptionsLeft = 1220.0;
constexpr double kOptionPitch = 205.0;

// Makes one lamp of the right-hand column, for the sources and the routings alike. It is 2640 -
// 1220 - 30 = 1390 twips wide, and its height of 195 leaves 10 twips between rows at the pitch of
// 205.
ui::PictureSwitch* MakeOption(const QString& caption, QWidget* parent, double top)
{
    auto* option = new ui::PictureSwitch(ui::PictureSwitch::Picture::Lamp, caption, parent);
    option->setCaptionPointSize(6.0);
    ui::SetTwipsGeometry(option, {kOptionsLeft, top, kWidth - kOptionsLeft - 30, 195});
    return option;
}
} // namespace

FrmFaderMonitor::FrmFaderMonitor(BusHost& host, int family, QWidget* parent)
    : FaderScreen(parent), family_(family), console_(host, family)
{
    Attach(console_);
    setObjectName(family == 1 ? QStringLiteral("FrmFaderMonitor28") : QStringLiteral("FrmFaderMonitor"));
    ui::UseDarkPanel(this);
    ui::ResizeTwips(this, kWidth, kHeight);
    MakeCaption(QStringLiteral("MONITOR"), this, {45, 120, 1120, 255}, 8.0);
    for (int i = 0; i < 2; ++i) {
        // The second fader and its meter repeat the first ones 600 twips further right: the
        // faders' boxes start at 45 and 645, the meter frames at 400 and 1000.
        const double left = 600.0 * i;
        const auto s = static_cast<size_t>(i);
        faders_[s] = MakeFader(this, console_.Faders(), left + 45, {left + 45, 480, 500, 240}, {});
        WireFader(i, faders_[s]);
        auto* frame = new QWidget(this);
        frame->setObjectName(QStringLiteral("FrameMeter"));
        ui::SetTwipsGeometry(frame, {left + 400, kMeterTop, 75, kRest});
        // The column is placed relative to its frame, but the clip LED is a child of the screen
        // and takes screen coordinates. It sits at 1850 - 135 = 1715, above the frame, where a
        // child of the frame would be cut off.
        meters_[s] = MakeMeter(frame, {15, 0, 45, kRest}, 630.0f, this, {left + 400, kMeterTop - 135, 75, 75});
        meters_[s].cover->setObjectName(QStringLiteral("LabelinMeterL"));
        meters_[s].clip->setObjectName(QStringLiteral("ShapeLedClip"));
    }
    link_ = new ui::ShapeSwitch(QStringLiteral("LINK"), this);
    link_->setObjectName(QStringLiteral("LabelLinkMain"));
    ui::SetTwipsGeometry(link_, {45, 3900, 500, 255});
    connect(link_, &ui::ShapeSwitch::clicked, this, [this] {
        // While the console's look has LINK disabled, a click is dropped before it reaches the
        // console, so the link state cannot change from here.
        if (!link_->isEnabled())
            return;
        console_.LabelLinkMain_Click();
        Sync();
    });
    mute_ = MakeKey(QStringLiteral("MUTE"), this, {645, 3900, 500, 255}, kMuteRed);
    mute_->setObjectName(QStringLiteral("ImageInMute"));
    connect(mute_, &ui::PictureSwitch::clicked, this, [this] {
        console_.ImageInMute_Click();
        Sync();
    });

    const BusFamily& f = BusFamilyFor(family);
    MakeCaption(QStringLiteral("Source"), this, {kOptionsLeft, 60, 1380, 195}, 6.5, Qt::AlignLeft | Qt::AlignVCenter);
    for (size_t i = 0; i < f.monitorSources.size(); ++i) {
        // The captions are string views, which need not end in a zero byte, so the length is
        // passed along with the data. The number of sources comes from the family; source 3 lands
        // at 280 + 3 * 205 = 895.
        auto* option = MakeOption(QString::fromLatin1(f.monitorSources[i].data(), static_cast<int>(f.monitorSources[i].size())),
                                  this, 280 + kOptionPitch * static_cast<double>(i));
        option->setObjectName(QStringLiteral("ImageCheckMonSrc"));
        const int index = static_cast<int>(i);
        connect(option, &ui::PictureSwitch::clicked, this, [this, index] {
            console_.ImageCheckMonSrc_Click(index);
            Sync();
        });
        sources_.push_back(option);
    }
    MakeCaption(QStringLiteral("Monitor to Aux"), this, {kOptionsLeft, 3180, 1380, 195}, 6.5,
                Qt::AlignLeft | Qt::AlignVCenter);
    // The number of routings is fixed at three for both families, so monitorRoutings needs at
    // least three entries. Their rows start at 3390, 3595 and 3800.
    for (int i = 0; i < 3; ++i) {
        const std::string_view caption = f.monitorRoutings[static_cast<size_t>(i)];
        auto* option = MakeOption(QString::fromLatin1(caption.data(), static_cast<int>(caption.size())), this,
                                  3390 + kOptionPitch * i);
        option->setObjectName(QStringLiteral("ImageCheckMontoAux"));
        connect(option, &ui::PictureSwitch::clicked, this, [this, i] {
            console_.ImageCheckMontoAux_Click(i);
            Sync();
        });
        routings_[static_cast<size_t>(i)] = option;
    }
    Sync();
}

void FrmFaderMonitor::Sync()
{
    const MonitorLook& look = console_.Look();
    for (int i = 0; i < 2; ++i)
        ShowFader(faders_[static_cast<size_t>(i)], console_.Faders().Look(i));
    link_->setActive(look.linkLit);
    // The enabled state is touched only when it differs from the look, so the frequent Sync calls
    // do not set it again each time.
    if (link_->isEnabled() != look.linkEnabled)
        link_->setEnabled(look.linkEnabled);
    mute_->setOn(look.muteOn);
    // The sources behave as a radio group: only the one whose position equals sourceLit is on, and
    // a value outside the list leaves them all off. The routings below work the same way.
    for (size_t i = 0; i < sources_.size(); ++i)
        sources_[i]->setOn(static_cast<int>(i) == look.sourceLit);
    for (size_t i = 0; i < routings_.size(); ++i)
        routings_[i]->setOn(static_cast<int>(i) == look.routingLit);
}

void FrmFaderMonitor::Form_Load()
{
    setVisible(false);
    // The covers are reset here and not in InitFrmFaderMonitor, so filling the strip again later
    // leaves the meters as they stand.
    for (MeterWidgets& meter : meters_) {
        meter.cover->setCoverTop(0.0f);
        meter.cover->setCoverHeight(kRest);
    }
    InitFrmFaderMonitor();
}

void FrmFaderMonitor::InitFrmFaderMonitor() { console_.InitFrmFaderMonitor(); Sync(); }
void FrmFaderMonitor::LoadInGainsFader(int index) { console_.LoadInGainsFader(index); Sync(); }
void FrmFaderMonitor::PrintLink() { console_.PrintLink(); Sync(); }
void FrmFaderMonitor::LoadCopyMonitorGain() { console_.LoadCopyMonitorGain(); Sync(); }
void FrmFaderMonitor::PrintMonMute() { console_.PrintMonMute(); Sync(); }
void FrmFaderMonitor::CopyLevelMuteAuxPair() { console_.CopyLevelMuteAuxPair(); Sync(); }
void FrmFaderMonitor::PaintMonSource() { console_.PaintMonSource(); Sync(); }
void FrmFaderMonitor::PaintMonToAux() { console_.PaintMonToAux(); Sync(); }
void FrmFaderMonitor::SetLinkEnabled(bool enabled) { console_.SetLinkEnabled(enabled); Sync(); }
void FrmFaderMonitor::ShowFaderCode(int index, int code) { console_.ShowFaderCode(index, code); Sync(); }

} // namespace qz::buses
