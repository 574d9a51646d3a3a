#pragma once
// The playlist editor: a browser of the stick's current folder (kept in step with the USB
// window's) beside the playlist being composed, its edit buttons, the name box and the save.
// EDIT opens it on the playlist the button opened on the mixer, NEW on an empty one.

#include "usb/UsbPlaylistWindow.h"
#include "usb/logic/PlaylistEdit.h"
#include "usb/logic/UsbReads.h"

#include <array>
#include <string>

class QFrame;
class QLabel;
class QLineEdit;

namespace qz::ui {
class ShapeSwitch;
}

namespace qz::usb {

class UsbGrid;
class UsbImageButton;

class FrmEditPlayList : public UsbPlaylistWindow, private UsbBrowserView {
    Q_OBJECT
public:
    static constexpr int kFillDelayMs = 100;

    explicit FrmEditPlayList(FrmUSB& usb);

    // Public operations.
    void addToListaItemPlaylistEdit(int idx, const std::string& nameItem, int typeItem, const UsbEntryWords& words);
    void PrintLabelPathPl(const std::string& mstr);
    void ReadCurrentFolderPL();
    void EnterFolderPl(const std::string& newDirName);
    void EscFolderPl();
    void CreaOrdinamentoPl(std::span<const UsbEntry> shown);
    void ClearListaItemPl();
    void PrintButtonOnOff(int index, int fmode);

    // Events (public so tests can drive them).
    void Timer1_Timer();
    void MSFlexGrid1_DblClick();
    void ImageLeave_Click();
    void ImageSave_Click();
    void LabelButtonSrcType_Click(int index);

    PlaylistEdit& Playlist() { return playlist_; }
    UsbGrid* MSFlexGrid1() const { return browser_; }
    UsbGrid* MSFlexGrid2() const { return list_; }
    QLabel* LabelPath() const { return labelPath_; }
    QLineEdit* TextNamePlaylist() const { return textName_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // UsbBrowserView: both browsers, the USB window's and this one.
    void ResetUsbGrid() override;
    void ShowUsbPath(const std::string& path) override;
    void ShowUsbListing(std::span<const UsbEntry> shown) override;

    void BuildControls();
    void Form_Load();
    void ReadFolder(FolderRequest request, const std::string& name);
    void LoadStoredPlaylist();
    // The playlist grid from the entries, with `current` the current row.
    void ShowPlaylist(int current);
    void TextNamePlaylist_Change();

    PlaylistEdit playlist_;
    StoredPlaylist stored_;
    // The list was emptied by Delete or Delete All: one blank row stands in the grid.
    bool placeholder_ = false;

    QFrame* frameBrowser_ = nullptr;
    QFrame* framePath_ = nullptr;
    QLabel* labelPath_ = nullptr;
    QLabel* labelPath1_ = nullptr;
    UsbImageButton* imageLeave_ = nullptr;
    UsbGrid* browser_ = nullptr;
    QFrame* framePlayListView_ = nullptr;
    UsbGrid* list_ = nullptr;
    QFrame* frameModify_ = nullptr;
    std::array<ui::ShapeSwitch*, 4> editButtons_{};
    QFrame* frameSaveName_ = nullptr;
    QLineEdit* textName_ = nullptr;
    UsbImageButton* imageSave_ = nullptr;
};

}  // namespace qz::usb
