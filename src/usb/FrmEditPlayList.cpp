/*
 * Builds the playlist editor and ties its buttons and grids to the entries held in playlist_.
 * Construction lays out the controls and prepares the form; the reads from the mixer wait for
 * Timer1_Timer, which fetches the stored playlist in edit mode and then the current folder. Folder
 * reads pass this window to ReadUsbFolder as the view, and its callbacks refresh the USB window's
 * browser as well as this one. An edit changes playlist_ first and the grid after it, so that grid
 * row k shows entry k. Saving hands the entries, the typed name and stored_ to SavePlaylist.
 */
#include "usb/FrmEditPlayList.h"

#include "platform/ui/KitStyle.h"
#include "platform/ui/QtText.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Windows1252Validator.h"
#include "usb/FrmUSB.h"
#include "usb/UsbGrid.h"
#include "usb/UsbImageButton.h"
#include "usb/UsbWindowHost.h"
#include "usb/UsbWindowParts.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace qz::usb {

namespace {

constexpr double kBrowserLeft = 120;
constexpr double kFrameTop = 120;
constexpr double kBrowserWidth = 7935;
constexpr double kPathWidth = 7830;
constexpr double kListWidth = 5700;
// In twips: 120 + 7935 + 60 + 5700 + 200 = 14015.
constexpr double kWindowWidth = kBrowserLeft + kBrowserWidth + 60 + kListWidth + 200;
constexpr double kWindowHeight = 7000;
// The browser stops shrinking here. With the playlist side 5700 wide, that happens once the window
// is narrower than 6045 + 5700 + 200 = 11945.
constexpr double kMinBrowserWidth = 6045;
constexpr int kNameBoxLength = 250;

}  // namespace

FrmEditPlayList::FrmEditPlayList(FrmUSB& usb) : UsbPlaylistWindow(usb, usb.Host().EditPlayListWindowOpen)
{
    // The controls must exist before Form_Load, which writes the name box, the path label and the
    // browser grid.
    BuildControls();
    connect(&timer1_, &QTimer::timeout, this, &FrmEditPlayList::Timer1_Timer);
    Form_Load();
}

