#include "usb/logic/UsbReads.h"

#include "link/ScopedFlag.h"

namespace qz::usb {

namespace {

constexpr const char* kNoStickText = "USB memory not found";
constexpr const char* kPlaylistUnreadText = "Can't read playlist";

int FirstRequest(UsbOperations& ops, FolderRequest request, const std::string& folderName)
{
    switch (request) {
    case FolderRequest::Enter: return ops.UsbEnterFolder(folderName);
    case FolderRequest::Parent: return ops.UsbParentFolder();
    case FolderRequest::Current: break;
    }
    return ops.UsbReadFolder(0);
}

}  // namespace

void ReadUsbFolder(UsbHost& host, UsbOperations& ops, UsbListing& listing, FolderRequest request,
                   const std::string& folderName, UsbBrowserView& view)
{
    const ScopedFlag sequence(ops.SequenceOpen);
    view.ResetUsbGrid();
    bool tooLong = false;
    if (FirstRequest(ops, request, folderName) == 0) {
        view.ShowUsbPath("");
        if (ops.UsbStatus == kUsbBusy)
            host.Warn(kUsbBusyText, kUsbTitle);
        else if (ops.UsbStatus == kUsbNoStick && request != FolderRequest::Current)
            host.Warn(kNoStickText, kUsbTitle);
    } else {
        view.ShowUsbPath(ops.UsbText);
        int& count = listing.UsbListingCount;
        count = 0;
        bool unended = false;
        for (int requests = 1;; ++requests) {
            if (requests > kMostEntryRequests) {
                unended = true;
                break;
            }
            if (ops.UsbReadFolder(1) == 0)
                break;
            if (ops.UsbStatus > kUsbPlaylistFile)
                continue;
            if (count == listing.Capacity()) {
                tooLong = true;
                break;
            }
            ++count;
            listing.StoreUsbEntry(count, ops.UsbText, ops.UsbStatus, ops.Words);
        }
        if (unended || (!tooLong && ops.UsbStatus == kUsbBusy))
            host.Warn(kUsbBusyText, kUsbTitle);
        if (count > 0)
            view.ShowUsbListing(ShownUsbOrder(listing.First(count)));
    }
    ops.UsbEndListing();
    if (tooLong)
        host.Warn(kFolderTooLongText, kUsbTitle);
}

void ReadOpenPlaylist(UsbHost& host, UsbOperations& ops, int limit, const PlaylistEntrySink& add)
{
    const ScopedFlag sequence(ops.SequenceOpen);
    int count = 0;
    bool full = false;
    for (int requests = 1;; ++requests) {
        if (requests > kMostEntryRequests) {
            host.Warn(kUsbBusyText, kUsbTitle);
            break;
        }
        if (ops.UsbReadPlaylistEntry() == 0) {
            if (ops.UsbStatus == kUsbBusy)
                host.Warn(kUsbBusyText, kUsbTitle);
            break;
        }
        if (ops.UsbStatus == kUsbNoStick)
            break;
        if (ops.UsbStatus != kUsbAudioFile)
            continue;
        if (limit > 0 && count == limit) {
            full = true;
            break;
        }
        ++count;
        add(count, ops.UsbText, ops.Words);
    }
    if (ops.UsbClosePlaylistRead() == 0) {
        if (ops.UsbStatus == kUsbBusy)
            host.Warn(kUsbBusyText, kUsbTitle);
        else if (ops.UsbStatus == kUsbNoStick)
            host.Warn(kPlaylistUnreadText, kUsbTitle);
    }
    if (full)
        host.Warn(kPlaylistFullText, kPlaylistAddTitle);
}

}  // namespace qz::usb
