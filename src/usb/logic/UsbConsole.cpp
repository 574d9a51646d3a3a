/*
 * Keeps the window's transport state and its look in step with both the button clicks and the
 * mixer's status report. A click changes the state first and then sends through ops_; a refused
 * start or loop change is taken back. The timer tick reads the status into ops_.Report, and the
 * Poll methods copy over what differs, so the mixer's view replaces a local one that disagrees.
 * The playing and recording flags live in ops_, the other modes here, and look_ holds what is to
 * be shown.
 */
#include "usb/logic/UsbConsole.h"

#include "link/DeviceSlots.h"
#include "state/DeviceImage.h"
#include "usb/logic/UsbFormats.h"

namespace qz::usb {

namespace {
constexpr const char* kPlaybackRefused = "Can't start playback";
constexpr const char* kRecordingRefused = "Can't start recording";
}  // namespace

UsbConsole::UsbConsole(UsbHost& host, UsbOperations& ops, UsbWindowHooks& hooks)
    : host_(host), ops_(ops), hooks_(hooks)
{
}

int UsbConsole::Family() const { return SelectedFamilyOf(host_.Image()); }

bool UsbConsole::Connected() const
{
    const DeviceImage& image = host_.Image();
    return SlotConnected(image, SelectedDeviceOf(image));
}

void UsbConsole::Load()
{
    // The look is reset before PaintSources, because a bus side without a set bit is not repainted
    // and would keep its old light.
    look_ = UsbWindowLook{};
    PlayNamePending = 1;
    RecNamePending = 1;
    ops_.UsbPlaying = 0;
    ops_.UsbRecording = 0;
    UsbPauseOn = UsbRewindOn = UsbForwardOn = UsbLoopOn = UsbFrpMode = 0;
    ops_.Report = UsbStatusReport{};
    EnableTransport(0);
    PaintSources();
}

// Makes pause, forward and rewind exclude one another. The caller has already set the flag of the
// given mode; the other two are cleared and UsbFrpMode becomes the mode's number or 0, so rewind
// gives 3 * 1 = 3 when on and 3 * 0 = 0 when off.
void UsbConsole::SetFRP(int mode)
{
    switch (mode) {
    case 0:
        UsbRewindOn = UsbForwardOn = UsbPauseOn = 0;
        UsbFrpMode = 0;
        break;
    case kModePause:
        UsbRewindOn = UsbForwardOn = 0;
        UsbFrpMode = UsbPauseOn;
        break;
    case kModeForward:
        UsbRewindOn = UsbPauseOn = 0;
        UsbFrpMode = 2 * UsbForwardOn;
        break;
    case kModeRewind:
        UsbForwardOn = UsbPauseOn = 0;
        UsbFrpMode = 3 * UsbRewindOn;
        break;
    default:
        break;
    }
    ShowModes();
}

void UsbConsole::ShowModes()
{
    look_.RewindOn = UsbRewindOn != 0;
    look_.PauseOn = UsbPauseOn != 0;
    look_.ForwardOn = UsbForwardOn != 0;
}

// Zero disables and also drops a running pause, forward or rewind; other values, such as the -1
// used here, enable and leave the modes alone.
void UsbConsole::EnableTransport(int on)
{
    if (on == 0)
        SetFRP(0);
    look_.TransportEnabled = on != 0;
}

RowAction UsbConsole::DoubleClickAction(const UsbRow& row) const
{
    if (row.Row == 0 || row.Name.empty())
        return RowAction::None;
    if (row.DurationText.empty() && row.SizeText.empty() && row.Picture == UsbRowPicture::Folder)
        return RowAction::EnterFolder;
    // Rows that are not plain folders end here, playlists included.
    return RowAction::Play;
}

// A nonzero result from UsbPlay counts as accepted. The name shown is not set here but comes from
// a later name answer in the poll.
void UsbConsole::StartPlayback(const std::string& name)
{
    ops_.UsbPlaying = 1;
    if (ops_.UsbPlay(name, 1) != 0) {
        look_.PlayOn = true;
        EnableTransport(-1);
        return;
    }
    ops_.UsbPlaying = 0;
    look_.PlayName.clear();
    look_.PlayOn = false;
    look_.PlayTimeShown = false;
    EnableTransport(0);
    host_.Warn(kPlaybackRefused, kUsbTitle);
}

void UsbConsole::ImagePlay_Click(const UsbRow& row)
{
    if (ops_.UsbPlaying != 0) {
        ops_.UsbPlaying = 0;
        look_.PlayOn = false;
        // The stop is sent with the name being shown, so PlayName may be cleared only after this
        // call. Its result is not used: if the mixer plays on, PollTransport switches the look
        // back.
        ops_.UsbPlay(look_.PlayName, 0);
        look_.PlayTimeShown = false;
        look_.PlayName.clear();
        EnableTransport(0);
        return;
    }
    if (row.Row == 0)
        return;
    if ((row.Name.empty() || row.SizeText.empty()) && row.Picture == UsbRowPicture::Folder)
        return;
    // The blank row of an empty folder names nothing to play.
    if (row.Name.empty())
        return;
    StartPlayback(row.Name);
}

void UsbConsole::ImageRec_Click()
{
    // The new state is set before sending, since its value is also the argument: 1 starts, 0
    // stops. Only a refused start is undone; after a refused stop the flag stays 0 until a report
    // says otherwise.
    ops_.UsbRecording = 1 - ops_.UsbRecording;
    const bool starting = ops_.UsbRecording == 1;
    if (!starting) {
        look_.RecOn = false;
        look_.RecTimeShown = false;
        look_.RecName.clear();
    }
    if (ops_.UsbRecord(ops_.UsbRecording) != 0) {
        look_.RecOn = starting;
    } else if (starting) {
        ops_.UsbRecording = 0;
        look_.RecOn = false;
        host_.Warn(kRecordingRefused, kUsbTitle);
    }
}

void UsbConsole::ImageLoop_Click()
{
    UsbLoopOn = 1 - UsbLoopOn;
    // A result of 0 flips the flag back, so the look below shows the old loop state again.
    if (ops_.UsbSetLoop(UsbLoopOn) == 0)
        UsbLoopOn = 1 - UsbLoopOn;
    look_.LoopOn = UsbLoopOn != 0;
}

void UsbConsole::ModeClick(int mode, int& state)
{
    // Nothing plays, or nothing could be sent: the click changes nothing.
    if (ops_.UsbPlaying == 0 || !Connected())
        return;
    // state is the flag that belongs to mode and must flip before SetFRP, which derives UsbFrpMode
    // from it.
    state = 1 - state;
    SetFRP(mode);
    // The operation numbers the modes one higher: pause is 2, forward 3 and rewind 4.
    ops_.UsbTransportMode(mode + 1, state);
}

void UsbConsole::TimerUSBStatus_Timer()
{
    // A listing or playlist sequence is open (its message box runs the event loop).
    if (ops_.SequenceOpen)
        return;
    if (ops_.UsbReadStatus(0) != 0) {
        // The transport comes first because PollTimes decides by the playing and recording flags
        // it updates.
        PollTransport();
        PollTimes();
        PollNames();
        if (ops_.Report.FolderChanged != 0)
            hooks_.ReadChangedFolder();
        if (Connected())
            PollSources();
    }
    // Depends on the grid's current row and not on the report, so it also runs after a failed
    // status read.
    PollPlaylistButtons();
}

void UsbConsole::StopPlaybackLook()
{
    look_.PlayTimeShown = false;
    look_.ElapsedPlay.clear();
    look_.TotalPlay.clear();
    look_.PlayName.clear();
    EnableTransport(0);
}

void UsbConsole::PollTransport()
{
    const UsbStatusReport& r = ops_.Report;
    if (r.Recording != ops_.UsbRecording) {
        ops_.UsbRecording = r.Recording;
        look_.RecOn = ops_.UsbRecording != 0;
        if (ops_.UsbRecording == 0)
            look_.RecTimeShown = false;
    }
    if (r.Playing != ops_.UsbPlaying) {
        ops_.UsbPlaying = r.Playing;
        look_.PlayOn = ops_.UsbPlaying != 0;
        if (ops_.UsbPlaying != 0)
            EnableTransport(-1);
        else
            StopPlaybackLook();
    }
    if (r.Loop != UsbLoopOn) {
        UsbLoopOn = r.Loop;
        look_.LoopOn = UsbLoopOn != 0;
    }
    // Compared after the playing state on purpose: a stop has just reset UsbFrpMode to 0 through
    // EnableTransport, and the reported mode is then measured against that.
    if (r.FrpMode != UsbFrpMode) {
        UsbFrpMode = r.FrpMode;
        UsbPauseOn = UsbFrpMode == kModePause ? 1 : 0;
        UsbForwardOn = UsbFrpMode == kModeForward ? 1 : 0;
        UsbRewindOn = UsbFrpMode == kModeRewind ? 1 : 0;
        ShowModes();
    }
}

void UsbConsole::PollTimes()
{
    const UsbStatusReport& r = ops_.Report;
    // Times go in as high word before low word, the order FormatDuration expects; 1 and 2 are the
    // sub-codes that ask for the playback and the recording name.
    ShowRunningSide(ops_.UsbPlaying != 0, {r.PlayElapsedHi, r.PlayElapsedLo, r.PlayTotalHi, r.PlayTotalLo},
                    look_.ElapsedPlay, look_.TotalPlay, look_.PlayTimeShown, PlayNamePending, 1, look_.PlayName);
    ShowRunningSide(ops_.UsbRecording != 0, {r.RecElapsedHi, r.RecElapsedLo, r.RecRemainHi, r.RecRemainLo},
                    look_.ElapsedRec, look_.RemainRec, look_.RecTimeShown, RecNamePending, 2, look_.RecName);
}

// A running side shows its two times and its frame, and asks once for the name still pending.
void UsbConsole::ShowRunningSide(bool running, const std::array<uint16_t, 4>& times, std::string& first,
                                 std::string& second, bool& shown, int& namePending, int nameSub, std::string& name)
{
    if (running) {
        first = FormatDuration(times[0], times[1]);
        second = FormatDuration(times[2], times[3]);
        shown = true;
        if (namePending == 1 && ops_.UsbReadStatus(nameSub) != 0)
            name = ops_.Report.Name;
    }
    // Cleared even when the side is idle or the name read failed, so this request can happen only
    // on the first poll after Load. Later names arrive through the changed flags in PollNames.
    namePending = 0;
}

void UsbConsole::PollNames()
{
    // A name read changes the report's name only, not its flags.
    if (ops_.Report.RecNameChanged != 0 && ops_.UsbReadStatus(2) != 0)
        look_.RecName = ops_.Report.Name;
    // Both names arrive in the same Report.Name, so the recording name has to be copied out before
    // this read.
    if (ops_.Report.PlayNameChanged != 0 && ops_.UsbReadStatus(1) != 0)
        look_.PlayName = ops_.Report.Name;
}

void UsbConsole::PollPlaylistButtons()
{
    const UsbRow row = hooks_.CurrentRow();
    // On the header row, or with no row, the buttons keep their last state.
    if (row.Row <= 0)
        return;
    look_.PlaylistButtonsEnabled =
        (row.Name.empty() || row.SizeText.empty()) && row.Picture == UsbRowPicture::Playlist;
}

}  // namespace qz::usb
