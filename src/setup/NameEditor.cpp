/*
 * Shows the device's names as groups of edit boxes, where the image's name tables are the
 * reference and the boxes hold the user's unsent text. Update carries a group from its boxes into
 * the tables and on to the mixer; Cancel carries it from the tables back into the boxes. A timer
 * compares the two sides and colours the frame of each group that differs. The group number is the
 * index into every per-group array, and the family picks between the 16 and 28 variants of each
 * table and call.
 */
#include "setup/NameEditor.h"

#include "link/LinkContext.h"
#include "link/connect/ConnectContext.h"
#include "link/connect/NameEdits.h"
#include "platform/ui/QtText.h"
#include "platform/ui/ShapeSwitch.h"
#include "setup/NameBoxGuard.h"
#include "setup/SetupContext.h"
#include "state/DeviceImage.h"
#include "state/NameTables.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qz {

namespace {

// What sets one group apart from another; the two counts are its number of boxes in each family.
struct GroupLook {
    const char* heading;
    const char* defaultPrefix;  // of the fixed label beside each box; none for the device name
    int count16;
    int count28;
    int maxLength;
};

// The entries stand in the order of NameGroup, because the group number indexes them. A new group
// needs an entry here, a place in BuildGroups and a case in each switch.
constexpr std::array<GroupLook, NameEditor::kGroupCount> kGroups{{
    {"INPUT LABEL", "CH.", 16, 30, kNameWidth},
    {"AUX LABEL", "AUX", 4, 6, kNameWidth},
    {"FX LABEL", "FX", 4, 8, kNameWidth},
    {"DEVICE NAME", nullptr, 1, 1, kLongNameWidth},
    {"DCA LABEL", "DCA", 4, 4, kNameWidth},
}};

constexpr int kBoxesPerColumn = 8;
// Rows 0 and 1 of a group's grid hold the heading and the column captions.
constexpr int kFirstBoxRow = 2;

// The order the boxes are filled in when the dialog opens.
constexpr std::array<int, NameEditor::kGroupCount> kFillOrder{GroupAux, GroupFx, GroupInput, GroupDevice, GroupDca};

}  // namespace

// The steps depend on each other: BuildGroups creates the layout and the boxes that the next lines
// use, and the timer starts last because its step reads boxes and frames.
NameEditor::NameEditor(SetupContext& ctx, MixerFamily family, QWidget* parent)
    : QDialog(parent), ctx_(ctx), family_(family)
{
    // A fixed-size dialog with a close box only, on every platform.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    BuildGroups();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    for (int group : kFillOrder)
        FillGroup(group);
    setWindowTitle(QStringLiteral("Edit Name"));
    connect(&timer1_, &QTimer::timeout, this, &NameEditor::Timer1_Timer);
    timer1_.start(kBlinkIntervalMs);
}

