/*
 * Builds the status panel and connects its buttons to the group console and the host. Group state
 * lives in console_: a click or an outside call changes it there, and Sync copies its look onto
 * the keys. The remote labels and the family selector are painted from the host's BusPanelStatus
 * by ShowStatus, so a change to that status appears only after ShowStatus has run.
 */
#include "screens/buses/FrmBus.h"

#include "link/connect/BusPanelStatus.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "screens/buses/BusWidgets.h"
#include "screens/buses/FamilySelector.h"
#include "state/DeviceImage.h"

#include <QLabel>

namespace qz::buses {

namespace {
// Sizes and places in this panel are in twips, 1/1440 of an inch, and go through the ui helpers
// that take that unit.
constexpr double kWidth = 1260.0;
constexpr double kHeight = 4200.0;
} // namespace

// The click handlers reach the host through console_ at the time of the click, so the host has to
// outlive this panel.
FrmBus::FrmBus(BusHost& host, QWidget* parent) : QWidget(parent), console_(host)
{
    setObjectName(QStringLiteral("FrmBus"));
    ui::UseDarkPanel(this);
    ui::ResizeTwips(this, kWidth, kHeight);
    // Each widget belongs to its Qt parent, which deletes it; the pointers kept in the members are
    // for access only.
    auto* muteFrame = new QWidget(this);
    muteFrame->setObjectName(QStringLiteral("Frame1"));
    ui::SetTwipsGeometry(muteFrame, {0, 0, 1755, 675});
    auto* soloFrame = new QWidget(this);
    soloFrame->setObjectName(QStringLiteral("Frame5"));
    ui::SetTwipsGeometry(soloFrame, {0, 720, 1755, 675});
    for (int g = 0; g < kGroupCount; ++g) {
        const QString n = QString::number(g + 1);
        auto* mute = new GroupKey(g, GroupKey::Shape::Square, n, muteFrame);
        mute->setObjectName(QStringLiteral("LabelMuteGrpChn"));
        mute->setCaptionPointSize(7.0);
        // The pitch of 300 leaves 15 between keys 285 wide. The fourth key ends at 60 + 900 + 285
        // = 1245, just inside the panel width of 1260.
        ui::SetTwipsGeometry(mute, {60 + 300.0 * g, 60, 285, 285});
        // The handler captures g by value, so each key keeps its own group number after the loop
        // has moved on. Sync then repaints all the group keys, not just this one, so any other
        // group the console changed is shown too.
        connect(mute, &GroupKey::clicked, this, [this, g] {
            console_.LabelMuteGrpChn_Click(g);
            Sync();
        });
        auto* solo = new GroupKey(g, GroupKey::Shape::Diamond, n, soloFrame);
        solo->setObjectName(QStringLiteral("ImageSoloGrpChn"));
        solo->setCaptionPointSize(6.0);
        ui::SetTwipsGeometry(solo, {60 + 300.0 * g, 60, 285, 285});
        connect(solo, &GroupKey::clicked, this, [this, g] {
            console_.ImageSoloGrpChn_Click(g);
            Sync();
        });
        muteGroups_[static_cast<size_t>(g)] = mute;
        soloGroups_[static_cast<size_t>(g)] = solo;
    }
    MakeCaption(QStringLiteral("MUTE GROUP"), muteFrame, {10, 420, 1635, 315}, 6.5, Qt::AlignLeft | Qt::AlignVCenter);
    MakeCaption(QStringLiteral("SOLO GROUP"), soloFrame, {30, 420, 1695, 315}, 6.5, Qt::AlignLeft | Qt::AlignVCenter);

    // The mixer's lines end at the panel's right edge; a long name is drawn narrower or smaller
    // and shows whole in its tool tip.
    const std::array<std::pair<const char*, double>, 4> labels{{{"LabelRemoteIp", 2220},
                                                                {"LabelRemoteInfo", 2460},
                                                                {"LabelRemoteName", 2700},
                                                                {"LabelRemoteVersion", 2940}}};
    for (size_t i = 0; i < labels.size(); ++i) {
        // The position in the table is the index in remote_: 0 address, 1 info, 2 name, 3 version.
        // ShowStatus writes by these same numbers, so reordering the table would put texts on the
        // wrong lines. Each label is 1260 - 90 = 1170 wide and ends at 1230.
        remote_[i] =
            MakeCaption({}, this, {60, labels[i].second, kWidth - 90, 255}, 6.5, Qt::AlignLeft | Qt::AlignVCenter);
        remote_[i]->setObjectName(QString::fromLatin1(labels[i].first));
    }
    const std::array<ui::TwipsRect, 2> selectorPlaces{{{20, 3240, 585, 315}, {660, 3240, 585, 315}}};
    for (int family = 0; family < 2; ++family) {
        auto* selector = new ui::ShapeSwitch(family == 0 ? QStringLiteral("QZ16") : QStringLiteral("QZ28"), this);
        selector->setObjectName(QStringLiteral("LabelSelectMixer"));
        selector->setCaptionPointSize(7.0);
        ui::SetTwipsGeometry(selector, selectorPlaces[static_cast<size_t>(family)]);
        connect(selector, &ui::ShapeSwitch::clicked, this, [this, family] {
            // The selector may refuse the change. ShowStatus runs either way and, after a refusal,
            // paints the family that is still selected.
            LabelSelectMixer_Click(console_.Host(), family);
            ShowStatus();
        });
        selectors_[static_cast<size_t>(family)] = selector;
    }
    command1_ = new ui::ShapeSwitch(QStringLiteral("Win"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setCaptionPointSize(6.5);
    ui::SetTwipsGeometry(command1_, {840, 3900, 435, 255});
    connect(command1_, &ui::ShapeSwitch::clicked, this, [this] { console_.Host().ShowTraceWindow(); });
    // Outside the client area: the meter poll writes the reconnection counters here.
    labelRetry_ = MakeCaption(QStringLiteral("0"), this, {4530, 300, 555, 255});
    labelRetry_->setObjectName(QStringLiteral("LabelRetry"));
    labelRetryTx_ = MakeCaption(QStringLiteral("0"), this, {4530, 540, 555, 255});
    labelRetryTx_->setObjectName(QStringLiteral("LabelRetryTx"));
    // Both paint calls wait until every array is filled, because they use the stored pointers
    // without a null test.
    Sync();
    ShowStatus();
}

void FrmBus::Sync()
{
    const GroupLook& look = console_.Look();
    for (size_t g = 0; g < kGroupCount; ++g) {
        muteGroups_[g]->setOn(look.muteGroupOn[g]);
        soloGroups_[g]->setOn(look.soloGroupOn[g]);
    }
}

void FrmBus::ShowStatus()
{
    const BusPanelStatus& status = console_.Host().BusStatus();
    // The status holds no separate flag for the chosen family; the fill colour is the state, and a
    // selector is active exactly when its fill equals kActiveOrange.
    for (size_t family = 0; family < 2; ++family)
        selectors_[family]->setActive(status.SelectorFill[family] == kActiveOrange);
    SetCaptionText(remote_[0], status.LabelRemoteIp);
    SetCaptionText(remote_[1], status.LabelRemoteInfo);
    SetCaptionText(remote_[2], status.LabelRemoteName);
    SetCaptionText(remote_[3], status.LabelRemoteVersion);
}

void FrmBus::Form_Load()
{
    setVisible(false);
    BusPanelStatus& status = console_.Host().BusStatus();
    // Only the strings in the shared status are emptied here. The labels on screen keep their old
    // text until ShowStatus at the end of this method.
    status.LabelRemoteIp.clear();
    status.LabelRemoteInfo.clear();
    status.LabelRemoteName.clear();
    status.LabelRemoteVersion.clear();
    for (int g = 0; g < kGroupCount; ++g) {
        console_.PrintMuteGrpChn(g);
        console_.PrintSoloGrpChn(g);
    }
    Sync();
    ShowStatus();
}

// Refreshes the panel for the currently selected device. Unlike Form_Load it leaves the visibility
// alone and fills the remote lines instead of clearing them.
void FrmBus::InitFrmBus()
{
    for (int g = 0; g < kGroupCount; ++g) {
        console_.PrintMuteGrpChn(g);
        console_.PrintSoloGrpChn(g);
    }
    BusHost& host = console_.Host();
    // Has to come before ShowStatus, which copies the status to the labels.
    PrintRemoteInfo(host.BusStatus(), host.Image(), host.Image().SelectedDevice);
    Sync();
    ShowStatus();
}

void FrmBus::SetTraceButtonVisible(bool visible) { SetShown(command1_, visible); }
// These calls pair the console's work with a repaint. Code that goes through Console() directly
// gets no repaint from the panel and has to call Sync itself.
void FrmBus::PrintMuteGrpChn(int index) { console_.PrintMuteGrpChn(index); Sync(); }
void FrmBus::PrintSoloGrpChn(int index) { console_.PrintSoloGrpChn(index); Sync(); }
void FrmBus::SendAllMuteGroup(int valMuteGroup, int ix) { console_.SendAllMuteGroup(valMuteGroup, ix); Sync(); }
void FrmBus::SendAllSoloGroup(int valMuteGroup, int ix) { console_.SendAllSoloGroup(valMuteGroup, ix); Sync(); }

} // namespace qz::buses
