/*
 * Runs the USB window by passing user actions to console_ and copying the state it reports into
 * the widgets. The transport and source handlers call the console and then Sync, which compares
 * its look with shown_ and writes only the differences. The first show runs Form_Load, which
 * resets the form and starts timer1_; that tick reads the current folder and starts the status
 * timer, which then re-arms itself. Form_Unload clears loaded_ and stops both timers, and a
 * handler checks that flag before starting a timer again. Playlist windows run from
 * LabelCommandPlayList_Click, and edit_ and view_ are set only while they do.
 */
#include "usb/FrmUSB.h"

#include "link/LinkContext.h"
#include "link/ScopedFlag.h"
#include "platform/ui/MeterPaint.h"
#include "platform/ui/QtText.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "state/DeviceImage.h"
#include "state/MeterDecode.h"
#include "state/MeterScales.h"
#include "usb/FrmEditPlayList.h"
#include "usb/FrmViewPlaylist.h"
#include "usb/UsbGrid.h"
#include "usb/UsbImageButton.h"
#include "usb/UsbMeterColumn.h"
#include "usb/UsbWindowHost.h"

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>

namespace qz::usb {

namespace {

// Indexed by family: slot 1 for family 1, slot 0 for any other.
constexpr double kWindowWidth[2] = {kUsbThresholdWidth16, kUsbThresholdWidth28};
// Index in MeterDb of the first USB meter; the other columns follow it without gaps.
constexpr std::size_t kUsbMeterFirst[2] = {270, 598};
constexpr const char* kPlaylistEmptyTitle = "view Playlist";

}  // namespace

FrmUSB::FrmUSB(UsbWindowHost& host, QWidget* parent) : ClosingWindow(parent), host_(host), console_(host, host.Ops, *this)
{
    BuildControls();
    timer1_.setSingleShot(true);
    connect(&timer1_, &QTimer::timeout, this, &FrmUSB::Timer1_Timer);
    // Single-shot, so the next poll is scheduled only when the previous one is finished and a slow
    // mixer cannot make them pile up.
    timerUsbStatus_.setSingleShot(true);
    connect(&timerUsbStatus_, &QTimer::timeout, this, &FrmUSB::TimerUSBStatus_Timer);
    // The width of slot 0 is provisional; the selected family is read only in Form_Load.
    ui::ResizeTwips(this, kWindowWidth[0], kUsbWindowHeight);
}

FrmUSB::~FrmUSB() = default;

void FrmUSB::ShowOrRaise()
{
    // An open window is only brought to the front, which keeps its folder and transport state.
    if (loaded_) {
        raise();
        activateWindow();
        return;
    }
    // show leads to showEvent, and that runs Form_Load when the window is not loaded.
    show();
    host_.UsbWindowOpen() = true;
}

void FrmUSB::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A show event can also come when a minimised window is restored; loaded_ keeps that from
    // resetting the form.
    if (!loaded_)
        Form_Load();
}

void FrmUSB::Form_Load()
{
    // Set before anything else because Form_Resize does nothing while it is false, including the
    // call near the end of this method.
    loaded_ = true;
    // Fixed for as long as the window stays loaded; the layout and Form_Resize both depend on it.
    family_ = static_cast<int>(host_.Image().SelectedFamily);
    LayOutFamily(family_);
    frameRec_->raise();
    frameSource_->raise();
    console_.Load();
    frameWait_->hide();
    host_.UsbWindowOpen() = true;

    const double width = ui::TwipsGeometry(this).width;
    ui::ResizeTwips(framePath_, width - 10, ui::TwipsGeometry(framePath_).height);
    ui::ResizeTwips(labelPath_, width - 10 - 800, ui::TwipsGeometry(labelPath_).height);
    ui::ResizeTwips(labelPath1_, width - 10 - 800, ui::TwipsGeometry(labelPath1_).height);
    // Row 0 is the header, so one row means an empty grid.
    grid_->setRowCount(1);
    const double columnWidths[] = {5000, 1500, 1500, 1500};
    for (int c = 0; c < 4; ++c)
        grid_->SetColumnWidthTwips(c, columnWidths[c]);
    grid_->AddBlankRow();
    ResetUsbGrid();
    labelPath_->clear();

    // Forgetting the last look makes the next Sync write every widget, whatever an earlier showing
    // left in them.
    shown_.reset();
    Sync();
    // The folder read blocks, so it is put off until the load has finished and the window has had
    // a chance to appear.
    timer1_.start(kFirstReadDelayMs);
    const double top = host_.MainWindowHeight() / 2 - kUsbWindowHeight / 1.5;
    ui::ResizeTwips(this, kWindowWidth[family_ == 1 ? 1 : 0], kUsbWindowHeight);
    move(x(), ui::TwipsToPixelEdge(top));
    Form_Resize();
    labelPath_->raise();
}