void NameEditor::BuildGroups()
{
    // Inputs on the left, aux and effects in the middle, device and DCA names on the right.
    auto* layout = new QGridLayout(this);
    // Row and column of each group in the dialog, again in NameGroup order.
    constexpr std::array<std::array<int, 2>, kGroupCount> kPlace{{{0, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}};
    for (int g = 0; g < kGroupCount; ++g) {
        const GroupLook& look = kGroups[static_cast<std::size_t>(g)];
        auto* box = new QFrame(this);
        auto* grid = new QGridLayout(box);
        // The group's heading on a row of its own, then "Edit name " over each column of boxes;
        // the fixed labels stand left of their boxes, in columns of eight.
        grid->addWidget(new QLabel(QString::fromLatin1(look.heading), box), 0, 0, 1, -1);
        const int count = family_ == MixerFamily::Family28 ? look.count28 : look.count16;
        // Rounds up: 30 boxes give (30 + 7) / 8 = 4 columns, 16 give 2 and 4 give 1.
        const int columns = (count + kBoxesPerColumn - 1) / kBoxesPerColumn;
        for (int column = 0; column < columns; ++column)
            grid->addWidget(new QLabel(QStringLiteral("Edit name "), box), 1, 2 * column + 1);
        // Room the buttons leave over goes right of the boxes, not between a label and its box.
        grid->setColumnStretch(2 * columns, 1);
        for (int i = 0; i < count; ++i) {
            // Each column of boxes takes two grid columns, label and box. Box 10 lands in row 2 +
            // 2 = 4, with its label in grid column 2 and its edit box in 3.
            const int row = kFirstBoxRow + i % kBoxesPerColumn;
            const int column = 2 * (i / kBoxesPerColumn);
            if (look.defaultPrefix)
                grid->addWidget(new QLabel(QString::fromLatin1(look.defaultPrefix) + QString::number(i + 1), box),
                                row, column);
            auto* edit = new QLineEdit(box);
            edit->setMaxLength(look.maxLength);
            GuardNameBox(*edit, ctx_.Connect.ProgramTitle, AfterRefusal::KeepText);
            // Room for half the allowed characters at the width of a W, plus 24 pixels.
            // Multiplying before halving keeps odd lengths exact to the pixel: 11 pixels and 7
            // characters give 77 / 2 = 38, so 62 in all.
            edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('W')) * look.maxLength / 2 + 24);
            grid->addWidget(edit, row, column + 1);
            // Boxes are appended in name order, so a box's position is also its index in the name
            // table.
            boxes_[static_cast<std::size_t>(g)].push_back(edit);
        }
        auto* buttons = new QFrame(box);
        auto* buttonRow = new QHBoxLayout(buttons);
        for (int b = 0; b < 2; ++b) {
            // Two numbers per group, Update even and Cancel odd: group 3 has 6 and 7.
            // LabelUpdateGUIClick undoes this.
            const int index = 2 * g + b;
            auto* frame = new QFrame(buttons);
            auto* inner = new QVBoxLayout(frame);
            inner->setContentsMargins(2, 2, 2, 2);
            auto* button = new ui::ShapeSwitch(b == 0 ? QStringLiteral("Update") : QStringLiteral("Cancel"), frame);
            button->setMinimumSize(80, 22);
            inner->addWidget(button);
            connect(button, &ui::ShapeSwitch::clicked, this, [this, index] { LabelUpdateGUIClick(index); });
            buttons_[static_cast<std::size_t>(index)] = button;
            // Only the Update frame is remembered, since only that one changes colour.
            if (b == 0)
                updateFrames_[static_cast<std::size_t>(g)] = frame;
            buttonRow->addWidget(frame);
        }
        // Every group's buttons keep one size, however wide the group.
        buttonRow->addStretch(1);
        // Below the eight box rows even when a group fills fewer, so the row number is the same
        // for all groups.
        grid->addWidget(buttons, kFirstBoxRow + kBoxesPerColumn, 0, 1, -1);
        const auto& place = kPlace[static_cast<std::size_t>(g)];
        // The inputs span both rows, beside the two groups stacked in each of the other columns.
        layout->addWidget(box, place[0], place[1], g == GroupInput ? 2 : 1, 1, Qt::AlignTop);
    }
    // Gives each frame its style and a known colour from the start; the timer repaints only on a
    // change.
    for (int g = 0; g < kGroupCount; ++g)
        SetFrameColor(g, BlinkOffColor());
}

int NameEditor::BoxCount(int group) const
{
    return static_cast<int>(boxes_.at(static_cast<std::size_t>(group)).size());
}

QLineEdit* NameEditor::Box(int group, int index) const
{
    // An index out of range throws instead of reading past the boxes.
    return boxes_.at(static_cast<std::size_t>(group)).at(static_cast<std::size_t>(index));
}

std::string NameEditor::TableEntry(int group, int index) const
{
    const DeviceImage& image = ctx_.Connect.Image;
    const auto i = static_cast<std::size_t>(index);
    const bool is28 = family_ == MixerFamily::Family28;
    // The device name is a single text, so its case ignores the index. The default case serves the
    // DCA names.
    switch (group) {
    case GroupInput: return is28 ? image.InputNames28.at(i) : image.InputNames16.at(i);
    case GroupAux: return is28 ? image.AuxNames28.at(i) : image.AuxNames16.at(i);
    case GroupFx: return is28 ? image.FxNames28.at(i) : image.FxNames16.at(i);
    case GroupDevice: return is28 ? image.DeviceName28 : image.DeviceName16;
    default: return is28 ? image.DcaNames28.at(i) : image.DcaNames16.at(i);
    }
}

void NameEditor::FillGroup(int group)
{
    // Uses the same NameForDisplay conversion as the timer's comparison, so spelling differences
    // between table and display do not count as edits.
    for (int i = 0; i < BoxCount(group); ++i)
        Box(group, i)->setText(Q(NameForDisplay(TableEntry(group, i))));
}