void FrmEditPlayList::BuildControls()
{
    ui::UseDarkPanel(this);
    frameBrowser_ = UsbPanel(this, {kBrowserLeft, kFrameTop, kBrowserWidth, 6600});
    UsbCaption(frameBrowser_, QStringLiteral("BROWSE USB"), {60, 30, 2000, 240}, 8, true);
    framePath_ = UsbPanel(frameBrowser_, {60, 300, kPathWidth, 420});
    imageLeave_ = new UsbImageButton(UsbPicture::Leave, framePath_);
    ui::SetTwipsGeometry(imageLeave_, {60, 60, 360, 300});
    imageLeave_->setCursor(Qt::PointingHandCursor);
    connect(imageLeave_, &UsbImageButton::clicked, this, &FrmEditPlayList::ImageLeave_Click);
    // Lies behind labelPath_, reaching 20 twips further left and 15 further up. Only labelPath_
    // receives the path text.
    labelPath1_ = UsbField(framePath_, {480, 45, kPathWidth - 820, 330});
    labelPath_ = UsbField(framePath_, {500, 60, kPathWidth - 840, 300});
    browser_ = new UsbGrid({{"Name", 3300, Qt::AlignLeft | Qt::AlignVCenter},
                            {"Size", 1500, Qt::AlignCenter},
                            {"Duration", 1500, Qt::AlignCenter},
                            {"Date", 1400, Qt::AlignCenter}},
                           frameBrowser_);
    browser_->setObjectName(QStringLiteral("MSFlexGrid1"));
    ui::SetTwipsGeometry(browser_, {60, 780, kPathWidth, 5100});
    connect(browser_, &QTableWidget::cellDoubleClicked, this, [this](int, int) { MSFlexGrid1_DblClick(); });

    framePlayListView_ = UsbPanel(this, {kBrowserLeft + kBrowserWidth + 60, kFrameTop, kListWidth, 6600});
    UsbCaption(framePlayListView_, QStringLiteral("PLAYLIST"), {60, 30, 2000, 240}, 8, true);
    list_ = new UsbGrid({{"Name", 8000, Qt::AlignLeft | Qt::AlignVCenter}}, framePlayListView_);
    list_->setObjectName(QStringLiteral("MSFlexGrid2"));
    ui::SetTwipsGeometry(list_, {60, 300, kListWidth - 120, 4400});
    frameModify_ = UsbPanel(framePlayListView_, {60, 4760, kListWidth - 120, 480});
    // The position in this array is the index handed to LabelButtonSrcType_Click, whose switch
    // relies on the same order.
    const char* captions[] = {"Move Up", "Move Down", "Delete", "Delete All"};
    for (int i = 0; i < 4; ++i) {
        auto* button = new ui::ShapeSwitch(QString::fromLatin1(captions[i]), frameModify_);
        ui::SetTwipsGeometry(button, {60 + 1380.0 * i, 60, 1260, 360});
        // i is captured by value because the click comes long after the loop variable is gone.
        connect(button, &ui::ShapeSwitch::clicked, this, [this, i] { LabelButtonSrcType_Click(i); });
        editButtons_[static_cast<std::size_t>(i)] = button;
    }
    frameSaveName_ = UsbPanel(framePlayListView_, {60, 5300, kListWidth - 120, 1000});
    UsbCaption(frameSaveName_, QStringLiteral("PLAYLIST NAME"), {60, 30, 2400, 240}, 8, true);
    UsbCaption(frameSaveName_, QStringLiteral("0:\\"), {60, 420, 360, 300}, 8, true);
    textName_ = new QLineEdit(frameSaveName_);
    textName_->setMaxLength(kNameBoxLength);
    ui::SetTwipsGeometry(textName_, {420, 390, 4200, 360});
    // The filter sees a key press before the line edit does and can swallow it. Text that arrives
    // without a key press, such as a paste, is caught by the textChanged handler instead.
    textName_->installEventFilter(this);
    connect(textName_, &QLineEdit::textChanged, this, [this] { TextNamePlaylist_Change(); });
    imageSave_ = new UsbImageButton(UsbPicture::Save, frameSaveName_);
    imageSave_->setToolTip(QStringLiteral("Save Playlist"));
    imageSave_->setCursor(Qt::PointingHandCursor);
    ui::SetTwipsGeometry(imageSave_, {4800, 330, 480, 480});
    connect(imageSave_, &UsbImageButton::clicked, this, &FrmEditPlayList::ImageSave_Click);
}

void FrmEditPlayList::Form_Load()
{
    UsbWindowHost& host = usb_.Host();
    browser_->AddBlankRow();
    if (host.PlaylistEditMode == 1) {
        setWindowTitle(QStringLiteral("Edit Playlist: ") + Q(host.PlaylistName));
        textName_->setText(Q(host.PlaylistName));
        // The playlist's row was picked from the folder the USB window shows.
        stored_.path = PathOnStick(usb_.LabelPath()->text().toStdString(), host.PlaylistName);
    } else {
        setWindowTitle(QStringLiteral("Create a new Playlist"));
    }
    // The two path labels overlap, so the one with the text has to be on top.
    labelPath_->raise();
    ui::ResizeTwips(this, kWindowWidth, kWindowHeight);
    // EDIT left the stored playlist open on the mixer.
    StartLoaded(kFillDelayMs, host.PlaylistEditMode == 1);
}

void FrmEditPlayList::Timer1_Timer()
{
    // Stopped before the reads, so the load runs once even if the timer is a repeating one.
    timer1_.stop();
    if (usb_.Host().PlaylistEditMode == 1) {
        // The count restarts at zero and the read callback raises it entry by entry, so after a
        // read that ends early it stands at the last entry delivered.
        playlist_.PlaylistEntryCount = 0;
        LoadStoredPlaylist();
    } else {
        playlist_.Clear();
    }
    ReadCurrentFolderPL();
}