void FrmUSB::Form_Unload()
{
    // A second call finds the flag cleared and leaves the host's state alone.
    if (!loaded_)
        return;
    // Cleared before the timers are stopped: a timer handler still at work further up the stack
    // then sees false and does not start its timer again.
    loaded_ = false;
    timer1_.stop();
    timerUsbStatus_.stop();
    host_.UsbWindowOpen() = false;
    host_.UsbButtonIdle();
}

void FrmUSB::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void FrmUSB::Form_Resize()
{
    // Resizes that arrive before the form is loaded are skipped, as are those of a minimised
    // window, whose size is no basis for a layout.
    if (!loaded_ || isMinimized())
        return;
    const ui::TwipsRect window = ui::TwipsGeometry(this);
    UsbLayout l;
    // The present geometry goes in as the starting point, and the result of ResizeUsbWindow
    // replaces the whole of l.
    l.FramePlayLeft = ui::TwipsGeometry(framePlay_).left;
    l.FramePlaylistWidth = ui::TwipsGeometry(framePlaylist_).width;
    l.FramePlayTimeWidth = ui::TwipsGeometry(framePlayTime_).width;
    l.LabelPathWidth = ui::TwipsGeometry(labelPath_).width;
    l.GridTop = ui::TwipsGeometry(grid_).top;
    l.GridWidth = ui::TwipsGeometry(grid_).width;
    l.OtherColumnsWidth = grid_->ColumnWidthTwips(1) + grid_->ColumnWidthTwips(2) + grid_->ColumnWidthTwips(3);
    l.FrameWaitWidth = ui::TwipsGeometry(frameWait_).width;
    l.FrameWaitHeight = ui::TwipsGeometry(frameWait_).height;
    l = ResizeUsbWindow(family_, window.width, window.height, l);

    const auto setWidth = [](QWidget* w, double width) { ui::ResizeTwips(w, width, ui::TwipsGeometry(w).height); };
    setWidth(framePlay_, l.FramePlayWidth);
    ui::MoveTwips(framePlayTime_, l.FramePlayTimeLeft, ui::TwipsGeometry(framePlayTime_).top);
    ui::MoveTwips(framePlaylist_, l.FramePlaylistLeft, ui::TwipsGeometry(framePlaylist_).top);
    setWidth(frameRec_, l.FrameRecWidth);
    setWidth(framePath_, l.FramePathWidth);
    setWidth(labelPath_, l.LabelPathWidth);
    setWidth(labelPath1_, l.LabelPathWidth);
    ui::ResizeTwips(grid_, l.GridWidth, l.GridHeight);
    grid_->SetColumnWidthTwips(0, l.Column0Width);
    ui::MoveTwips(frameWait_, l.FrameWaitLeft, l.FrameWaitTop);
}

void FrmUSB::Timer1_Timer()
{
    timer1_.stop();
    // Shown, raised and painted immediately, because the read that follows keeps the event loop
    // from drawing it.
    frameWait_->show();
    frameWait_->raise();
    frameWait_->repaint();
    ReadCurrentFolder();
    frameWait_->hide();
    // The window may have been unloaded during the read, in which case polling must not begin.
    if (loaded_)
        timerUsbStatus_.start(kStatusIntervalMs);
}

