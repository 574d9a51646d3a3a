#include "usb/logic/UsbReads.h"

#include "link/ScopedFlag.h"

#include <vector>

namespace qz::usb {

namespace {

constexpr const char* kNoStickText = "USB memory not found";
constexpr const char* kPlaylistUnreadText = "Can't read playlist";

using UsbSequence = UsbOperations::UsbSequence;

// How the next-entry requests of one pass of a read ended.
enum class ReadEnd {
    Ended,     // the mixer ended the list (or the stick is gone)
    Busy,      // the stick stayed busy
    Full,      // the entry past the room (the listing's capacity, the playlist's limit)
    Unended,   // kMostEntryRequests sent without an end
    Reopened,  // the link was reopened and is on line: the mixer's read is gone or ran on
    Unopened,  // the read could not be opened (again)
};

int FirstRequest(UsbOperations& ops, FolderRequest request, const std::string& folderName)
{
    switch (request) {
    case FolderRequest::Enter: return ops.UsbEnterFolder(folderName);
    case FolderRequest::Parent: return ops.UsbParentFolder();
    case FolderRequest::Current: break;
    }
    return ops.UsbReadFolder(0);
}

// Next entries of the listing from its start; `requests` counts those of the whole read.
ReadEnd ReadFolderEntries(UsbOperations& ops, const SequencePasses& passes, UsbListing& listing, int& requests)
{
    int& count = listing.UsbListingCount;
    count = 0;
    for (;;) {
        if (++requests > kMostEntryRequests)
            return ReadEnd::Unended;
        const int read = ops.UsbReadFolder(1);
        if (passes.Lost())
            return ReadEnd::Reopened;
        if (read == 0)
            return ops.UsbStatus == kUsbBusy ? ReadEnd::Busy : ReadEnd::Ended;
        if (ops.UsbStatus > kUsbPlaylistFile)
            continue;
        if (count == listing.Capacity())
            return ReadEnd::Full;
        ++count;
        listing.StoreUsbEntry(count, ops.UsbText, ops.UsbStatus, ops.Words);
    }
}

struct PlaylistEntry {
    std::string path;
    UsbEntryWords words;
};

// Next audio-file entries of the open playlist into `entries`; `requests` counts those of the
// whole read.
ReadEnd ReadPlaylistEntries(UsbOperations& ops, const SequencePasses& passes, int limit,
                            std::vector<PlaylistEntry>& entries, int& requests)
{
    for (;;) {
        if (++requests > kMostEntryRequests)
            return ReadEnd::Unended;
        const int read = ops.UsbReadPlaylistEntry();
        if (passes.Lost())
            return ReadEnd::Reopened;
        if (read == 0)
            return ops.UsbStatus == kUsbBusy ? ReadEnd::Busy : ReadEnd::Ended;
        if (ops.UsbStatus == kUsbNoStick)
            return ReadEnd::Ended;
        if (ops.UsbStatus != kUsbAudioFile)
            continue;
        if (limit > 0 && static_cast<int>(entries.size()) == limit)
            return ReadEnd::Full;
        entries.push_back({ops.UsbText, ops.Words});
    }
}

}  // namespace

void ReadUsbFolder(UsbHost& host, UsbOperations& ops, UsbListing& listing, FolderRequest request,
                   const std::string& folderName, UsbBrowserView& view)
{
    const ScopedFlag sequence(ops.SequenceOpen);
    view.ResetUsbGrid();
    ReadEnd end = ReadEnd::Reopened;
    int requests = 0;
    SequencePasses passes(ops, UsbSequence::Listing);
    for (FolderRequest open = request; end == ReadEnd::Reopened; open = FolderRequest::Current) {
        if (!passes.Begin()) {
            end = ReadEnd::Busy;
            break;
        }
        const int opened = FirstRequest(ops, open, folderName);
        // A move sent again on a reopened link may have been made twice, or refused as made
        // already: what it answered is not where the mixer is. The current folder is. (A link
        // lost after all has nothing to read.)
        if (open != FolderRequest::Current && ops.Repeated() && ops.OnLine())
            continue;
        if (opened == 0) {
            end = ReadEnd::Unopened;
            view.ShowUsbPath("");
            if (ops.UsbStatus == kUsbBusy)
                host.Warn(kUsbBusyText, kUsbTitle);
            else if (ops.UsbStatus == kUsbNoStick && request != FolderRequest::Current)
                host.Warn(kNoStickText, kUsbTitle);
            break;
        }
        view.ShowUsbPath(ops.UsbText);
        end = ReadFolderEntries(ops, passes, listing, requests);
    }
    if (end == ReadEnd::Busy || end == ReadEnd::Unended)
        host.Warn(kUsbBusyText, kUsbTitle);
    if (end != ReadEnd::Unopened && listing.UsbListingCount > 0)
        view.ShowUsbListing(ShownUsbOrder(listing.First(listing.UsbListingCount)));
    ops.UsbEndListing();
    if (end == ReadEnd::Full)
        host.Warn(kFolderTooLongText, kUsbTitle);
}

bool ReadOpenPlaylist(UsbHost& host, UsbOperations& ops, const std::string& name, int limit,
                      const PlaylistEntrySink& add)
{
    const ScopedFlag sequence(ops.SequenceOpen);
    std::vector<PlaylistEntry> entries;
    ReadEnd end = ReadEnd::Reopened;
    int requests = 0;
    SequencePasses passes(ops, UsbSequence::PlaylistRead);
    while (end == ReadEnd::Reopened) {
        if (!passes.Begin()) {
            end = ReadEnd::Busy;
            break;
        }
        // The first pass reads what the button opened, unless that went with a link since
        // reopened.
        if (passes.Lost()) {
            entries.clear();
            if (ops.UsbOpenPlaylist(name) == 0) {
                end = ReadEnd::Unopened;
                break;
            }
        }
        end = ReadPlaylistEntries(ops, passes, limit, entries, requests);
    }
    if (end == ReadEnd::Unopened) {
        // Nothing is open on the mixer to close.
        host.Warn(ops.UsbStatus == kUsbBusy ? kUsbBusyText : kPlaylistUnreadText, kUsbTitle);
        return false;
    }
    const bool closed = ops.UsbClosePlaylistRead() != 0;
    for (std::size_t k = 0; k < entries.size(); ++k)
        add(static_cast<int>(k) + 1, entries[k].path, entries[k].words);
    if (end == ReadEnd::Busy || end == ReadEnd::Unended)
        host.Warn(kUsbBusyText, kUsbTitle);
    if (!closed && ops.UsbStatus == kUsbBusy)
        host.Warn(kUsbBusyText, kUsbTitle);
    else if (!closed && ops.UsbStatus == kUsbNoStick)
        host.Warn(kPlaylistUnreadText, kUsbTitle);
    if (end == ReadEnd::Full)
        host.Warn(kPlaylistFullText, kPlaylistAddTitle);
    return end == ReadEnd::Ended;
}

}  // namespace qz::usb
