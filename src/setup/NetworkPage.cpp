/*
 * Presents the network settings of the selected device, with one widget class serving several
 * pages: layout_ tells which fields a page has and where their bytes lie in the setup record. Init
 * copies the page's range from the record into an edit copy and shows it. Clicks change the edit
 * copy at once, while addresses, SSID and key stay in their boxes until Apply. Apply checks the
 * typed texts, stores them in the edit copy, writes the range to the mixer and only then updates
 * the record. Cancel runs Init again, so the record is what it returns to.
 */
#include "setup/NetworkPage.h"

#include "link/CommandFrame.h"
#include "link/DeviceSlots.h"
#include "link/LinkContext.h"
#include "link/MemoryTransfer.h"
#include "link/connect/ConnectContext.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/QtText.h"
#include "platform/ui/SecretField.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Windows1252Validator.h"
#include "setup/OctetCorrection.h"
#include "setup/SetupContext.h"
#include "setup/SetupEditCopy.h"
#include "state/DeviceImage.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

namespace qz {

namespace {

using ui::PromptAnswer;
using ui::PromptButtons;
using ui::PromptIcon;
using ui::PromptService;
using ui::SetTwipsGeometry;

// The trace window lists the first bytes of every frame handed to the send routine. A memory
// write carries eight bytes before its payload, so a key that starts past the trace's cut never
// shows there.
constexpr int kMemoryWriteHead = 8;
// The key's position in the frame is the head plus its distance from the start of its block. A
// reordered record that moved either key below kOrdinaryFrameLength would stop the build here.
static_assert(kMemoryWriteHead + (offsetof(SetupRecord16, WlanKey) - offsetof(SetupRecord16, WlanOn)) >=
              kOrdinaryFrameLength);
static_assert(kMemoryWriteHead + (offsetof(SetupRecord16, ApKey) - offsetof(SetupRecord16, ApOn)) >=
              kOrdinaryFrameLength);

// Indexed by AddressRow, like the name parts on the next line.
constexpr const char* kAddressCaptions[] = {"IP Address:", "Subnet Mask:", "Gateway:"};
constexpr const char* kAddressNames[] = {"IP", "Net", "Gateway"};
// The position is also the byte ModeClick stores, 0 for STATIC IP and 1 for DHCP, so reordering
// the captions would change what the mixer receives.
constexpr const char* kModeCaptions[] = {"STATIC IP", "DHCP"};
// Here too the position is the stored byte: WPA2 stores 3.
constexpr const char* kSecurityCaptions[] = {"OPEN", "WEP", "WPA", "WPA2"};
// The position reaches BtnClick, which compares it with kApply and kCancel.
constexpr const char* kButtonCaptions[] = {"Apply", "Cancel"};
constexpr const char* kMaxCharactersTip = "Max 32 characters";

// Positions and sizes are in twips, 20 to a point. A row is 15 points high, and the step of 420
// leaves 120 twips between rows.
constexpr double kRowHeight = 300;
constexpr double kRowStep = 420;
constexpr double kLeft = 120;
constexpr double kBoxesLeft = 1700;
constexpr double kBoxWidth = 600;
constexpr double kDotWidth = 150;
constexpr double kRightCaption = 4800;
constexpr double kRightField = 6300;
constexpr double kTextWidth = 2900;

QString ControlName(const char* prefix, const NetworkPageLayout& page, const char* suffix, int index = -1)
{
    // The parts are joined without separators: for a page named X, prefix Text, suffix IP and
    // index 2 give TextXIP2. The default index of -1 leaves the number off.
    QString name = QString::fromLatin1(prefix) + QString::fromLatin1(page.name) + QString::fromLatin1(suffix);
    return index < 0 ? name : name + QString::number(index);
}

QLabel* Caption(const QString& text, QWidget* parent, const ui::TwipsRect& where)
{
    auto* label = new QLabel(text, parent);
    SetTwipsGeometry(label, where);
    return label;
}

}  // namespace

NetworkPage::NetworkPage(SetupContext& ctx, NetworkPageKind kind, QWidget* parent)
    : QWidget(parent), ctx_(ctx), layout_(LayoutOf(kind))
{
    // Only creates the controls. They show the device's values after Init has run.
    BuildControls();
}

void NetworkPage::BuildControls()
{
    SetTwipsGeometry(this, {0, 0, kSetupPageWidthTwips, kSetupPageHeightTwips});
    QLabel* title = Caption(QString::fromLatin1(layout_.title), this, {kLeft, 60, 3000, kRowHeight});
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    // Each block that exists pushes the next one down. With both switch and modes the address
    // caption sits at 480 + 420 + 420 = 1320 and the first address row at 1740; with neither they
    // sit at 480 and 900.
    double top = 480;
    // kNoField marks a setting this page does not have. Its control is then not created and
    // enable_ stays null, which PaintEnable tests.
    if (layout_.enable != kNoField) {
        enable_ = new ui::ShapeSwitch(QStringLiteral("ENABLE"), this);
        enable_->setObjectName(ControlName("Label", layout_, "Enable"));
        SetTwipsGeometry(enable_, {kLeft, top, 1300, kRowHeight});
        connect(enable_, &ui::ShapeSwitch::clicked, this, &NetworkPage::EnableClick);
        top += kRowStep;
    }
    if (layout_.mode != kNoField) {
        Caption(QStringLiteral("Mode"), this, {kLeft, top, 1400, kRowHeight});
        for (int i = 0; i < 2; ++i) {
            auto* button = new ui::ShapeSwitch(QString::fromLatin1(kModeCaptions[i]), this);
            button->setObjectName(ControlName("Label", layout_, "Mode", i));
            // The two buttons start at 1700 and 3100.
            SetTwipsGeometry(button, {kBoxesLeft + 1400.0 * i, top, 1300, kRowHeight});
            connect(button, &ui::ShapeSwitch::clicked, this, [this, i] { ModeClick(i); });
            modes_[static_cast<std::size_t>(i)] = button;
        }
        top += kRowStep;
    }
    Caption(QString::fromLatin1(layout_.addressCaption), this, {kLeft, top, 3000, kRowHeight});
    BuildAddressRows(top + kRowStep);
    if (layout_.HasWireless())
        BuildWirelessControls();

    for (int i = 0; i < 2; ++i) {
        auto* button = new ui::ShapeSwitch(QString::fromLatin1(kButtonCaptions[i]), this);
        button->setObjectName(ControlName("Label", layout_, "Btn", i));
        // Placed from the page's bottom edge, so the number of rows above does not move them.
        SetTwipsGeometry(button, {kRightField + 1500.0 * i, kSetupPageHeightTwips - 420, 1300, 360});
        connect(button, &ui::ShapeSwitch::clicked, this, [this, i] { BtnClick(i); });
        buttons_[static_cast<std::size_t>(i)] = button;
    }
}

void NetworkPage::BuildAddressRows(double top)
{
    for (int row = RowIp; row <= RowGateway; ++row) {
        const double y = top + kRowStep * row;
        Caption(QString::fromLatin1(kAddressCaptions[row]), this, {kLeft, y, 1500, kRowHeight});
        for (int i = 0; i < 4; ++i) {
            // A box and its dot take 750 twips together, so the third box starts at 1700 + 1500 =
            // 3200.
            const double x = kBoxesLeft + (kBoxWidth + kDotWidth) * i;
            auto* box = new QLineEdit(this);
            box->setObjectName(ControlName("Text", layout_, kAddressNames[row], i));
            box->setMaxLength(3);
            box->setAlignment(Qt::AlignCenter);
            SetTwipsGeometry(box, {x, y, kBoxWidth, kRowHeight});
            const auto r = static_cast<AddressRow>(row);
            // textEdited reports only the user's edits. The setText calls in AddressEdited and
            // ShowAddresses therefore do not start another correction.
            connect(box, &QLineEdit::textEdited, this, [this, r, i] { AddressEdited(r, i); });
            addresses_[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)] = box;
            if (i < 3) {
                QLabel* dot = Caption(QStringLiteral("."), this, {x + kBoxWidth, y, kDotWidth, kRowHeight});
                dot->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            }
        }
    }
}

