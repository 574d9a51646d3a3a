/*
 * Edits a playlist held in slots counted from 1 and writes it to the mixer. Slot 0 is swap space
 * for the moves, and PlaylistEntryCount says how many slots from 1 on are in use. The editing
 * methods return the row that should be current afterwards. SavePlaylist checks the typed name and
 * the entries, has PlaylistFullName build the path, then hands over to WritePlaylist, which
 * creates the playlist, adds the entries in order and closes it, starting over when the pass is
 * lost.
 */
#include "usb/logic/PlaylistEdit.h"

#include "link/LinkContext.h"
#include "link/ScopedFlag.h"
#include "state/Windows1252.h"

#include <algorithm>
#include <cctype>

namespace qz::usb {

namespace {

constexpr const char* kRoot = "0:\\";
constexpr const char* kExtension = ".lst";
constexpr std::size_t kMaxFullName = 255;
constexpr const char* kEmptyText = "Playlist empty";
constexpr const char* kNotSavedText = "Can't save the Playlist ";
constexpr const char* kEntryRefusedText = "Error, playlist saved without all files";
constexpr const char* kPartReadText = "Playlist ";
constexpr const char* kPartReadAdvice = " not read whole, please save it under another name";

bool ForbiddenInName(unsigned char c)
{
    return c < 32 || std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos;
}

std::string WithoutLeadingBlanks(const std::string& text)
{
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10: "é" is two
// bytes but one character.
std::size_t Characters(const std::string& utf8)
{
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool EndsWithExtension(const std::string& name)
{
    if (name.size() < 4)
        return false;
    std::string last = name.substr(name.size() - 4);
    std::transform(last.begin(), last.end(), last.begin(), [](unsigned char c) { return std::tolower(c); });
    return last == kExtension;
}

// Creates the playlist `name`, sends the entries and closes the write.
void WritePlaylist(UsbHost& host, UsbOperations& ops, const std::string& name, std::span<const UsbEntry> entries)
{
    const ScopedFlag sequence(ops.SequenceOpen);
    // Only a missing stick and a busy status bring a message; other statuses pass without one.
    const auto reportFailure = [&](const std::string& noStickText) {
        if (ops.UsbStatus == kUsbNoStick)
            host.Warn(noStickText, kSavePlaylistTitle);
        else if (ops.UsbStatus == kUsbBusy)
            host.Warn(kUsbBusyText, kSavePlaylistTitle);
    };
    // A write whose link was reopened since its create is gone on the mixer, or took the
    // request in flight twice: the save starts again from the create, which begins the
    // playlist anew.
    SequencePasses passes(ops, UsbOperations::UsbSequence::PlaylistWrite);
    // Entries before this one were sent in an earlier pass, and a refusal of theirs reported.
    std::size_t reported = 0;
    for (;;) {
        if (!passes.Begin()) {
            host.Warn(kUsbBusyText, kSavePlaylistTitle);
            return;
        }
        if (ops.UsbCreatePlaylist(name) == 0) {
            reportFailure(kNotSavedText + name);
            return;
        }
        std::size_t k = 0;
        for (; k < entries.size(); ++k) {
            const int added = ops.UsbAddPlaylistEntry(entries[k].Name);
            // Checked before the result, which says nothing about the entry once the pass is lost.
            // The break leaves k below the entry count, and that sends the loop back to the
            // create.
            if (passes.Lost())
                break;
            if (added != 0)
                continue;
            // A refused entry is skipped and the rest still sent. If pass one is lost at index 5,
            // pass two sends 0 to 4 again without repeating their warnings and reports from 5 on.
            if (k >= reported)
                reportFailure(kEntryRefusedText);
            // The link is gone: nothing more can be written.
            if (!ops.OnLine())
                return;
        }
        reported = std::max(reported, k);
        if (k < entries.size())
            continue;
        const ScopedFlag meterPaused(host.Link().MeterPaused);
        const int closed = ops.UsbClosePlaylistWrite();
        if (passes.Lost())
            continue;
        if (closed == 0)
            reportFailure(kNotSavedText + name);
        return;
    }
}

}  // namespace

std::optional<std::string> PlaylistFullName(const std::string& boxText)
{
    const std::string name = WithoutLeadingBlanks(boxText);
    if (std::any_of(name.begin(), name.end(), [](char c) { return ForbiddenInName(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    // Each character travels as one Windows-1252 byte; a pasted one without that form cannot.
    if (!HasWindows1252Form(name))
        return std::nullopt;
    const std::size_t length = Characters(boxText);
    const bool hasExtension = EndsWithExtension(boxText);
    // Four characters ending in the extension are the extension alone, with no name before it.
    if (length == 4 && hasExtension)
        return std::nullopt;
    // "Set" becomes "0:\Set.lst", while "Set.LST" keeps its own ending and becomes "0:\Set.LST".
    std::string full = kRoot + name + (length > 4 && hasExtension ? "" : kExtension);
    // The limit covers the whole path in Windows-1252 bytes: root and extension take 7 of the 255,
    // leaving 248 for the name.
    if (Utf8ToWindows1252(full).size() > kMaxFullName)
        return std::nullopt;
    return full;
}

std::span<const UsbEntry> PlaylistEdit::Entries() const
{
    return std::span<const UsbEntry>(PlaylistEntries).subspan(1, static_cast<std::size_t>(PlaylistEntryCount));
}

void PlaylistEdit::Clear()
{
    for (UsbEntry& entry : PlaylistEntries)
        entry = UsbEntry{{}, {}, {}, {}, kPlaylistClearedType};
    PlaylistEntryCount = 0;
}

void PlaylistEdit::StoreEntry(int idx, const std::string& path, int type, const UsbEntryWords& words)
{
    // An index outside the slots is dropped. The entry count is not touched, so it has to be set
    // separately.
    if (idx >= 1 && idx <= kPlaylistMaxEntries)
        PlaylistEntries[static_cast<std::size_t>(idx)] = MakeUsbEntry(path, type, words);
}

std::string PathOnStick(const std::string& folderPath, const std::string& name)
{
    // "0:\" and "a.mp3" give "0:\a.mp3"; "0:\Music" gets a backslash in between; an empty folder
    // gives the name alone.
    return folderPath.empty() || folderPath.back() == '\\' ? folderPath + name : folderPath + "\\" + name;
}

bool PlaylistEdit::Append(const UsbRow& row, const std::string& folderPath)
{
    if (PlaylistEntryCount >= kPlaylistMaxEntries)
        return false;
    ++PlaylistEntryCount;
    PlaylistEntries[static_cast<std::size_t>(PlaylistEntryCount)] =
        UsbEntry{PathOnStick(folderPath, row.Name), row.SizeText, row.DurationText, row.DateText, kUsbAudioFile};
    return true;
}

int PlaylistEdit::MoveUp(int r)
{
    if (r <= 1 || r > PlaylistEntryCount)
        return r;
    auto& e = PlaylistEntries;
    // With r = 3, entry 3 goes to slot 0, entry 2 to slot 3 and slot 0 to slot 2; the result 2
    // follows the moved entry.
    e[0] = e[static_cast<std::size_t>(r)];
    e[static_cast<std::size_t>(r)] = e[static_cast<std::size_t>(r - 1)];
    e[static_cast<std::size_t>(r - 1)] = e[0];
    return r - 1;
}

int PlaylistEdit::MoveDown(int r)
{
    if (r <= 0 || r >= GridRows())
        return r;
    auto& e = PlaylistEntries;
    e[0] = e[static_cast<std::size_t>(r)];
    e[static_cast<std::size_t>(r)] = e[static_cast<std::size_t>(r + 1)];
    e[static_cast<std::size_t>(r + 1)] = e[0];
    return r + 1;
}

int PlaylistEdit::Delete(int r)
{
    if (r <= 0 || r > GridRows())
        return r;
    // With 4 entries and r = 2, entries 3 and 4 move to slots 2 and 3. Slot 4 keeps its old
    // content, which the lowered count puts out of use.
    for (int k = r; k < PlaylistEntryCount; ++k)
        PlaylistEntries[static_cast<std::size_t>(k)] = PlaylistEntries[static_cast<std::size_t>(k + 1)];
    PlaylistEntryCount = std::max(PlaylistEntryCount - 1, 0);
    // The same row now holds the next entry; after deleting the last one, the row is limited to
    // what GridRows() allows.
    return std::min(r, GridRows());
}

int PlaylistEdit::DeleteAll(int r)
{
    // An empty name in slot 1 means there is nothing to delete while row 1 is current.
    if (r <= 0 || (r == 1 && PlaylistEntries[1].Name.empty()))
        return r;
    for (UsbEntry& entry : PlaylistEntries)
        entry.Name.clear();
    PlaylistEntryCount = 0;
    return 1;
}

void SavePlaylist(UsbHost& host, UsbOperations& ops, const std::string& boxText, std::span<const UsbEntry> entries,
                  const StoredPlaylist& stored, std::string& playlistName)
{
    if (boxText.empty()) {
        host.Warn(kInvalidNameText, kSavePlaylistTitle);
        return;
    }
    if (entries.empty()) {
        host.Warn(kEmptyText, kSavePlaylistTitle);
        return;
    }
    const std::optional<std::string> fullName = PlaylistFullName(boxText);
    if (!fullName) {
        host.Warn(kInvalidNameText, kSavePlaylistTitle);
        return;
    }
    // The create begins the playlist anew, so saving a partly read one under its own name would
    // lose the entries that were not read.
    if (!stored.whole && SameUsbName(*fullName, stored.path)) {
        host.Warn(kPartReadText + *fullName + kPartReadAdvice, kSavePlaylistTitle);
        return;
    }
    // Set only after the checks, so a refused save keeps the previous name; a write that fails
    // later leaves the new one in place.
    playlistName = *fullName;
    WritePlaylist(host, ops, playlistName, entries);
}

}  // namespace qz::usb