void FrmEditPlayList::LoadStoredPlaylist()
{
    UsbWindowHost& host = usb_.Host();
    const bool whole = ReadOpenPlaylist(host, host.Ops, host.PlaylistName, kPlaylistMaxEntries,
                                        [this](int n, const std::string& path, const UsbEntryWords& words) {
                                            // n is the entry's number and becomes the count before
                                            // the entry is stored under the same number.
                                            playlist_.PlaylistEntryCount = n;
                                            addToListaItemPlaylistEdit(n, path, kUsbAudioFile, words);
                                        });
    // Whether the read got the complete playlist is kept beside its path; SavePlaylist receives
    // both through stored_.
    stored_.whole = whole;
}

void FrmEditPlayList::addToListaItemPlaylistEdit(int idx, const std::string& nameItem, int typeItem,
                                                 const UsbEntryWords& words)
{
    playlist_.StoreEntry(idx, nameItem, typeItem, words);
    list_->InsertFileRow(idx, nameItem, {});
}

void FrmEditPlayList::PrintLabelPathPl(const std::string& mstr)
{
    labelPath_->setText(Q(mstr));
    // repaint draws at once. A plain update would wait for the event loop, which does not run
    // while a folder read blocks.
    labelPath_->repaint();
}

void FrmEditPlayList::ReadFolder(FolderRequest request, const std::string& name)
{
    UsbWindowHost& host = usb_.Host();
    // With *this as the view, the read reports back through ResetUsbGrid, ShowUsbPath and
    // ShowUsbListing.
    ReadUsbFolder(host, host.Ops, host.Listing, request, name, *this);
}

void FrmEditPlayList::ReadCurrentFolderPL() { ReadFolder(FolderRequest::Current, {}); }
void FrmEditPlayList::EnterFolderPl(const std::string& newDirName) { ReadFolder(FolderRequest::Enter, newDirName); }
void FrmEditPlayList::EscFolderPl() { ReadFolder(FolderRequest::Parent, {}); }

void FrmEditPlayList::ResetUsbGrid()
{
    // The USB window's browser goes first, then this one; both show the same folder, so each of
    // the three callbacks must serve both.
    usb_.Browser().ResetUsbGrid();
    ClearListaItemPl();
}

void FrmEditPlayList::ShowUsbPath(const std::string& path)
{
    usb_.Browser().ShowUsbPath(path);
    PrintLabelPathPl(path);
}

void FrmEditPlayList::ShowUsbListing(std::span<const UsbEntry> shown) { CreaOrdinamentoPl(shown); }

void FrmEditPlayList::CreaOrdinamentoPl(std::span<const UsbEntry> shown)
{
    usb_.Browser().ShowUsbListing(shown);
    browser_->FillRows(shown);
}

void FrmEditPlayList::ClearListaItemPl() { browser_->ResetToBlankRow(&usb_.Host().Listing); }

void FrmEditPlayList::PrintButtonOnOff(int index, int fmode)
{
    // With fmode 1 only the button at index lights up; with another value all four go dark. So (2,
    // 1) lights Delete alone and (2, 0) clears it again.
    for (int i = 0; i < 4; ++i)
        editButtons_[static_cast<std::size_t>(i)]->setActive(fmode == 1 && i == index);
    for (ui::ShapeSwitch* button : editButtons_)
        button->repaint();
}