void NetworkPage::BuildWirelessControls()
{
    double top = 480;
    Caption(QStringLiteral("SSID"), this, {kRightCaption, top, 1200, kRowHeight});
    ssid_ = new QLineEdit(this);
    ssid_->setObjectName(ControlName("Text", layout_, "SSID"));
    ssid_->setMaxLength(kTextFieldWidth);
    ssid_->setToolTip(QString::fromLatin1(kMaxCharactersTip));
    // The field is the validator's parent and deletes it along with itself.
    ssid_->setValidator(new ui::Windows1252Validator(ssid_));
    SetTwipsGeometry(ssid_, {kRightField, top, kTextWidth, kRowHeight});

    top += kRowStep;
    Caption(QStringLiteral("Security "), this, {kRightCaption, top, 1200, kRowHeight});
    int column = 0;
    for (int i = 0; i < kSecurityButtons; ++i) {
        // A security type that is not offered keeps its number but gets no button, and column
        // closes the gap. Without WEP, WPA is still number 2 but stands second, at 6300 + 740 =
        // 7040.
        if (!layout_.securityOffered[static_cast<std::size_t>(i)])
            continue;
        auto* button = new ui::ShapeSwitch(QString::fromLatin1(kSecurityCaptions[i]), this);
        button->setObjectName(ControlName("Label", layout_, "Security", i));
        SetTwipsGeometry(button, {kRightField + 740.0 * column++, top, 680, kRowHeight});
        connect(button, &ui::ShapeSwitch::clicked, this, [this, i] { SecurityClick(i); });
        securities_[static_cast<std::size_t>(i)] = button;
    }

    top += kRowStep;
    keyLabel_ = Caption(QStringLiteral("Key"), this, {kRightCaption, top, 1200, kRowHeight});
    keyLabel_->setObjectName(ControlName("Label", layout_, "Key"));
    keyShape_ = new QFrame(this);
    keyShape_->setObjectName(ControlName("Shape", layout_, "Key"));
    keyShape_->setFrameShape(QFrame::Box);
    // Extends 45 twips past the field on each side, hence 90 more in width and height. It is
    // created before the field, so Qt stacks it underneath.
    SetTwipsGeometry(keyShape_, {kRightField - 45, top - 45, kTextWidth + 90, kRowHeight + 90});
    key_ = new ui::SecretField(this);
    key_->setObjectName(ControlName("Text", layout_, "Key"));
    key_->setMaxLength(kTextFieldWidth);
    key_->setToolTip(QString::fromLatin1(kMaxCharactersTip));
    SetTwipsGeometry(key_, {kRightField, top, kTextWidth, kRowHeight});

    // On a page without a channel both channel controls stay null, and Init and PaintChannel check
    // for that.
    if (layout_.channel == kNoField)
        return;
    top += kRowStep;
    Caption(QStringLiteral("WLAN Channel"), this, {kRightCaption, top, 1500, kRowHeight});
    channelLabel_ = Caption(QStringLiteral("Channel 1"), this, {kRightField, top, 1200, kRowHeight});
    channelLabel_->setObjectName(ControlName("Label", layout_, "Channel"));
    channel_ = new QSpinBox(this);
    channel_->setObjectName(ControlName("UpDown", layout_, "Channel"));
    // Set before the signal is connected, so a value moved by the new range does not write into
    // the edit copy during construction.
    channel_->setRange(kFirstApChannel, kLastApChannel);
    channel_->setWrapping(false);
    SetTwipsGeometry(channel_, {kRightField + 1300, top - 20, 700, 340});
    connect(channel_, &QSpinBox::valueChanged, this, &NetworkPage::ChannelChange);
}

