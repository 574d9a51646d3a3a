#pragma once
// Entries of the stick's listings and playlists: the texts an entry is shown with, the raw
// listing a folder read collects (at most 10000 entries, in the order the mixer sends them) and
// the order in which a listing is shown: sorted by name without regard to case, folders first,
// then playlists, then audio files.

#include "usb/logic/UsbAnswers.h"

#include <span>
#include <string>
#include <vector>

namespace qz::usb {

// Entry type of a cleared listing entry.
inline constexpr int kUsbBlankEntryType = 220;

struct UsbEntry {
    std::string Name;          // UTF-8; in a playlist the entry's full path
    std::string SizeText;      // "" for folders and playlists
    std::string DurationText;  // "" for folders and playlists
    std::string DateText;
    int EntryType = kUsbBlankEntryType;
    bool operator==(const UsbEntry&) const = default;
};

// The texts of one entry as every list shows them: a folder or a playlist file gets its date
// only, any other entry its size, duration and date.
UsbEntry MakeUsbEntry(const std::string& name, int type, const UsbEntryWords& words);

class UsbListing {
public:
    static constexpr int kCapacity = 10000;

    explicit UsbListing(int capacity = kCapacity) : capacity_(capacity) {}
    int Capacity() const { return capacity_; }

    // Stores entry `index` (1-based); false, and nothing stored, outside 1..Capacity().
    bool StoreUsbEntry(int index, const std::string& name, int type, const UsbEntryWords& words);
    // Entry `index` becomes the blank entry.
    void Blank(int index);
    // Entries 1..count; count is cut to what the listing holds.
    std::span<const UsbEntry> First(int count) const;

    // Entries stored by the current folder read.
    int UsbListingCount = 0;

private:
    int capacity_;
    std::vector<UsbEntry> entries_;  // index 0 unused; made on the first store
};

// True when the two names or paths name one entry of the stick, which tells names apart without
// regard to case.
bool SameUsbName(const std::string& a, const std::string& b);

// The order a listing is shown in. Names are compared upper-cased, character by character, by
// an exchange sort whose order of equal names is part of the result; then folders, playlist
// files and audio files follow one another, each group in that sorted order.
std::vector<UsbEntry> ShownUsbOrder(std::span<const UsbEntry> entries);

}  // namespace qz::usb
