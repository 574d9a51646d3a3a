#pragma once
// The USB window: the mixer's USB stick as a folder grid with its path bar, playback with
// pause, forward, rewind and loop, recording with its sources, file span and level meters, the
// PLAYLIST buttons, and the 500-ms status poll that follows the mixer. One window serves both
// families; it is created hidden at start-up and loaded each time it is shown.

#include "platform/ui/ClosingWindow.h"
#include "usb/logic/UsbConsole.h"
#include "usb/logic/UsbReads.h"
#include "usb/logic/UsbWindowLayout.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QDialog;
class QFrame;
class QLabel;

namespace qz {
struct MeterValues;
}
namespace qz::ui {
class ShapeSwitch;
}

namespace qz::usb {

class FrmEditPlayList;
class FrmViewPlaylist;
class UsbGrid;
class UsbImageButton;
class UsbMeterColumn;
class UsbWindowHost;

class FrmUSB : public ui::ClosingWindow<QWidget>, private UsbWindowHooks, private UsbBrowserView {
    Q_OBJECT
public:
    static constexpr int kFirstReadDelayMs = 25;
    static constexpr int kStatusIntervalMs = 500;

    explicit FrmUSB(UsbWindowHost& host, QWidget* parent = nullptr);
    ~FrmUSB() override;

    // Public operations.
    void ReadCurrentFolder();
    void EnterFolder(const std::string& newDirName);
    void EscFolder();
    void SetFRP(int mode);
    void PrintSourceCh(int index);
    void PrintInpSourceCh(int index);
    void PrintPreGEQSourceCh(int index);
    void PrintOutputSourceCh(int index);

    // The two recording meters from the decoded meter answer of the family.
    void PaintUsbMeters(const MeterValues& values, int family);
    // Closes the playlist viewer and editor when they are open.
    void ClosePlaylistWindows();
    // The EDIT panel's USB button: shows the window, or brings it to the front when loaded.
    void ShowOrRaise();
    bool Loaded() const { return loaded_; }

    // Events (public so tests can drive them).
    void Timer1_Timer();
    void TimerUSBStatus_Timer();
    void MSFlexGrid1_DblClick();
    void ImageLeave_Click();
    void ImagePlay_Click();
    void ImageRec_Click();
    void ImageLoop_Click();
    void ImagePause_Click();
    void ImageForward_Click();
    void ImageRewind_Click();
    void LabelCommandPlayList_Click(int index);
    void LabelButtonSrcType_Click(int index);
    void ImageCheckCh_Click(int index);
    void ImageCheckPreGEQ_Click(int index);
    void ImageCheckOut_Click(int index);
    void ComboFileSpan_Click(int listIndex);

    // How a playlist window is shown; modal by default, a test runs it its own way.
    void SetModalRunner(std::function<void(QDialog&)> runner) { runModal_ = std::move(runner); }

    UsbConsole& Console() { return console_; }
    UsbWindowHost& Host() { return host_; }
    // The window's browser: its grid and path label.
    UsbBrowserView& Browser() { return *this; }
    // Widget properties written by the look so far (each write of a changed property).
    long WidgetWrites() const { return widgetWrites_; }