void FrmUSB::TimerUSBStatus_Timer()
{
    console_.TimerUSBStatus_Timer();
    // The poll changes only the console's state; Sync is what brings it to the screen.
    Sync();
    if (loaded_)
        timerUsbStatus_.start(kStatusIntervalMs);
}

void FrmUSB::ReadFolder(FolderRequest request, const std::string& name)
{
    // This window's own browser is the view here, unlike the editor's ReadFolder, which passes
    // itself and refreshes two grids.
    ReadUsbFolder(host_, host_.Ops, host_.Listing, request, name, Browser());
}

void FrmUSB::ReadCurrentFolder() { ReadFolder(FolderRequest::Current, {}); }
void FrmUSB::EnterFolder(const std::string& newDirName) { ReadFolder(FolderRequest::Enter, newDirName); }
void FrmUSB::EscFolder() { ReadFolder(FolderRequest::Parent, {}); }

void FrmUSB::ResetUsbGrid() { grid_->ResetToBlankRow(&host_.Listing); }

void FrmUSB::ShowUsbPath(const std::string& path)
{
    labelPath_->setText(Q(path));
    labelPath_->repaint();
}

void FrmUSB::ShowUsbListing(std::span<const UsbEntry> shown) { grid_->FillRows(shown); }

UsbRow FrmUSB::CurrentRow() const { return grid_->CurrentRow(); }

void FrmUSB::ReadChangedFolder()
{
    // With the editor open, its read updates this grid too, so one read serves both windows. Both
    // conditions are tested because edit_ is dereferenced.
    if (host_.EditPlayListWindowOpen && edit_ != nullptr)
        edit_->ReadCurrentFolderPL();
    else
        ReadCurrentFolder();
}

void FrmUSB::RunBusy(QWidget* widget, const std::function<void()>& work)
{
    // The cursor is remembered rather than reset to a default, so the hand or other shape the
    // widget had comes back.
    const QCursor before = widget->cursor();
    widget->setCursor(Qt::BusyCursor);
    widget->setEnabled(false);
    work();
    widget->setEnabled(true);
    widget->setCursor(before);
}

void FrmUSB::MSFlexGrid1_DblClick()
{
    const UsbRow row = grid_->CurrentRow();
    switch (console_.DoubleClickAction(row)) {
    case RowAction::EnterFolder:
        // RunBusy disables only the grid, so the leave button, the other way to change folder, is
        // switched off inside the work.
        RunBusy(grid_, [&] {
            imageLeave_->setEnabled(false);
            EnterFolder(row.Name);
            imageLeave_->setEnabled(true);
        });
        break;
    case RowAction::Play:
        console_.StartPlayback(row.Name);
        Sync();
        break;
    case RowAction::None:
        break;
    }
}

void FrmUSB::ImageLeave_Click()
{
    RunBusy(imageLeave_, [this] { EscFolder(); });
}

void FrmUSB::ImagePlay_Click()
{
    // The selected row goes along so that the console can decide what play applies to.
    console_.ImagePlay_Click(grid_->CurrentRow());
    Sync();
}

void FrmUSB::ImageRec_Click()
{
    console_.ImageRec_Click();
    Sync();
}

void FrmUSB::ImageLoop_Click()
{
    console_.ImageLoop_Click();
    Sync();
}

void FrmUSB::ImagePause_Click()
{
    console_.ImagePause_Click();
    Sync();
}

void FrmUSB::ImageForward_Click()
{
    console_.ImageForward_Click();
    Sync();
}

void FrmUSB::ImageRewind_Click()
{
    console_.ImageRewind_Click();
    Sync();
}

void FrmUSB::SetFRP(int mode)
{
    console_.SetFRP(mode);
    Sync();
}

void FrmUSB::PrintSourceCh(int index)
{
    console_.PrintSourceCh(index);
    Sync();
}

void FrmUSB::PrintInpSourceCh(int index)
{
    console_.PrintInpSourceCh(index);
    Sync();
}

void FrmUSB::PrintPreGEQSourceCh(int index)
{
    console_.PrintPreGEQSourceCh(index);
    Sync();
}

void FrmUSB::PrintOutputSourceCh(int index)
{
    console_.PrintOutputSourceCh(index);
    Sync();
}