QLineEdit* NetworkPage::Address(AddressRow row, int index) const
{
    return addresses_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(index));
}

SetupBytes NetworkPage::Edit()
{
    // The result is a view, so assigning to one of its elements changes the edit copy itself. It
    // is asked for anew at each use and not kept, because it belongs to the selected device.
    return SelectedSetupEdit(ctx_);
}

void NetworkPage::Init()
{
    // Must come first, since everything below shows the edit copy. Changes that were not applied
    // are overwritten.
    LoadPageRange(layout_, SelectedSetupRecord(ctx_), Edit());
    if (channel_ != nullptr) {
        // Without the blocker, setValue would run ChannelChange. A stored byte outside the box's
        // range would then be written back clamped, though the user had changed nothing.
        const QSignalBlocker quiet(channel_);
        channel_->setValue(Edit()[static_cast<std::size_t>(layout_.channel)]);
    }
    PaintEnable();
    PaintSecurity();
    PaintMode();
    PaintChannel();
    ShowAddresses();
    if (ssid_ != nullptr) {
        ssid_->setText(Q(ViewOf(layout_, Edit()).ssid));
        // The key box starts empty: the stored key is not shown, and the box holds only what is
        // typed afterwards.
        key_->clear();
    }
}

void NetworkPage::PaintEnable()
{
    if (enable_ != nullptr)
        enable_->setActive(Edit()[static_cast<std::size_t>(layout_.enable)] != 0);
}

