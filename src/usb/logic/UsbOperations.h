#pragma once
// The fourteen exchanges that drive the mixer's USB stick (browse 48, transport 49, status 50,
// playlist read 53 and write 54) for the selected device, and their shared results: the status,
// the text and the entry words of the last answer, and the recorder's status report. Every
// operation pauses the level-meter poll for its exchange, busy repeats included, and returns
// -1 for success and 0 for failure.

#include "link/CommandFrame.h"
#include "usb/logic/UsbAnswers.h"
#include "usb/logic/UsbHost.h"

#include <array>
#include <optional>
#include <string>

namespace qz::usb {

// Repeats after a busy answer: at most 201 commands, each busy answer followed by a 50-ms pause.
inline constexpr int kUsbBusyRepeats = 200;
inline constexpr int kUsbBusyWaitMs = 50;
inline constexpr const char* kUsbBusyText = "USB busy, please retry";
inline constexpr const char* kUsbTitle = "USB";

// A name, path or playlist name as the mixer takes it: one Windows-1252 byte a character, at
// most 255. Nothing for a name that does not fit or holds a character Windows-1252 lacks.
std::optional<std::string> UsbWireName(const std::string& utf8);

class UsbOperations {
public:
    explicit UsbOperations(UsbHost& host) : host_(host) {}

    int UsbReadFolder(int sub);
    int UsbEnterFolder(const std::string& name);
    int UsbParentFolder();
    int UsbEndListing();
    int UsbReadStatus(int sub);
    int UsbPlay(const std::string& name, int start);
    int UsbSetLoop(int on);
    int UsbRecord(int start);
    int UsbOpenPlaylist(const std::string& name);
    int UsbReadPlaylistEntry();
    int UsbClosePlaylistRead();
    int UsbCreatePlaylist(const std::string& name);
    int UsbAddPlaylistEntry(const std::string& path);
    int UsbClosePlaylistWrite();

    // Results of the last answer.
    int UsbStatus = kUsbBusy;
    std::string UsbText;
    UsbEntryWords Words;
    UsbStatusReport Report;

    // The window's playback and recording state: the status read takes the playback times only
    // while UsbPlaying is 1 and the recording times only while UsbRecording is 1.
    int UsbPlaying = 0;
    int UsbRecording = 0;

    // Raised while a listing, a playlist read or a playlist write is under way: its messages run
    // the event loop, and the status poll must not start a read of its own inside it.
    bool SequenceOpen = false;

    // The mixer keeps a listing (opened by UsbReadFolder(0), UsbEnterFolder, UsbParentFolder), a
    // playlist read (opened by UsbOpenPlaylist) and a playlist write (opened by
    // UsbCreatePlaylist) per link. True when the send routine has reopened the link since that
    // sequence's open was answered: on the mixer the sequence is gone, or ran on by the request
    // that was in flight.
    enum class UsbSequence { Listing, PlaylistRead, PlaylistWrite };
    bool SequenceLost(UsbSequence sequence) const;

    // True when the send routine reopened the link inside the last operation (UsbEndListing and
    // UsbReadStatus aside) and sent its request again there: the mixer may have carried it out
    // on the old link already, so a folder move may have been made twice.
    bool Repeated() const { return repeated_; }

    // The selected device's link is open: a request can still be sent.
    bool OnLine() const;

    // The window's pause (sub-code 2), forward (3) and rewind (4) request with its new state,
    // answered as the transport operations are: -1 unless the request went unsent, the link was
    // lost, the stick is missing or stayed busy (which is reported).
    int UsbTransportMode(int sub, int state);

private:
    enum class Pattern { Browse, Entry, Playlist, Transport };
    // Where the FAT time stamp of each attempt goes: after the name in SendBuffer (playlist
    // create) or into a2..a5 (recording start).
    enum class Stamp { None, AfterName, InArgs };
    // What each attempt fills in before it is sent.
    struct Payload {
        std::string name;
        Stamp stamp = Stamp::None;
    };

    int Exchange(int code, CommandArgs args, const Payload& payload, Pattern pattern);
    int Attempts(int code, CommandArgs args, const Payload& payload, Pattern pattern);
    // A request that carries a name after a1, a2 and its length in a3; the presets 255 and "".
    int NamedRequest(int code, uint8_t sub, const std::string& name, Stamp stamp, Pattern pattern);
    // The name's bytes, or nothing after failing the operation with 254.
    std::optional<std::string> NameToSend(const std::string& name);
    void Preset();
    int TakeData(int code, Pattern pattern);
    int SelectedSlot() const;
    int LinksReopened() const;
    // The sequence's open was answered on the link as it is now.
    int Opened(UsbSequence sequence, int result);

    UsbHost& host_;
    std::array<int, 3> openedOn_{};
    bool repeated_ = false;
};

// The most passes of one listing, playlist read or playlist write. A sequence lost to a link
// reopened inside it is started again from its open; one whose link is reopened inside every
// pass is given up as on a stick that stays busy.
inline constexpr int kMostSequencePasses = 10;

// The passes of one such sequence.
class SequencePasses {
public:
    SequencePasses(const UsbOperations& ops, UsbOperations::UsbSequence sequence) : ops_(ops), sequence_(sequence) {}

    // Begins the next pass; false once kMostSequencePasses were made.
    bool Begin() { return ++passes_ <= kMostSequencePasses; }

    // The sequence is to be started again: the link was reopened since its open and is on line.
    // A link given up after reopening can carry nothing more; the sequence ends there as on any
    // lost link.
    bool Lost() const { return ops_.SequenceLost(sequence_) && ops_.OnLine(); }

private:
    const UsbOperations& ops_;
    UsbOperations::UsbSequence sequence_;
    int passes_ = 0;
};

}  // namespace qz::usb