    // Controls, by their names.
    UsbGrid* MSFlexGrid1() const { return grid_; }
    QLabel* LabelPath() const { return labelPath_; }
    QLabel* LabelNameFilePlay() const { return labelNameFilePlay_; }
    QLabel* LabelNameFileRec() const { return labelNameFileRec_; }
    QLabel* LabelElapTimeP() const { return labelElapTimeP_; }
    QLabel* LabelTotalTime() const { return labelTotalTime_; }
    QLabel* LabelElapTimeR() const { return labelElapTimeR_; }
    QLabel* LabelRemTime() const { return labelRemTime_; }
    QFrame* FramePlayTime() const { return framePlayTime_; }
    QFrame* FrameRecTime() const { return frameRecTime_; }
    QFrame* FrameWait() const { return frameWait_; }
    QFrame* FramePath() const { return framePath_; }
    QFrame* FramePlay() const { return framePlay_; }
    QFrame* FramePlaylist() const { return framePlaylist_; }
    QFrame* FrameRec() const { return frameRec_; }
    QFrame* FrameSource() const { return frameSource_; }
    QFrame* FrameChEnable(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
    UsbImageButton* ImagePlay() const { return imagePlay_; }
    UsbImageButton* ImageRec() const { return imageRec_; }
    UsbImageButton* ImageLoop() const { return imageLoop_; }
    UsbImageButton* ImagePause() const { return imagePause_; }
    UsbImageButton* ImageForward() const { return imageForward_; }
    UsbImageButton* ImageRewind() const { return imageRewind_; }
    UsbImageButton* ImageLeave() const { return imageLeave_; }
    UsbImageButton* ImageCheckCh(int index) const { return inputChecks_.at(static_cast<std::size_t>(index)); }
    UsbImageButton* ImageCheckOut(int index) const { return outChecks_.at(static_cast<std::size_t>(index)); }
    UsbImageButton* ImageCheckPreGEQ(int index) const { return preGeqChecks_.at(static_cast<std::size_t>(index)); }
    ui::ShapeSwitch* LabelButtonSrcType(int index) const { return typeButtons_.at(static_cast<std::size_t>(index)); }
    ui::ShapeSwitch* LabelCommandPlayList(int index) const { return playlistButtons_.at(static_cast<std::size_t>(index)); }
    QComboBox* ComboFileSpan() const { return comboFileSpan_; }
    UsbMeterColumn* LabelUsbMeter(int index) const { return meters_.at(static_cast<std::size_t>(index)); }
    QTimer& TimerUSBStatus() { return timerUsbStatus_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The user closes the window, or the program does (a lost link, a connect).
    void Form_Unload() override;

private:
    // UsbWindowHooks.
    UsbRow CurrentRow() const override;
    void ReadChangedFolder() override;
    // UsbBrowserView: the window's own grid and path label.
    void ResetUsbGrid() override;
    void ShowUsbPath(const std::string& path) override;
    void ShowUsbListing(std::span<const UsbEntry> shown) override;

    void BuildControls();
    void BuildPathAndGrid();
    void BuildPlayback();
    void BuildPlaylistPanel();
    void BuildRecording();
    void BuildSourcePanel();
    void Form_Load();
    void LayOutFamily(int family);
    void Form_Resize();
    void ReadFolder(FolderRequest request, const std::string& name);
    // While the grid or ImageLeave is busy: the pointer, disabled, then back.
    void RunBusy(QWidget* widget, const std::function<void()>& work);
    void RunPlaylistWindow(QDialog& dialog);
    // Copies the look's changed fields onto the widgets.
    void Sync();

    UsbWindowHost& host_;
    UsbConsole console_;
    bool loaded_ = false;
    int family_ = 0;
    std::optional<UsbWindowLook> shown_;
    long widgetWrites_ = 0;
    std::function<void(QDialog&)> runModal_;
    FrmViewPlaylist* view_ = nullptr;
    FrmEditPlayList* edit_ = nullptr;

    QTimer timer1_;
    QTimer timerUsbStatus_;

    QFrame* framePath_ = nullptr;
    QLabel* labelPath_ = nullptr;
    QLabel* labelPath1_ = nullptr;
    UsbImageButton* imageLeave_ = nullptr;
    UsbGrid* grid_ = nullptr;

    QFrame* framePlay_ = nullptr;
    QLabel* labelNameFilePlay_ = nullptr;
    UsbImageButton* imagePlay_ = nullptr;
    UsbImageButton* imagePause_ = nullptr;
    UsbImageButton* imageForward_ = nullptr;
    UsbImageButton* imageRewind_ = nullptr;
    UsbImageButton* imageLoop_ = nullptr;
    QFrame* framePlayTime_ = nullptr;
    QLabel* labelElapTimeP_ = nullptr;
    QLabel* labelTotalTime_ = nullptr;

    QFrame* framePlaylist_ = nullptr;
    std::array<ui::ShapeSwitch*, 3> playlistButtons_{};

    QFrame* frameRec_ = nullptr;
    UsbImageButton* imageRec_ = nullptr;
    QLabel* labelNameFileRec_ = nullptr;
    QFrame* frameRecTime_ = nullptr;
    QLabel* labelElapTimeR_ = nullptr;
    QLabel* labelRemTime_ = nullptr;
    QComboBox* comboFileSpan_ = nullptr;
    std::array<UsbMeterColumn*, 2> meters_{};

    QFrame* frameSource_ = nullptr;
    std::array<ui::ShapeSwitch*, 3> typeButtons_{};
    std::array<QFrame*, 3> pages_{};
    std::array<UsbImageButton*, kInputChecks> inputChecks_{};
    std::array<QLabel*, 30> channelNumbers_{};
    std::array<UsbImageButton*, kBusChecks> outChecks_{};
    std::array<UsbImageButton*, kBusChecks> preGeqChecks_{};
    std::array<QLabel*, 2> busCaptions_{};

    QFrame* frameWait_ = nullptr;
};

}  // namespace qz::usb