void NetworkPage::PaintMode()
{
    if (layout_.mode == kNoField)
        return;
    // Both buttons are compared with one value, so at most one of them lights.
    const auto lit = LitMode(layout_, Edit());
    for (int i = 0; i < 2; ++i)
        modes_[static_cast<std::size_t>(i)]->setActive(lit == i);
}

void NetworkPage::PaintSecurity()
{
    if (!layout_.HasWireless())
        return;
    const auto lit = LitSecurity(layout_, Edit());
    // Slots of types this page does not offer are null and are passed over.
    for (int i = 0; i < kSecurityButtons; ++i)
        if (ui::ShapeSwitch* button = securities_[static_cast<std::size_t>(i)])
            button->setActive(lit == i);
    // Label, frame and field appear and disappear together. The field is emptied on every repaint,
    // so choosing a security type discards a key typed before it.
    const bool keyShown = KeyWanted(layout_, Edit());
    key_->clear();
    keyLabel_->setVisible(keyShown);
    keyShape_->setVisible(keyShown);
    key_->setVisible(keyShown);
}

void NetworkPage::PaintChannel()
{
    if (channelLabel_ != nullptr)
        channelLabel_->setText(QStringLiteral("Channel %1").arg(Edit()[static_cast<std::size_t>(layout_.channel)]));
}

void NetworkPage::ShowAddresses()
{
    // Overwrites the twelve boxes, so it belongs to loading; running it after a click would lose
    // typed addresses.
    const PageView view = ViewOf(layout_, Edit());
    for (std::size_t j = 0; j < 4; ++j) {
        addresses_[RowIp][j]->setText(Q(view.ip[j]));
        addresses_[RowNet][j]->setText(Q(view.mask[j]));
        addresses_[RowGateway][j]->setText(Q(view.gateway[j]));
    }
}

void NetworkPage::EnableClick()
{
    uint8_t& on = Edit()[static_cast<std::size_t>(layout_.enable)];
    // Any nonzero byte counts as on and becomes 0; 0 becomes 1. The mixer learns of it only
    // through Apply.
    on = on == 0 ? 1 : 0;
    PaintEnable();
}

void NetworkPage::ModeClick(int index)
{
    // The number of the button is the value stored.
    Edit()[static_cast<std::size_t>(layout_.mode)] = static_cast<uint8_t>(index);
    PaintMode();
}

