/*
 * Drives one preset dialog in two modes, fixed at construction: writing a slot under a name, or
 * loading a slot back. The controls are created and wired first, then the list is filled from the
 * selected device's stored names. The list and the arrows show the same zero-based slot; the
 * handlers copy a change from one to the other while holding the shared ControlsBeingSet flag, so
 * the copy does not echo back. The first button asks for confirmation and passes the slot on; a
 * refused question or a missing name leaves the dialog open.
 */
#include "setup/FrmStore.h"

#include "link/LinkContext.h"
#include "link/ScopedFlag.h"
#include "link/connect/ConnectContext.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UpDownArrows.h"
#include "setup/DevicePresets.h"
#include "setup/NameBoxGuard.h"
#include "setup/SetupContext.h"
#include "setup/WaitCursor.h"
#include "state/DeviceImage.h"
#include "state/NameTables.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>

namespace qz {

namespace {

using ui::PromptAnswer;
using ui::PromptButtons;
using ui::PromptIcon;
using ui::PromptService;

constexpr int kPresetCount = 5;
constexpr double kMargin = 240.0;
constexpr double kButtonTop = 2540.0;
// An entry reads "0n: name"; the name starts at its fifth character.
constexpr int kEntryNameStart = 4;

}  // namespace

// The mode is read once here, so a later change of PresetRecallMode does not affect an open
// dialog. Form_Load writes into the controls, so BuildControls has to run first.
FrmStore::FrmStore(SetupContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), recallMode_(ctx.PresetRecallMode != 0)
{
    BuildControls();
    Form_Load();
}

void FrmStore::BuildControls()
{
    auto* label3 = new QLabel(QStringLiteral("Memory"), this);
    ui::SetTwipsGeometry(label3, {kMargin, 120, 2400, 280});
    list1_ = new QListWidget(this);
    // An entry chosen by a click or by the arrow keys: both are the list's click.
    connect(list1_, &QListWidget::currentRowChanged, this, &FrmStore::List1Click);
    // The signal carries the item, while the handlers work with slot indices, so the item is
    // turned back into its row.
    connect(list1_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { List1DblClick(list1_->row(item)); });

    labelText1_ = new QLabel(QStringLiteral("Edit Name"), this);
    text1_ = new QLineEdit(QString(16, QLatin1Char('W')), this);
    GuardNameBox(*text1_, ctx_.Connect.ProgramTitle, AfterRefusal::EmptyBox);

    labelPos_ = new QLabel(QStringLiteral("Position"), this);
    labelPos1_ = new QLabel(QStringLiteral("1"), this);
    upDownPos_ = new ui::UpDownArrows(this);
    // The arrows count from 0 like the list rows: five presets give 0 to 4, shown to the user as 1
    // to 5.
    upDownPos_->setRange(0, kPresetCount - 1);
    connect(upDownPos_, &ui::UpDownArrows::valueChanged, this, &FrmStore::UpDownPosChange);
    // Tab goes from the list to its position, then on to the name, made before the position.
    setTabOrder(list1_, upDownPos_);

    label2_ = new QLabel(QStringLiteral("Please wait: reading preset........."), this);
    progressBar1_ = new QProgressBar(this);

    // The index is captured by value and becomes the argument of RunStoreRecall, so button 0 acts
    // and button 1 cancels.
    for (int i = 0; i < 2; ++i) {
        auto* button = new ui::ShapeSwitch(i == 0 ? QStringLiteral("Store") : QStringLiteral("Cancel"), this);
        ui::SetTwipsGeometry(button, {kMargin + 1500.0 * i, kButtonTop, 1300, 340});
        connect(button, &ui::ShapeSwitch::clicked, this, [this, i] { RunStoreRecall(i); });
        buttons_[static_cast<std::size_t>(i)] = button;
    }
    PlaceControls();
}

// The dialog is as large as what its mode shows. A store shows the position beside the list and
// the name under it; a recall shows neither, and its list takes the width of the wait message
// that appears under it while the mixer recalls.
void FrmStore::PlaceControls()
{
    constexpr double kMessageWidth = 4000.0;
    constexpr double kListHeight = 1500.0;
    if (recallMode_) {
        ui::SetTwipsGeometry(list1_, {kMargin, 420, kMessageWidth, kListHeight});
        ui::ResizeTwips(this, kMessageWidth + 2 * kMargin, kButtonTop + 340 + kMargin);
    } else {
        ui::SetTwipsGeometry(list1_, {kMargin, 420, 2600, kListHeight});
        ui::SetTwipsGeometry(labelPos_, {3100, 420, 1200, 280});
        ui::SetTwipsGeometry(labelPos1_, {3100, 760, 300, 340});
        ui::SetTwipsGeometry(upDownPos_, ui::UpDownArrows::AroundArrows({3430, 760, 300, 340}));
        ui::SetTwipsGeometry(labelText1_, {kMargin, 2040, 1200, 280});
        ui::SetTwipsGeometry(text1_, {1440, 2000, 2960, 340});
        ui::ResizeTwips(this, 4400 + kMargin, kButtonTop + 340 + kMargin);
    }
    ui::SetTwipsGeometry(label2_, {kMargin, 2080, kMessageWidth, 280});
    // Never shown: it stays hidden at value 0.
    ui::SetTwipsGeometry(progressBar1_, {kMargin, 2080, kMessageWidth, 200});
}

void FrmStore::Form_Load()
{
    progressBar1_->setValue(0);
    progressBar1_->hide();
    label2_->hide();
    list1_->clear();
    // SelectedDevice is used directly as an index, so it must name a valid slot before the dialog
    // is constructed.
    const PresetNameSet& names = ctx_.Connect.Image.PresetNames[static_cast<std::size_t>(ctx_.Connect.Image.SelectedDevice)];
    for (int n = 0; n < kPresetCount; ++n) {
        const std::string shown = NameForDisplay(names.Stored[static_cast<std::size_t>(n)]);
        list1_->insertItem(n, QStringLiteral("0%1: ").arg(n + 1) + QString::fromStdString(shown));
    }
    {
        // The signals are already connected here. With the flag held, List1Click and
        // UpDownPosChange return at once, and the position label keeps the "1" it was built with,
        // which matches row 0.
        const ScopedFlag setting(ctx_.Connect.Link.ControlsBeingSet);
        list1_->setCurrentRow(0);
        upDownPos_->setValue(0);
    }
    if (recallMode_) {
        setWindowTitle(QStringLiteral("Recall Preset"));
        buttons_[0]->setCaption(QStringLiteral("Recall"));
        for (QWidget* w : std::initializer_list<QWidget*>{upDownPos_, labelPos1_, text1_, labelPos_, labelText1_})
            w->hide();
        list1_->setToolTip({});
    } else {
        // Dropping four characters turns "01: Hall" into "Hall", so the box starts with the name
        // of the first slot.
        text1_->setText(list1_->item(0)->text().mid(kEntryNameStart));
        buttons_[0]->setCaption(QStringLiteral("Store"));
        setWindowTitle(QStringLiteral("Store Preset"));
    }
}

// Callers hold ControlsBeingSet, because setValue can fire UpDownPosChange, which would otherwise
// set the list again. Index 3 is shown as "4".
void FrmStore::ShowPosition(int index)
{
    upDownPos_->setValue(index);
    labelPos1_->setText(QString::number(index + 1));
}

// Moves the position to the chosen row but leaves the name box alone, so a name already typed can
// be stored in another slot.
void FrmStore::List1Click(int index)
{
    bool& setting = ctx_.Connect.Link.ControlsBeingSet;
    // Qt reports row -1 when the list has no current item; that is ignored, as are changes made
    // while the program sets controls.
    if (setting || index < 0 || index >= kPresetCount)
        return;
    const ScopedFlag guard(setting);
    list1_->setCurrentRow(index);
    ShowPosition(index);
}

// In store mode a double click also copies the slot's stored name into the name box, replacing
// what was typed there.
void FrmStore::List1DblClick(int index)
{
    bool& setting = ctx_.Connect.Link.ControlsBeingSet;
    if (setting || index < 0 || index >= kPresetCount)
        return;
    const ScopedFlag guard(setting);
    list1_->setCurrentRow(index);
    if (!recallMode_)
        text1_->setText(list1_->item(index)->text().mid(kEntryNameStart));
    ShowPosition(index);
}

// Moves the list along with the arrows, in store mode only, and keeps the typed name.
void FrmStore::UpDownPosChange()
{
    bool& setting = ctx_.Connect.Link.ControlsBeingSet;
    if (setting || recallMode_)
        return;
    const ScopedFlag guard(setting);
    list1_->setCurrentRow(upDownPos_->value());
    labelPos1_->setText(QString::number(upDownPos_->value() + 1));
}

void FrmStore::RunStoreRecall(int index)
{
    if (index != 0) {
        reject();
        return;
    }
    PromptService& prompts = PromptService::instance();
    if (recallMode_) {
        if (prompts.ask(QStringLiteral("Overwrite current Preset, are you sure ? "), QStringLiteral("Recall Preset"),
                        PromptIcon::Question, PromptButtons::YesNo) != PromptAnswer::Yes)
            return;
        {
            // The message is repainted at once because the recall runs inside this handler, before
            // control returns to the dialog's event loop. The block ends before accept, so the
            // wait cursor does not outlast the work.
            const WaitCursor wait;
            label2_->show();
            label2_->repaint();
            RecallPresetSlot(ctx_.Connect, list1_->currentRow());
            label2_->hide();
        }
        accept();
        return;
    }
    // The name is checked before the question is asked; an empty box or a single space ends the
    // attempt with the dialog still open.
    const QString name = text1_->text();
    if (name.isEmpty() || name == QStringLiteral(" ")) {
        prompts.tell(QStringLiteral("Please input the Name"), QStringLiteral("Edit Names"));
        return;
    }
    if (prompts.ask(QStringLiteral("               Are you sure ? "), QStringLiteral("Store Preset"),
                    PromptIcon::Question, PromptButtons::YesNo) != PromptAnswer::Yes)
        return;
    {
        // The slot is the zero-based arrow value, which the handlers keep equal to the list row.
        const WaitCursor wait;
        StorePresetSlot(ctx_.Connect, upDownPos_->value(), name.toStdString());
    }
    accept();
}

}  // namespace qz