void FrmUSB::LabelButtonSrcType_Click(int index)
{
    console_.LabelButtonSrcType_Click(index);
    Sync();
}

void FrmUSB::ImageCheckCh_Click(int index)
{
    console_.ImageCheckCh_Click(index);
    Sync();
}

void FrmUSB::ImageCheckPreGEQ_Click(int index)
{
    console_.ImageCheckPreGEQ_Click(index);
    Sync();
}

void FrmUSB::ImageCheckOut_Click(int index)
{
    console_.ImageCheckOut_Click(index);
    Sync();
}

void FrmUSB::ComboFileSpan_Click(int listIndex)
{
    // Sync may then set the combo box itself, which it does under the ControlsBeingSet flag.
    console_.ComboFileSpan_Click(listIndex);
    Sync();
}

void FrmUSB::RunPlaylistWindow(QDialog& dialog)
{
    // runModal_, when set, takes the place of exec. It too must not return before the dialog is
    // done, since the callers keep the dialog on their stack.
    if (runModal_)
        runModal_(dialog);
    else
        dialog.exec();
}

void FrmUSB::LabelCommandPlayList_Click(int index)
{
    // at throws for an index without a button. Index 0 edits, 1 views and 2 creates.
    ui::ShapeSwitch* shape = playlistButtons_.at(static_cast<std::size_t>(index));
    shape->setActive(true);
    shape->repaint();
    if (index == 2) {
        // The editor reads name and mode in its constructor, so both must be set before it is
        // created.
        host_.PlaylistName.clear();
        host_.PlaylistEditMode = 0;
        FrmEditPlayList editor(*this);
        edit_ = &editor;
        RunPlaylistWindow(editor);
        // Cleared as soon as the dialog returns, since editor is destroyed at the end of this
        // block and edit_ would dangle.
        edit_ = nullptr;
    } else {
        const std::string name = grid_->CurrentRow().Name;
        host_.PlaylistName = name;
        // A nonzero result means the playlist is open on the mixer, where the editor or viewer
        // then reads it. On zero no window is created.
        if (host_.Ops.UsbOpenPlaylist(name) != 0) {
            if (index == 0) {
                host_.PlaylistEditMode = 1;
                FrmEditPlayList editor(*this);
                edit_ = &editor;
                RunPlaylistWindow(editor);
                edit_ = nullptr;
            } else {
                FrmViewPlaylist viewer(*this);
                view_ = &viewer;
                RunPlaylistWindow(viewer);
                view_ = nullptr;
            }
        } else if (host_.Ops.UsbStatus == kUsbNoStick) {
            host_.Warn("the selected PlayList file " + name + " is empty", kPlaylistEmptyTitle);
        } else if (host_.Ops.UsbStatus == kUsbBusy) {
            host_.Warn(kUsbBusyText, kUsbTitle);
        }
    }
    shape->setActive(false);
}

void FrmUSB::ClosePlaylistWindows()
{
    // Each pointer is set only while its dialog runs, so closing it ends the modal call in
    // LabelCommandPlayList_Click, which then resets the pointer.
    if (view_ != nullptr)
        view_->close();
    if (edit_ != nullptr)
        edit_->close();
}

void FrmUSB::PaintUsbMeters(const MeterValues& values, int family)
{
    const std::size_t first = kUsbMeterFirst[family == 1 ? 1 : 0];
    // Column i reads entry first + i: column 1 takes MeterDb[599] for family 1 and MeterDb[271]
    // otherwise.
    for (std::size_t i = 0; i < meters_.size(); ++i)
        UpdateMeterColumn(*meters_[i], values.MeterDb[first + i], CalcValScalaUSBVum, UsbMeterColumn::kBarTop,
                          UsbMeterColumn::kBarHeight);
}