void FrmEditPlayList::MSFlexGrid1_DblClick()
{
    // Held as a local copy, since entering a folder refills the grid while the row's name is still
    // needed.
    const UsbRow row = browser_->CurrentRow();
    // Row 0 is the header, and the blank row of an empty folder has no name.
    if (row.Row == 0 || row.Name.empty())
        return;
    // The picture is consulted only when size and duration are both blank. A row with either text
    // goes straight on to be appended, and a playlist cannot be put inside a playlist.
    if (row.SizeText.empty() && row.DurationText.empty()) {
        if (row.Picture == UsbRowPicture::Folder) {
            const QCursor before = browser_->cursor();
            browser_->setCursor(Qt::BusyCursor);
            // The grid and the leave button are both off during the read, so input handled
            // meanwhile cannot start a second folder change.
            browser_->setEnabled(false);
            imageLeave_->setEnabled(false);
            EnterFolderPl(row.Name);
            browser_->setEnabled(true);
            imageLeave_->setEnabled(true);
            browser_->setCursor(before);
            return;
        }
        if (row.Picture == UsbRowPicture::Playlist)
            return;
    }
    // The row holds only the name, so the folder shown in the path label goes along. Nothing is
    // added to the grid when the entry is refused.
    if (!playlist_.Append(row, labelPath_->text().toStdString())) {
        usb_.Host().Warn(kPlaylistFullText, kPlaylistAddTitle);
        return;
    }
    // A new row at the count, or the blank row of an emptied list taken over.
    const int count = playlist_.PlaylistEntryCount;
    // Entries are numbered from 1, so the one just appended sits at index count, not count - 1.
    const std::string& name = playlist_.PlaylistEntries[static_cast<std::size_t>(count)].Name;
    if (count == 1 && list_->Rows() == 2) {
        list_->MakeFileRow(1, name);
        list_->setCurrentCell(1, 0);
    } else {
        list_->InsertFileRow(count, name, {});
    }
}

void FrmEditPlayList::ImageLeave_Click()
{
    const QCursor before = imageLeave_->cursor();
    imageLeave_->setCursor(Qt::BusyCursor);
    imageLeave_->setEnabled(false);
    EscFolderPl();
    imageLeave_->setEnabled(true);
    imageLeave_->setCursor(before);
}

void FrmEditPlayList::LabelButtonSrcType_Click(int index)
{
    // currentRow is -1 without a selection and 0 on the header; neither is an entry to move or
    // delete.
    const int r = list_->currentRow();
    if (r <= 0)
        return;
    PrintButtonOnOff(index, 1);
    // Taken before the edit, to tell a list that this click emptied from one that was empty
    // already.
    const int count = playlist_.PlaylistEntryCount;
    int current = r;
    switch (index) {
    case 0: current = playlist_.MoveUp(r); break;
    case 1: current = playlist_.MoveDown(r); break;
    case 2: current = playlist_.Delete(r); break;
    case 3: current = playlist_.DeleteAll(r); break;
    default: break;
    }
    if (playlist_.PlaylistEntryCount == 0 && count > 0)
        placeholder_ = true;
    // Each edit returns the row to select afterwards, which need not be the row clicked.
    ShowPlaylist(current);
    PrintButtonOnOff(index, 0);
}

// Rows 1..count show the entries; an emptied list keeps one blank row.
void FrmEditPlayList::ShowPlaylist(int current)
{
    const int count = playlist_.PlaylistEntryCount;
    // Keeps only the header row; the rest is rebuilt from the entries, so no old row can survive a
    // move or a deletion.
    list_->setRowCount(1);
    for (int k = 1; k <= count; ++k)
        list_->InsertFileRow(k, playlist_.PlaylistEntries[static_cast<std::size_t>(k)].Name, {});
    if (count == 0 && placeholder_) {
        list_->AddBlankRow();
        current = 1;
    }
    // Guards against a row that no longer exists. With no entries and no blank row, rowCount is 1
    // and nothing is selected.
    if (current > 0 && current < list_->rowCount())
        list_->setCurrentCell(current, 0);
}

void FrmEditPlayList::ImageSave_Click()
{
    const QCursor before = imageSave_->cursor();
    imageSave_->setCursor(Qt::BusyCursor);
    UsbWindowHost& host = usb_.Host();
    SavePlaylist(host, host.Ops, textName_->text().toStdString(), playlist_.Entries(), stored_, host.PlaylistName);
    imageSave_->setCursor(before);
}

