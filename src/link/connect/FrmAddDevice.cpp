/*
 * Lets the user type an address and pick a family, and on OK writes both into the clicked grid row
 * and its slot. Accept checks the four octets, then looks for the address in the grid, and only
 * after that stores anything, so a refusal leaves the context unchanged and the dialog open.
 * AddDeviceToSlot does the storing without needing the dialog. It leaves mode and unique id blank,
 * by which a later announcement from that address can claim the row.
 */
#include "link/connect/FrmAddDevice.h"

#include "link/connect/ConnectContext.h"
#include "link/connect/ConnectScreens.h"
#include "link/connect/TypedNumber.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UpDownArrows.h"
#include "state/DeviceImage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace qz {

namespace {
using ui::PromptService;
constexpr int kOk = 0;
constexpr int kCancel = 1;
}  // namespace

// The widgets are created with this dialog as parent, so Qt deletes them with it and the member
// pointers own nothing.
FrmAddDevice::FrmAddDevice(ConnectContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowTitle(QStringLiteral("Add Device"));
    setModal(true);
    auto* layout = new QGridLayout(this);
    auto* address = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        // Starts from the address accepted last, which Accept keeps in AddDeviceIp.
        auto* field = new QLineEdit(QString::number(ctx_.AddDeviceIp[static_cast<std::size_t>(i)]), this);
        field->setObjectName(QStringLiteral("TextSeveralIP%1").arg(i));
        // Five characters allow more than an octet can hold; the range is checked by
        // ReadAddressOctet on OK.
        field->setMaxLength(5);
        fields_[static_cast<std::size_t>(i)] = field;
        address->addWidget(field);
        if (i < 3)
            address->addWidget(new QLabel(QStringLiteral("."), this));
    }
    layout->addLayout(address, 0, 0, 1, 2);

    mixerType_ = new ui::UpDownArrows(this);
    mixerType_->setObjectName(QStringLiteral("UpDownMixerType"));
    // The value is the family number itself, 0 or 1, and goes unchanged into the slot's entry.
    mixerType_->setRange(0, 1);
    mixerType_->setValue(0);
    // As small as the preset dialog's up-down: two arrows the height of one line, in their focus frame.
    mixerType_->setFixedSize(ui::UpDownArrows::AroundArrows({0, 0, 300, 340}).toPixels().size());
    mixerTypeLabel_ = new QLabel(QStringLiteral("QZ16"), this);
    mixerTypeLabel_->setObjectName(QStringLiteral("LabelMixerType"));
    // Connected after setValue, so the label's first text is the one given at its creation.
    connect(mixerType_, &ui::UpDownArrows::valueChanged, this, [this] { UpDownMixerTypeChange(); });
    // The family's name with its up-down (arrows only) beside it; the room over goes right of them.
    auto* family = new QHBoxLayout;
    family->addWidget(mixerTypeLabel_);
    family->addWidget(mixerType_);
    family->addStretch(1);
    layout->addLayout(family, 1, 0, 1, 2);

    // The position in this array is the index LabelScanClick receives, so the order must match kOk
    // and kCancel.
    const char* captions[] = {"OK", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new ui::ShapeSwitch(QString::fromLatin1(captions[i]), this);
        button->setObjectName(QStringLiteral("LabelScan%1").arg(i));
        button->setMinimumSize(80, 28);
        // The index is captured by value, as the loop variable is gone by the time of a click.
        connect(button, &ui::ShapeSwitch::clicked, this, [this, i] { LabelScanClick(i); });
        layout->addWidget(button, 2, i);
    }
}

// More than display: Accept takes the label's text as the new entry's name.
void FrmAddDevice::UpDownMixerTypeChange()
{
    mixerTypeLabel_->setText(mixerType_->value() != 0 ? QStringLiteral("QZ28") : QStringLiteral("QZ16"));
}

void FrmAddDevice::LabelScanClick(int index)
{
    if (index == kCancel)
        reject();
    else if (index == kOk)
        Accept();
}

void FrmAddDevice::Accept()
{
    auto& prompts = PromptService::instance();
    // Collected locally, so that a bad octet leaves AddDeviceIp as it was.
    std::array<int16_t, 4> octets{};
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const auto octet = connect::ReadAddressOctet(fields_[i]->text().toStdString());
        // Stops at the first bad field and returns without closing, so the user can correct it.
        if (!octet) {
            prompts.tell(QStringLiteral("IP address not correct"), QStringLiteral("Add"), ui::PromptIcon::Warning);
            return;
        }
        octets[i] = static_cast<int16_t>(*octet);
        // Shows the number as it was understood, which is also what gets stored.
        fields_[i]->setText(QString::number(*octet));
    }
    // Built from the numbers rather than the typed text, so the same address always has the same
    // spelling when compared with the grid.
    const std::string address = std::to_string(octets[0]) + "." + std::to_string(octets[1]) + "." +
                                std::to_string(octets[2]) + "." + std::to_string(octets[3]);

    connect::DeviceGrid& grid = ctx_.Grid;
    // The target row is searched too, so entering a row's own address again also brings the
    // question.
    for (int row = 1; row <= connect::DeviceGrid::kLastRow; ++row) {
        if (grid.Cell(row, connect::ColIpAddress) != address)
            continue;
        if (prompts.ask(QStringLiteral("IP address already on the list!\r\nDo you want to continue?"),
                        QStringLiteral("Add"), ui::PromptIcon::Question,
                        ui::PromptButtons::YesNo) != ui::PromptAnswer::Yes)
            return;
        // One consent covers the address, however many rows show it.
        break;
    }

    ctx_.AddDeviceIp = octets;
    const int slot = ctx_.GridSlot;
    // GridSlot counts from 0, so 0..10 are the slots of rows 1..11. Outside that range no entry is
    // made, though the address is remembered and the dialog closes as accepted.
    if (slot >= 0 && slot < connect::DeviceGrid::kLastRow)
        AddDeviceToSlot(ctx_, slot, address, mixerTypeLabel_->text().toStdString(), mixerType_->value());
    accept();
}

void AddDeviceToSlot(ConnectContext& ctx, int slot, const std::string& address, const std::string& familyName,
                     int family)
{
    connect::DeviceGrid& grid = ctx.Grid;
    const int row = slot + 1;
    grid.SetCell(row, connect::ColIpAddress, address);
    // Mode and unique id are unknown until the mixer answers. The cells must be blanked, or the
    // key of the row's former mixer would still match in FindRow.
    grid.SetCell(row, connect::ColMode, {});
    grid.SetCell(row, connect::ColModel, {});
    // The family name stands in until an announcement or a connect brings the mixer's own.
    grid.SetCell(row, connect::ColName, familyName);
    grid.SetCell(row, connect::ColUniqueId, {});
    grid.SetCell(row, connect::ColStatus, connect::kOffLine);

    DeviceEntry& entry = ctx.Image.DeviceTable[static_cast<std::size_t>(slot)];
    // Replaces the whole entry first, so that no field of the slot's former mixer survives in one
    // not set below.
    entry = DeviceEntry{};
    entry.InUse = -1;
    entry.Host = address;
    entry.Name = familyName;
    entry.Mask = kDefaultMask;
    entry.Gateway = kDefaultGateway;
    entry.Family = static_cast<int16_t>(family);
    // Comes last, so the setup window redraws with the row and the entry both complete.
    ctx.Screens.GridChanged();
}

}  // namespace qz