void NameEditor::ReloadInputBoxes()
{
    FillGroup(GroupInput);
}

void NameEditor::StoreAndSend(int group)
{
    DeviceImage& image = ctx_.Connect.Image;
    LinkContext& link = ctx_.Connect.Link;
    const int slot = image.SelectedDevice;
    const bool is28 = family_ == MixerFamily::Family28;
    // The whole group is stored before anything is sent, unchanged boxes included, because the
    // send routines work on a complete group.
    for (int i = 0; i < BoxCount(group); ++i) {
        const std::string text = Box(group, i)->text().toStdString();
        switch (group) {
        case GroupInput: is28 ? SetInputName28(image, slot, i, text) : SetInputName16(image, slot, i, text); break;
        case GroupAux: is28 ? SetAuxName28(image, slot, i, text) : SetAuxName16(image, slot, i, text); break;
        case GroupFx: is28 ? SetFxName28(image, slot, i, text) : SetFxName16(image, slot, i, text); break;
        case GroupDevice: is28 ? SetDeviceName28(image, slot, text) : SetDeviceName16(image, slot, text); break;
        default: is28 ? SetDcaName28(image, slot, i, text) : SetDcaName16(image, slot, i, text); break;
        }
    }
    switch (group) {
    case GroupInput: is28 ? SendInputNames28(link, slot) : SendInputNames16(link, slot); break;
    case GroupAux: is28 ? SendAuxNames28(link, slot) : SendAuxNames16(link, slot); break;
    case GroupFx: is28 ? SendFxNames28(link, slot) : SendFxNames16(link, slot); break;
    case GroupDevice: is28 ? SendDeviceName28(link, slot) : SendDeviceName16(link, slot); break;
    default: is28 ? SendDcaNames28(link, slot) : SendDcaNames16(link, slot); break;
    }
    // Comes after storing, so the names shown elsewhere are taken from the updated tables.
    if (is28)
        ApplyNames28(ctx_.Connect, slot);
    else
        ApplyNames16(ctx_.Connect, slot);
}

void NameEditor::LabelUpdateGUIClick(int index)
{
    // Valid numbers run from 0 to 9.
    if (index < 0 || index >= 2 * kGroupCount)
        return;
    ui::ShapeSwitch* button = buttons_[static_cast<std::size_t>(index)];
    button->setCursor(Qt::BusyCursor);
    // Halving recovers the group: 6 and 7 both give 3, and the remainder tells Update from Cancel.
    if (index % 2 == 0)
        StoreAndSend(index / 2);
    else
        FillGroup(index / 2);
    button->unsetCursor();
}

void NameEditor::SetFrameColor(int group, const QColor& color)
{
    // Remembered so that the timer can compare colours without reading the style sheet back.
    frameColors_[static_cast<std::size_t>(group)] = color;
    updateFrames_[static_cast<std::size_t>(group)]->setStyleSheet(
        QStringLiteral("QFrame { border: 2px solid %1; }").arg(color.name()));
}

void NameEditor::Timer1_Timer()
{
    // The tables are compared afresh at each step, so typing the old name back, or a table changed
    // from outside, settles the state without any edit flag. The first differing box ends the
    // search in its group.
    for (int g = 0; g < kGroupCount; ++g) {
        bool differs = false;
        for (int i = 0; i < BoxCount(g) && !differs; ++i)
            differs = Box(g, i)->text() != Q(NameForDisplay(TableEntry(g, i)));
        changed_[static_cast<std::size_t>(g)] = differs;
    }
    // One phase serves all groups, so edited groups light up together.
    blinkPhase_ = 1 - blinkPhase_;
    for (int g = 0; g < kGroupCount; ++g) {
        const QColor wanted = changed_[static_cast<std::size_t>(g)] && blinkPhase_ == 1 ? BlinkOnColor() : BlinkOffColor();
        // Setting a style sheet makes Qt restyle the widget, so a frame that already has the
        // colour is left alone.
        if (frameColors_[static_cast<std::size_t>(g)] != wanted)
            SetFrameColor(g, wanted);
    }
    // Restarts the running timer, so a step called directly moves the next one a full interval
    // away.
    timer1_.start(kBlinkIntervalMs);
}

}  // namespace qz