void FrmUSB::Sync()
{
    const UsbWindowLook& look = console_.Look();
    // Null until the first Sync after a load, which makes every comparison below report a
    // difference.
    const UsbWindowLook* old = shown_ ? &*shown_ : nullptr;
    // Takes a pointer to a member of UsbWindowLook, so one lambda compares fields of different
    // types.
    const auto differs = [&](auto member) { return old == nullptr || look.*member != old->*member; };
    const auto write = [&](auto member, const auto& apply) {
        if (differs(member)) {
            apply(look.*member);
            ++widgetWrites_;
        }
    };
    const auto button = [&](UsbImageButton* b, bool UsbWindowLook::*member) {
        write(member, [b](bool on) { b->setOn(on); });
    };
    const auto label = [&](QLabel* l, std::string UsbWindowLook::*member) {
        write(member, [l](const std::string& text) {
            // The text is painted at once, so that it changes even when blocking work follows.
            l->setText(Q(text));
            l->repaint();
        });
    };
    button(imagePlay_, &UsbWindowLook::PlayOn);
    button(imageRec_, &UsbWindowLook::RecOn);
    button(imageLoop_, &UsbWindowLook::LoopOn);
    button(imagePause_, &UsbWindowLook::PauseOn);
    button(imageForward_, &UsbWindowLook::ForwardOn);
    button(imageRewind_, &UsbWindowLook::RewindOn);
    write(&UsbWindowLook::TransportEnabled, [this](bool on) {
        for (UsbImageButton* b : {imagePause_, imageForward_, imageRewind_})
            b->setEnabled(on);
    });
    write(&UsbWindowLook::PlayTimeShown, [this](bool shown) { framePlayTime_->setVisible(shown); });
    write(&UsbWindowLook::RecTimeShown, [this](bool shown) { frameRecTime_->setVisible(shown); });
    label(labelElapTimeP_, &UsbWindowLook::ElapsedPlay);
    label(labelTotalTime_, &UsbWindowLook::TotalPlay);
    label(labelElapTimeR_, &UsbWindowLook::ElapsedRec);
    label(labelRemTime_, &UsbWindowLook::RemainRec);
    label(labelNameFilePlay_, &UsbWindowLook::PlayName);
    label(labelNameFileRec_, &UsbWindowLook::RecName);
    write(&UsbWindowLook::SourceType, [this](int type) {
        for (int i = 0; i < 3; ++i)
            typeButtons_[static_cast<std::size_t>(i)]->setActive(i == type);
        // The pages lie on top of one another and raising one selects it. A type outside 0 to 2
        // darkens all three buttons and leaves the pages as they are.
        if (type >= 0 && type < 3)
            pages_[static_cast<std::size_t>(type)]->raise();
    });
    // Input checks 30 and 31 do not exist: REC R starts at 32.
    const auto checks = [&](const auto& states, const auto* shownStates, const auto& widgets) {
        // Compared entry by entry, so one changed check costs one write. Null widgets mark
        // positions that have no check box.
        for (std::size_t k = 0; k < states.size(); ++k)
            if (widgets[k] != nullptr && (shownStates == nullptr || (*shownStates)[k] != states[k])) {
                widgets[k]->setOn(states[k]);
                ++widgetWrites_;
            }
    };
    checks(look.InputChecks, old ? &old->InputChecks : nullptr, inputChecks_);
    checks(look.OutputChecks, old ? &old->OutputChecks : nullptr, outChecks_);
    checks(look.PreGeqChecks, old ? &old->PreGeqChecks : nullptr, preGeqChecks_);
    write(&UsbWindowLook::FileSpanIndex, [this](int index) {
        // setCurrentIndex signals a change just as a user's choice does; the flag, raised until
        // the end of this scope, marks it as made by the program.
        const ScopedFlag settingControls(host_.Link().ControlsBeingSet);
        comboFileSpan_->setCurrentIndex(index);
    });
    write(&UsbWindowLook::PlaylistButtonsEnabled, [this](bool enabled) {
        // Only edit and view depend on this state. The third button, which creates a playlist, is
        // left as it is.
        playlistButtons_[0]->setEnabled(enabled);
        playlistButtons_[1]->setEnabled(enabled);
    });
    // Must come last: old points into shown_, so storing the new look earlier would make every
    // later comparison find no difference.
    shown_ = look;
}

}  // namespace qz::usb
