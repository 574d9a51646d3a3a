#pragma once
// The playlist editor's logic: the list being composed (at most 100 audio files by their full
// paths on the stick), the rows the browser adds, the edit buttons, the playlist's full name
// and the save sequence.

#include "usb/logic/UsbConsole.h"
#include "usb/logic/UsbListing.h"
#include "usb/logic/UsbReads.h"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace qz::usb {

inline constexpr const char* kSavePlaylistTitle = "Save Playlist";
inline constexpr const char* kInvalidNameText = "please input a valid name";

// Entry type of a cleared playlist slot.
inline constexpr int kPlaylistClearedType = 255;

// "0:\" + the name (with ".lst" unless it already ends so) from the name box's text, or nothing
// for a name the mixer cannot store: ".lst" alone, a character FAT forbids in a name (\ / : * ?
// " < > | and codes below 32, so the file stays in the root), a character without a
// Windows-1252 form, or a full name over 255 bytes.
std::optional<std::string> PlaylistFullName(const std::string& boxText);

// The path of `name` in the folder `folderPath`: a "\" between, unless the folder path is empty
// or ends in one.
std::string PathOnStick(const std::string& folderPath, const std::string& name);

class PlaylistEdit {
public:
    // Slots 1..kPlaylistMaxEntries hold the playlist; slot 0 is where two entries pass when they
    // are exchanged.
    std::array<UsbEntry, kPlaylistMaxEntries + 1> PlaylistEntries{};
    int PlaylistEntryCount = 0;

    std::span<const UsbEntry> Entries() const;

    // Every slot cleared (texts empty, type 255), count 0.
    void Clear();
    // Entry idx of a stored playlist read from the mixer.
    void StoreEntry(int idx, const std::string& path, int type, const UsbEntryWords& words);
    // The browser row's file appended after `folderPath` (with a "\" between unless the path is
    // empty or ends in one); false, and nothing added, when the list is full.
    bool Append(const UsbRow& row, const std::string& folderPath);

    // The edit buttons on grid row r (0 = header); each returns the row current afterwards, or
    // r when nothing changed.
    int MoveUp(int r);
    int MoveDown(int r);
    int Delete(int r);
    int DeleteAll(int r);

    // The grid's rows below the header: the entries, or the one placeholder of an empty list.
    int GridRows() const { return PlaylistEntryCount > 0 ? PlaylistEntryCount : 1; }
};

// The stored playlist the editor was opened on: the stick's copy (its full path) and whether the
// editor holds all of it or a part, the read cut short. A new playlist has none: whole.
struct StoredPlaylist {
    std::string path;
    bool whole = true;
};

// The save: checks the name box and the list, then creates the playlist under its full name
// (stored in playlistName), sends every entry in order and closes the write. A refused entry
// is reported and the next one follows; a refused create sends nothing more. A part of a
// stored playlist is not saved over the stick's copy, which it would shorten; under another
// name it is. A link reopened inside the write starts it again from its create, so that the
// stick gets the list exactly, within kMostSequencePasses passes; a link reopened inside every
// one of them gives the save up as busy.
void SavePlaylist(UsbHost& host, UsbOperations& ops, const std::string& boxText, std::span<const UsbEntry> entries,
                  const StoredPlaylist& stored, std::string& playlistName);

}  // namespace qz::usb
