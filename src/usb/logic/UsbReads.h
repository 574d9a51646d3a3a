#pragma once
// The two read sequences the USB windows share: a folder read (open, enter or leave a folder,
// then every entry, then the end of the listing) and the read of a playlist the mixer has open
// (every entry, then the close). Both hold UsbOperations::SequenceOpen while they run.

#include "usb/logic/UsbListing.h"
#include "usb/logic/UsbOperations.h"

#include <functional>
#include <span>
#include <string>

namespace qz::usb {

inline constexpr const char* kFolderTooLongText = "Only the first 10000 entries of this folder are shown";
inline constexpr int kPlaylistMaxEntries = 100;
inline constexpr const char* kPlaylistFullText = "Max number of waw file on the Playlist is 100";
inline constexpr const char* kPlaylistAddTitle = "Add to Playlist";

// The most next-entry requests one folder or playlist read sends. A mixer that keeps answering
// without ending the list (acknowledgements, entries of no listed kind) is given up on there
// as on a busy one; a whole folder of the listing's capacity still fits.
inline constexpr int kMostEntryRequests = 20000;
static_assert(kMostEntryRequests > UsbListing::kCapacity);

enum class FolderRequest { Current, Enter, Parent };

// Where a folder read shows what it read: the USB window's browser, and while the playlist
// editor reads, the editor's browser too.
class UsbBrowserView {
public:
    virtual ~UsbBrowserView() = default;
    // Back to one empty row.
    virtual void ResetUsbGrid() = 0;
    virtual void ShowUsbPath(const std::string& path) = 0;
    // The entries in the order they are shown; never called for an empty folder.
    virtual void ShowUsbListing(std::span<const UsbEntry> shown) = 0;
};

// One folder read into `listing`. A folder that cannot be opened leaves the browser empty with
// an empty path; entering or leaving reports a missing stick, every request a stick that stays
// busy, and so does a listing that has not ended after kMostEntryRequests. Past the listing's
// capacity the read stops and says so. A listing lost to a link reopened meanwhile is read
// again from its start: the folder asked for is the mixer's current one by then. So is the
// folder a move reached when the link was reopened inside the move itself, once or twice over.
// At most kMostSequencePasses passes are made; a read that needs more, or whose link is given up
// after reopening, ends as on a busy stick, with the path and the entries listed so far.
void ReadUsbFolder(UsbHost& host, UsbOperations& ops, UsbListing& listing, FolderRequest request,
                   const std::string& folderName, UsbBrowserView& view);

// Reads every audio-file entry of the playlist `name` that the mixer has open, then closes the
// read; the entries reach `add` numbered from 1 before any message is shown. With a limit above
// 0 the read stops at the entry past it and says so; a playlist that has not ended after
// kMostEntryRequests is reported as busy. A read lost to a link reopened since the open opens
// the playlist again and starts over, within kMostSequencePasses passes; past them, or on a link
// given up after reopening, it ends as on a busy stick. True when the playlist was read to its
// end.
using PlaylistEntrySink = std::function<void(int number, const std::string& path, const UsbEntryWords& words)>;
bool ReadOpenPlaylist(UsbHost& host, UsbOperations& ops, const std::string& name, int limit,
                      const PlaylistEntrySink& add);

}  // namespace qz::usb
