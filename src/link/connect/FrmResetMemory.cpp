/*
 * Builds a dialog with a single button which, once the user has confirmed, passes one byte through
 * the link's shared SendBuffer to the mixer's memory.
 */
#include "link/connect/FrmResetMemory.h"

#include "link/LinkContext.h"
#include "link/SendCommand.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/ShapeSwitch.h"

#include <QVBoxLayout>

namespace qz {

namespace {
constexpr uint8_t kResetMark = 0xFF;
// Describes a write of one byte, so it has to agree with LabelButtonClick, which fills only
// SendBuffer[0].
constexpr CommandArgs kWriteAddressZeroOneByte{0, 0, 0, 1, 0, 0, 0, 0};
}  // namespace

FrmResetMemory::FrmResetMemory(LinkContext& link, int resetMemoryDevice, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), link_(link), device_(resetMemoryDevice)
{
    setWindowTitle(QStringLiteral("RESET MEMORY"));
    setModal(true);
    button_ = new ui::ShapeSwitch(QStringLiteral("RESET MEMORY"), this);
    button_->setObjectName(QStringLiteral("LabelButtonSrcType0"));
    button_->setMinimumSize(160, 32);
    connect(button_, &ui::ShapeSwitch::clicked, this, &FrmResetMemory::LabelButtonClick);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(button_);
}

void FrmResetMemory::LabelButtonClick()
{
    auto& prompts = ui::PromptService::instance();
    if (prompts.ask(QStringLiteral("Are you sure?"), QStringLiteral("Reset Memory"), ui::PromptIcon::Question,
                    ui::PromptButtons::YesNo) != ui::PromptAnswer::Yes)
        return;
    // The arguments carry no data, so the byte must be in the buffer before the exchange starts.
    link_.SendBuffer[0] = kResetMark;
    // The reboot notice only when the mixer took the write; a lost link is reported already.
    if (Confirmed(ExchangeCommand(link_, device_, CmdMemWrite, kWriteAddressZeroOneByte)))
        prompts.tell(QStringLiteral("Please reboot the device to complete the reset procedure"),
                     QStringLiteral("Reset Memory"), ui::PromptIcon::Warning);
    // Reached after a failed write as well: once the user has said Yes the dialog closes, and only
    // the reboot notice depends on the outcome.
    accept();
}

}  // namespace qz