// A typed character without a Windows-1252 byte empties the box.
bool FrmEditPlayList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == textName_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrows and other keys that carry no text pass through untouched.
        if (!key->text().isEmpty() && !ui::IsWindows1252Text(key->text())) {
            textName_->clear();
            // Returning true consumes the key, so the refused character does not land in the box
            // just emptied.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmEditPlayList::TextNamePlaylist_Change()
{
    const QString text = textName_->text();
    // clear emits textChanged again and re-enters this handler; the empty test ends that second
    // call.
    if (!text.isEmpty() && !ui::IsWindows1252Text(text.left(1)))
        textName_->clear();
}

void FrmEditPlayList::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isMinimized())
        return;
    const ui::TwipsRect window = ui::TwipsGeometry(this);
    const ui::TwipsRect listView = ui::TwipsGeometry(framePlayListView_);
    // At a window width of 14015 this gives 14015 - 5700 - 200 = 8115. The list then starts at 120
    // + 8115 + 60 = 8295 and ends at 13995, just inside the window.
    const double browserWidth = window.width - listView.width - 200;
    ui::TwipsRect browserFrame = ui::TwipsGeometry(frameBrowser_);
    if (browserWidth >= kMinBrowserWidth) {
        browserFrame.width = browserWidth;
        ui::SetTwipsGeometry(frameBrowser_, browserFrame);
        ui::MoveTwips(framePlayListView_, browserFrame.left + browserWidth + 60, listView.top);
    }
    // Keeps the design ratio of path to browser width: 8115 * 7830 / 7935 is about 8008.
    const double pathWidth = browserFrame.width * kPathWidth / kBrowserWidth;
    ui::ResizeTwips(framePath_, pathWidth, ui::TwipsGeometry(framePath_).height);
    ui::ResizeTwips(labelPath_, pathWidth - 840, ui::TwipsGeometry(labelPath_).height);
    ui::ResizeTwips(labelPath1_, pathWidth - 840, ui::TwipsGeometry(labelPath1_).height);
    // Below this height the vertical layout stays as it last was. At 7000, h is 7000 - 320 = 6680,
    // the browser grid gets 5180 and the playlist grid 4430.
    if (window.height >= 6000) {
        const double h = std::max(window.height - (browserFrame.top + 200), 400.0);
        ui::ResizeTwips(frameBrowser_, browserFrame.width, h);
        ui::ResizeTwips(framePlayListView_, listView.width, h);
        ui::ResizeTwips(browser_, ui::TwipsGeometry(browser_).width, h - 1500);
        const ui::TwipsRect list = ui::TwipsGeometry(list_);
        ui::ResizeTwips(list_, list.width, h - 2250);
        // The button strip follows the grid's new bottom edge and the name frame follows the
        // strip: 300 + 4430 + 60 = 4790, then 4790 + 480 + 60 = 5330.
        const double modifyTop = list.top + (h - 2250) + 60;
        ui::MoveTwips(frameModify_, ui::TwipsGeometry(frameModify_).left, modifyTop);
        ui::MoveTwips(frameSaveName_, ui::TwipsGeometry(frameSaveName_).left,
                      modifyTop + ui::TwipsGeometry(frameModify_).height + 60);
    }
    const double gridWidth = pathWidth;
    ui::ResizeTwips(browser_, gridWidth, ui::TwipsGeometry(browser_).height);
    const double others = browser_->ColumnWidthTwips(1) + browser_->ColumnWidthTwips(2) + browser_->ColumnWidthTwips(3);
    // The name column takes what the other three leave, less 300 twips: with 1500 + 1500 + 1400
    // beside it, a grid of 8008 gives it 3308.
    browser_->SetColumnWidthTwips(0, gridWidth - (others + 300));
}

}  // namespace qz::usb