void NetworkPage::SecurityClick(int index)
{
    // The byte has to be stored before the repaint, which decides from it whether a key is wanted.
    Edit()[static_cast<std::size_t>(layout_.security)] = static_cast<uint8_t>(index);
    PaintSecurity();
}

void NetworkPage::ChannelChange()
{
    Edit()[static_cast<std::size_t>(layout_.channel)] = static_cast<uint8_t>(channel_->value());
    PaintChannel();
}

void NetworkPage::AddressEdited(AddressRow row, int index)
{
    QLineEdit* box = Address(row, index);
    const std::string typed = box->text().toStdString();
    // The mask row is corrected by its own rule, and the position in the address counts as well.
    const std::string corrected = CorrectOctet(row == RowNet ? OctetBox::Mask : OctetBox::Address, index, typed);
    // setText moves the caret to the end, so text that needs no correction is left alone to keep
    // editing in the middle possible.
    if (corrected != typed)
        box->setText(Q(corrected));
}

void NetworkPage::BtnClick(int index)
{
    if (index == kApply)
        Apply();
    else if (index == kCancel)
        Cancel();
}

PageInput NetworkPage::TypedInput() const
{
    // Collects only what lives in the boxes; switch, mode, security and channel are in the edit
    // copy already. Without wireless controls, SSID and key stay empty.
    PageInput input;
    for (std::size_t j = 0; j < 4; ++j) {
        input.ip[j] = addresses_[RowIp][j]->text().toStdString();
        input.mask[j] = addresses_[RowNet][j]->text().toStdString();
        input.gateway[j] = addresses_[RowGateway][j]->text().toStdString();
    }
    if (ssid_ != nullptr) {
        input.ssid = ssid_->text().toStdString();
        input.key = key_->text().toStdString();
    }
    return input;
}

void NetworkPage::Apply()
{
    PromptService& prompts = PromptService::instance();
    const QString title = QStringLiteral("Apply");
    DeviceImage& image = ctx_.Connect.Image;
    // Tested before the question, so an off-line user is not asked to confirm something that
    // cannot be done.
    if (!SlotConnected(image, image.SelectedDevice)) {
        prompts.tell(QStringLiteral("Function not available in Off-line mode"), title, PromptIcon::Information);
        return;
    }
    if (prompts.ask(QStringLiteral("The settings will be applied after reboot the device,\r\ndo you want to continue?"),
                    title, PromptIcon::Question, PromptButtons::YesNo) != PromptAnswer::Yes)
        return;
    const PageInput input = TypedInput();
    // The texts are checked before they are stored, so a refusal leaves edit copy, record and
    // mixer unchanged and the typed text in its boxes.
    if (const auto refusal = ApplyRefusal(layout_, Edit(), input)) {
        prompts.tell(Q(*refusal), title, PromptIcon::Warning);
        return;
    }
    // The payload is built from the edit copy, so the typed texts must be in it first.
    StorePageInput(layout_, input, Edit());
    const std::vector<uint8_t> payload = PagePayload(layout_, Edit());
    // The setup record describes the mixer: it takes the range once the mixer has it, also when
    // the mixer's answer came without its end byte.
    if (!Confirmed(WriteMemory(ctx_.Connect.Link, image.SelectedDevice, layout_.first, payload)))
        return;
    // Copies exactly the bytes sent, to the offset they were sent to. If the write is not
    // confirmed, the edit copy keeps the new values and the record the old ones, so Cancel can
    // still go back.
    std::copy(payload.begin(), payload.end(), SelectedSetupRecord(ctx_).begin() + layout_.first);
}

void NetworkPage::Cancel()
{
    // Only Yes reloads the page, which drops clicked and typed changes alike.
    if (PromptService::instance().ask(QStringLiteral("Are you sure?"), QStringLiteral("Cancel"),
                                      PromptIcon::Question, PromptButtons::YesNo) == PromptAnswer::Yes)
        Init();
}

}  // namespace qz
