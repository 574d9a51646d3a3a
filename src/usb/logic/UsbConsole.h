#pragma once
// The USB window's logic: its transport state and buttons, the folder-grid rows it acts on, the
// recording sources and file span of the selected device's setup record, and the 500-ms status
// poll that brings all of it in line with the mixer. It sets what the window shows (the look)
// and sends through the USB operations; FrmUSB shows the look and passes its events here.

#include "usb/logic/UsbOperations.h"
#include "usb/logic/UsbWindowLook.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace qz::usb {

// The picture of a row's name cell; the row's kind is read from it whatever cell is current.
enum class UsbRowPicture { Empty, Folder, File, Playlist };

// A row of a browser grid, as the window's tests read it.
struct UsbRow {
    int Row = 0;  // 0 = the header row
    std::string Name;  // column 0 without its leading blanks
    std::string SizeText;
    std::string DurationText;
    std::string DateText;
    UsbRowPicture Picture = UsbRowPicture::Empty;
};

// What the logic asks of its window.
class UsbWindowHooks {
public:
    virtual ~UsbWindowHooks() = default;
    // The folder grid's current row.
    virtual UsbRow CurrentRow() const = 0;
    // The mixer reports changed folder contents: the current folder is read again, through the
    // playlist editor while it is open.
    virtual void ReadChangedFolder() = 0;
};

enum class RowAction { None, EnterFolder, Play };

// Source types of the SOURCE panel.
inline constexpr int kSourceInput = 0;
inline constexpr int kSourceOutput = 1;
inline constexpr int kSourcePreGeq = 2;

class UsbConsole {
public:
    UsbConsole(UsbHost& host, UsbOperations& ops, UsbWindowHooks& hooks);

    const UsbWindowLook& Look() const { return look_; }

    // The window's load: the all-off transport state, the sources and the file span of the
    // selected device's setup record (a span of 0 or above 12 is stored as 1 or 12; nothing is
    // sent).
    void Load();

    // Transport.
    void SetFRP(int mode);
    void EnableTransport(int on);
    RowAction DoubleClickAction(const UsbRow& row) const;
    void StartPlayback(const std::string& name);
    void ImagePlay_Click(const UsbRow& row);
    void ImageRec_Click();
    void ImageLoop_Click();
    void ImagePause_Click() { ModeClick(kModePause, UsbPauseOn); }
    void ImageForward_Click() { ModeClick(kModeForward, UsbForwardOn); }
    void ImageRewind_Click() { ModeClick(kModeRewind, UsbRewindOn); }

    // One tick of the status poll (the window re-arms its timer after it).
    void TimerUSBStatus_Timer();

    // SOURCE panel and file span.
    void PrintSourceCh(int index);
    void PrintInpSourceCh(int index);
    void PrintPreGEQSourceCh(int index) { LightBus(look_.PreGeqChecks, index); }
    void PrintOutputSourceCh(int index) { LightBus(look_.OutputChecks, index); }
    void LabelButtonSrcType_Click(int index);
    void ImageCheckCh_Click(int index);
    void ImageCheckPreGEQ_Click(int index) { BusClick(kSourcePreGeq, index); }
    void ImageCheckOut_Click(int index) { BusClick(kSourceOutput, index); }
    void ComboFileSpan_Click(int listIndex);

    // Window state; UsbPlaying and UsbRecording are the operations' (the status read uses them).
    int UsbPauseOn = 0;
    int UsbForwardOn = 0;
    int UsbRewindOn = 0;
    int UsbFrpMode = 0;
    int UsbLoopOn = 0;
    int PlayNamePending = 0;
    int RecNamePending = 0;

private:
    static constexpr int kModePause = 1;
    static constexpr int kModeForward = 2;
    static constexpr int kModeRewind = 3;

    void ModeClick(int mode, int& state);
    void ShowModes();
    void StopPlaybackLook();
    void PollTransport();
    void PollTimes();
    void ShowRunningSide(bool running, const std::array<uint16_t, 4>& times, std::string& first, std::string& second,
                         bool& shown, int& namePending, int nameSub, std::string& name);
    void PollNames();
    void PollSources();
    void PollPlaylistButtons();

    // Setup record of the selected device and the places of the source fields in it.
    std::span<uint8_t> Setup();
    int Family() const;
    bool Connected() const;
    uint32_t InputMask(int side);
    uint8_t& BusMask(int page, int side);
    uint8_t& FileSpan();
    void PaintSources();
    void ShowFileSpan();
    void PaintLowestBus(int page, int side);
    void LightBus(std::array<bool, kBusChecks>& checks, int index);
    void BusClick(int page, int index);
    void SendSources(int page);

    UsbHost& host_;
    UsbOperations& ops_;
    UsbWindowHooks& hooks_;
    UsbWindowLook look_;
};

}  // namespace qz::usb
