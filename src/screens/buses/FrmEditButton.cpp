/*
 * Builds the EDIT row from left to right: the family's page buttons, USB, RTA and then the preset
 * keys. Page, USB and RTA clicks go to the EditPanelConsole, and Sync then lights the buttons from
 * the console's look. Preset clicks take another path, straight to the BusHost, and are not
 * followed by a Sync. The running position in the constructor fixes each button's place and, at
 * the end, the panel's width.
 */
#include "screens/buses/FrmEditButton.h"

#include "link/connect/BusPanelStatus.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "screens/buses/BusWidgets.h"

namespace qz::buses {

namespace {
constexpr double kHeight = 405.0;
constexpr double kButtonTop = 75.0;
constexpr double kButtonHeight = 255.0;
constexpr double kPitch = 870.0;
constexpr double kButtonWidth = 840.0;
} // namespace

FrmEditButton::FrmEditButton(BusHost& host, int family, QWidget* parent)
    : QWidget(parent), family_(family), console_(host, family)
{
    setObjectName(family == 1 ? QStringLiteral("FrmEditButton28") : QStringLiteral("FrmEditButton"));
    ui::UseDarkPanel(this);
    MakeCaption(QStringLiteral("EDIT"), this, {60, kButtonTop, 540, kButtonHeight}, 9.0);
    double left = 660.0;
    // Each call places a button at the current left and moves left on by 870, so the order of the
    // calls is the order on screen. The first button stands at 660, the second at 1530, with 30
    // twips between them.
    const auto button = [&](const QString& caption, const char* name) {
        auto* b = new ui::ShapeSwitch(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setCaptionPointSize(7.0);
        ui::SetTwipsGeometry(b, {left, kButtonTop, kButtonWidth, kButtonHeight});
        left += kPitch;
        return b;
    };
    for (const EditButton& page : EditButtonsOf(family)) {
        ui::ShapeSwitch* b = button(QString::fromLatin1(page.caption), "LabelBus");
        // The index is the key by which Sync and PageButton find the button, so it has to be
        // unique within a family.
        pages_[page.index] = b;
        const int index = page.index;
        connect(b, &ui::ShapeSwitch::clicked, this, [this, index] { LoadButtonBus(index); });
    }
    usb_ = button(QStringLiteral("USB"), "LabelUSB");
    connect(usb_, &ui::ShapeSwitch::clicked, this, &FrmEditButton::LabelUSB_Click);
    rta_ = button(QStringLiteral("RTA"), "LabelRTA");
    connect(rta_, &ui::ShapeSwitch::clicked, this, &FrmEditButton::LabelRTA_Click);

    // The preset buttons: "DEV --> GUI" and five pictures.
    left += 120.0;
    auto* update = new ui::ShapeSwitch(QStringLiteral("DEV --> GUI"), this);
    update->setObjectName(QStringLiteral("LabelUpdateGUI"));
    update->setCaptionPointSize(7.0);
    ui::SetTwipsGeometry(update, {left, kButtonTop, 1200, kButtonHeight});
    // The handler keeps a reference to the host, so the host has to live as long as the panel can
    // be clicked.
    connect(update, &ui::ShapeSwitch::clicked, this, [&host] { host.PresetButton_Click(PresetButton::UpdateGui); });
    left += 1260.0;
    const struct {
        const char* caption;
        const char* name;
        PresetButton action;
    } pictures[] = {{"DEF", "ImageSetDefault", PresetButton::SetDefault}, {"RCL", "ImageRecall", PresetButton::Recall},
                    {"STO", "ImageStore", PresetButton::Store},           {"SAVE", "ImageSave", PresetButton::Save},
                    {"LOAD", "ImageLoad", PresetButton::Load}};
    for (const auto& p : pictures) {
        auto* key = new ui::PictureSwitch(ui::PictureSwitch::Picture::Key, QString::fromLatin1(p.caption), this);
        key->setObjectName(QString::fromLatin1(p.name));
        key->setCaptionPointSize(5.5);
        // The picture keys start 15 twips higher and are 30 taller than the text buttons, which
        // keeps both centred on the same line: 60 + 285 / 2 and 75 + 255 / 2 are both 202.5.
        ui::SetTwipsGeometry(key, {left, kButtonTop - 15, 480, kButtonHeight + 30});
        const PresetButton action = p.action;
        connect(key, &ui::PictureSwitch::clicked, this, [&host, action] { host.PresetButton_Click(action); });
        left += 540.0;
    }
    // The width follows from the number of page buttons n and comes to 6540 + 870 * n twips.
    ui::ResizeTwips(this, left + 60.0, kHeight);
    Sync();
}

void FrmEditButton::Sync()
{
    const EditPanelLook& look = console_.Look();
    // At most one page button is lit, as the map's keys are unique. A litPage that matches no key
    // leaves the whole row dark.
    for (const auto& [index, button] : pages_)
        button->setActive(index == look.litPage);
    usb_->setActive(look.usbLit);
    rta_->setActive(look.rtaLit);
}

// Returns null for an index that has no button in this family, so callers must test the result.
ui::ShapeSwitch* FrmEditButton::PageButton(int index) const
{
    const auto found = pages_.find(index);
    return found == pages_.end() ? nullptr : found->second;
}

void FrmEditButton::Form_Load()
{
    setVisible(false);
    BusPanelStatus& status = console_.Host().BusStatus();
    status.LabelRemoteIp.clear();
    status.LabelRemoteInfo.clear();
}

void FrmEditButton::LoadButtonBus(int index) { console_.LoadButtonBus(index); Sync(); }
void FrmEditButton::LabelUSB_Click() { console_.LabelUSB_Click(); Sync(); }
void FrmEditButton::LabelRTA_Click() { console_.LabelRTA_Click(); Sync(); }
void FrmEditButton::PaintUsbButton(bool lit) { console_.PaintUsbButton(lit); Sync(); }
void FrmEditButton::PaintRtaButton(bool lit) { console_.PaintRtaButton(lit); Sync(); }

} // namespace qz::buses
