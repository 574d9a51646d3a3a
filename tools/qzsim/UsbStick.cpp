/*
 * Answers a client's frames from an in-memory tree of entries, and plays and records on a clock
 * that is moved from outside. Answer picks a handler by the code byte; the handler changes the
 * shared state and builds the reply, whose id byte is filled in last. The current folder, player
 * and recorder are shared by all clients, while listings, playlist reads and writes and change
 * flags are kept per client. Listings and playlists must be opened before their entries can be
 * fetched one by one. SetClock drives playback, and a recording gets its length from the same
 * clock when it stops.
 */
#include "qzsim/UsbStick.h"

#include "qzsim/DeviceMemory.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace qzsim {
namespace {

constexpr uint8_t kStart = 0xF0;
constexpr uint8_t kMark = 0x16;
constexpr uint8_t kEnd = 0xF7;
constexpr uint8_t kAck = 224;
constexpr uint8_t kNone = 254;  // no stick, nothing more, not found
constexpr uint8_t kBusy = 255;
constexpr uint8_t kData = 1;    // status of an answer that carries data
// Counts the end byte, so Finish pads to 12 bytes and then adds the thirteenth.
constexpr std::size_t kShortest = 13;
constexpr const char* kRoot = "0:\\";

enum Code : uint8_t { kBrowse = 48, kTransport = 49, kStatus = 50, kSource = 51, kFileSpan = 52, kListRead = 53, kListWrite = 54 };

// Where the recorder's setup fields lie in device memory, by family (16 / 28).
struct SourceAddresses {
    // The fields lie back to back: for family 16 two sides of 2 bytes fill 209 to 212 and preGeq
    // starts at 213; for family 28 two sides of 4 bytes end at 216 and preGeq starts at 217.
    int maskBytes;  // per side; REC L's bytes, then REC R's, from 209
    // Two bytes, one per side, as with out; span is a single byte.
    int preGeq;
    int out;
    int span;
};
constexpr int kSrcType = 208;
constexpr int kInMask = 209;
// A family other than 28 gets the layout of family 16.
SourceAddresses AddressesOf(int family) { return family == 28 ? SourceAddresses{4, 217, 219, 221} : SourceAddresses{2, 213, 215, 217}; }

std::string Upper(std::string text)
{
    // The unsigned char parameter matters: toupper is undefined for negative values, which plain
    // char can give for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Folder names of a path below the root; false for a path outside "0:\".
bool SplitPath(const std::string& path, std::vector<std::string>& parts)
{
    // A path shorter than three characters fails here too, so the substr(3) below cannot throw. On
    // failure parts is left as it was.
    if (Upper(path.substr(0, 3)) != kRoot)
        return false;
    parts.clear();
    std::string part;
    for (char c : path.substr(3)) {
        if (c == '\\') {
            // Empty names are dropped, so doubled or trailing separators do no harm:
            // "0:\Music\\Live\" gives Music and Live, and "0:\" alone gives an empty list.
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    return true;
}

std::vector<uint8_t> Head(uint8_t id, uint8_t code) { return {kStart, kMark, id, code}; }

// The frame's bytes from `at` up to the end byte, cut to `count`.
std::string TextOf(const std::vector<uint8_t>& frame, std::size_t at, std::size_t count)
{
    if (at >= frame.size())
        return {};
    // The end byte is left out of the available text. In a 13-byte frame with the text at 7, a
    // length byte of 9 yields 13 - 1 - 7 = 5 characters.
    const std::size_t available = frame.size() - 1 - std::min(at, frame.size() - 1);
    return std::string(frame.begin() + static_cast<long>(at), frame.begin() + static_cast<long>(at + std::min(count, available)));
}

// Pads to the shortest answer and ends it.
std::vector<uint8_t> Finish(std::vector<uint8_t> answer)
{
    if (answer.size() + 1 < kShortest)
        answer.resize(kShortest - 1, 0);
    answer.push_back(kEnd);
    return answer;
}

std::vector<uint8_t> StatusOnly(uint8_t id, uint8_t code, uint8_t status)
{
    std::vector<uint8_t> answer = Head(id, code);
    answer.push_back(status);
    return Finish(std::move(answer));
}

void PutWord(std::vector<uint8_t>& answer, uint32_t value)
{
    answer.push_back(static_cast<uint8_t>(value));
    answer.push_back(static_cast<uint8_t>(value >> 8));
}

// Low word first, and PutWord puts the low byte first, so 0x12345678 goes out as 78 56 34 12.
void PutLong(std::vector<uint8_t>& answer, uint32_t value)
{
    PutWord(answer, value & 0xFFFF);
    PutWord(answer, value >> 16);
}

// A text answer: status, value or type byte, the text after its length byte (cut to 255).
void PutText(std::vector<uint8_t>& answer, uint8_t value, const std::string& text)
{
    // The length has to fit its single byte; without the cut, 256 characters would be announced as
    // 0.
    const std::string cut = text.substr(0, 255);
    answer.push_back(kData);
    answer.push_back(value);
    answer.push_back(static_cast<uint8_t>(cut.size()));
    answer.insert(answer.end(), cut.begin(), cut.end());
}

// An entry of a listing or playlist: its type, its name (or path) and its six words.
std::vector<uint8_t> EntryAnswer(uint8_t code, uint8_t type, const std::string& name, const UsbStick::Entry& e)
{
    std::vector<uint8_t> answer = Head(0, code);
    PutText(answer, type, name);
    PutLong(answer, e.size);
    PutWord(answer, e.fatTime);
    PutWord(answer, e.fatDate);
    PutLong(answer, e.duration);
    answer.push_back(kEnd);
    return answer;
}

UsbStick::Entry File(const std::string& name, uint32_t size, uint32_t duration, uint16_t date, uint16_t time)
{
    UsbStick::Entry e;
    e.name = name;
    e.type = 1;
    e.size = size;
    e.duration = duration;
    e.fatDate = date;
    e.fatTime = time;
    return e;
}

UsbStick::Entry Folder(const std::string& name, std::vector<UsbStick::Entry> children, uint16_t date)
{
    UsbStick::Entry e;
    e.name = name;
    e.type = 0;
    e.fatDate = date;
    e.children = std::move(children);
    return e;
}

// FAT packing: the date holds years since 1980, month and day; the time holds hours, minutes and
// two-second steps. The minute starts at bit 5, so adding 32 or 64 below gives files one and two
// minutes later.
constexpr uint16_t kDemoDate = 0x586F;  // 15/03/2024
constexpr uint16_t kDemoTime = 0x73C4;  // 14:30

}  // namespace

UsbStick::UsbStick()
{
    root_.type = 0;
    Entry party;
    party.name = "Party.lst";
    party.type = 2;
    party.fatDate = kDemoDate;
    party.fatTime = kDemoTime;
    party.paths = {"0:\\Music\\Intro.wav", "0:\\Music\\Song One.wav", "0:\\Music\\Live\\Encore.wav"};
    root_.children = {
        Folder("Music",
               {Folder("Live", {File("Encore.wav", 21168000, 110, kDemoDate, kDemoTime)}, kDemoDate),
                File("Intro.wav", 5760000, 30, kDemoDate, kDemoTime),
                File("Song One.wav", 40320000, 210, kDemoDate, kDemoTime + 32),
                File("Song Two.wav", 46080000, 240, kDemoDate, kDemoTime + 64)},
               kDemoDate),
        Folder("Recordings", {}, kDemoDate),
        party,
        File("Welcome.wav", 1920000, 10, kDemoDate, kDemoTime),
    };
}

// The clock, loop setting and recording counter survive, so numbering of new recordings goes on.
// Listings that clients have already opened also survive, because they are copies.
void UsbStick::Clear()
{
    root_.children.clear();
    current_.clear();
    queue_.clear();
    playing_ = recording_ = false;
    mode_ = 0;
    ChangedForAll(&Client::folderChanged);
}

void UsbStick::SetPresent(bool present) { present_ = present; }
void UsbStick::SetBusyAnswers(int count) { busyAnswers_ = count; }
void UsbStick::SetWriteProtected(bool on) { writeProtected_ = on; }
void UsbStick::SetEntriesNotReady(int count) { entriesNotReady_ = count; }

void UsbStick::SetClock(uint32_t seconds)
{
    // An equal or earlier time is ignored; the unsigned difference below would otherwise wrap to a
    // huge step.
    if (seconds <= clock_)
        return;
    Advance(seconds - clock_);
    clock_ = seconds;
}

// Reaches clients that have sent at least one frame, since Answer creates their record. A later
// client starts with its flags down.
void UsbStick::ChangedForAll(bool Client::*flag)
{
    for (auto& [id, client] : clients_)
        client.*flag = true;
}

// Returns the first match; a negative type accepts any kind of entry. The pointer leads into the
// folder's vector, so adding to that folder can invalidate it. A null folder is allowed, which
// lets lookups be chained.
UsbStick::Entry* UsbStick::Child(Entry* folder, const std::string& name, int type)
{
    if (folder == nullptr)
        return nullptr;
    for (Entry& e : folder->children)
        if (Upper(e.name) == Upper(name) && (type < 0 || e.type == type))
            return &e;
    return nullptr;
}

// An empty list gives the root. After a missing name the null result passes through the remaining
// rounds, because Child accepts it.
UsbStick::Entry* UsbStick::FolderAt(const std::vector<std::string>& folders)
{
    Entry* folder = &root_;
    for (const std::string& name : folders)
        folder = Child(folder, name, 0);
    return folder;
}

// The parents must be folders, but the last name may be an entry of any type.
UsbStick::Entry* UsbStick::FindEntry(const std::string& path)
{
    std::vector<std::string> parts;
    if (!SplitPath(path, parts))
        return nullptr;
    if (parts.empty())
        return &root_;
    const std::string name = parts.back();
    parts.pop_back();
    return Child(FolderAt(parts), name);
}

const UsbStick::Entry* UsbStick::Find(const std::string& path) const
{
    // The cast only lets the const lookup share FindEntry, which changes nothing; the result is
    // const again.
    return const_cast<UsbStick*>(this)->FindEntry(path);
}

// The parent folder must already exist, and the root itself cannot be replaced. The name comes
// from the path, whatever the entry carried. The returned pointer holds until the folder's entries
// change.
UsbStick::Entry* UsbStick::AddEntry(const std::string& path, Entry entry)
{
    std::vector<std::string> parts;
    if (!SplitPath(path, parts) || parts.empty())
        return nullptr;
    entry.name = parts.back();
    parts.pop_back();
    Entry* folder = FolderAt(parts);
    if (folder == nullptr)
        return nullptr;
    // An entry of the same name is replaced whatever its type, so adding a folder over an existing
    // one drops its contents.
    if (Entry* existing = Child(folder, entry.name)) {
        *existing = std::move(entry);
        ChangedForAll(&Client::folderChanged);
        return existing;
    }
    folder->children.push_back(std::move(entry));
    ChangedForAll(&Client::folderChanged);
    return &folder->children.back();
}

bool UsbStick::AddFolder(const std::string& path)
{
    Entry folder;
    folder.type = 0;
    return AddEntry(path, folder) != nullptr;
}

bool UsbStick::AddFile(const std::string& path, uint32_t size, uint32_t duration, uint16_t fatDate, uint16_t fatTime)
{
    return AddEntry(path, File({}, size, duration, fatDate, fatTime)) != nullptr;
}

bool UsbStick::AddPlaylist(const std::string& path, const std::vector<std::string>& entries)
{
    Entry list;
    list.type = 2;
    list.paths = entries;
    return AddEntry(path, list) != nullptr;
}

std::string UsbStick::CurrentPath() const
{
    std::string path = kRoot;
    // The root already ends in a separator, so one is added only from the second name on: Music
    // and Live give "0:\Music\Live".
    for (std::size_t k = 0; k < current_.size(); ++k)
        path += (k > 0 ? "\\" : "") + current_[k];
    return path;
}

// A file starts at once from zero with its mode reset; a playlist becomes the queue and its first
// playable file starts. A folder is refused without touching the player. If a playlist has no
// playable file, the result is false and a file already playing carries on, with an empty queue.
bool UsbStick::StartPlaying(const Entry& entry)
{
    if (entry.type == 1) {
        queue_.clear();
        playing_ = true;
        playName_ = entry.name;
        playElapsed_ = 0;
        playTotal_ = entry.duration;
        mode_ = 0;
        ChangedForAll(&Client::playNameChanged);
        return true;
    }
    if (entry.type == 2) {
        queue_ = entry.paths;
        return PlayQueueEntry();
    }
    return false;
}

// The next playable entry of the playlist being played.
bool UsbStick::PlayQueueEntry()
{
    // Paths that are missing or do not name an audio file are dropped, so a playlist inside a
    // playlist is skipped.
    while (!queue_.empty()) {
        const std::string path = queue_.front();
        queue_.erase(queue_.begin());
        const Entry* file = FindEntry(path);
        if (file != nullptr && file->type == 1) {
            // StartPlaying clears the queue for a file, so the rest is saved first and put back
            // afterwards; otherwise a playlist would end after one file.
            std::vector<std::string> rest = queue_;
            StartPlaying(*file);
            queue_ = std::move(rest);
            return true;
        }
    }
    return false;
}

bool UsbStick::PlayFromPanel(const std::string& path)
{
    const Entry* entry = FindEntry(path);
    return entry != nullptr && StartPlaying(*entry);
}

void UsbStick::StopFromPanel()
{
    playing_ = false;
    mode_ = 0;
    queue_.clear();
}

// While a recording runs, a second request succeeds and changes nothing. The stamp holds the FAT
// date in its high half and the time in its low half.
bool UsbStick::RecordFromPanel(uint32_t fatStamp)
{
    if (recording_)
        return true;
    ++recordings_;
    char name[16];
    // The remainder keeps the number to four digits, so the name always fits the buffer. The
    // ten-thousandth recording is REC0000.WAV, and a name that comes round again replaces the
    // older file.
    std::snprintf(name, sizeof name, "REC%04d.WAV", recordings_ % 10000);
    const std::string path = CurrentPath() + (current_.empty() ? "" : "\\") + name;
    if (AddEntry(path, File(name, 0, 0, static_cast<uint16_t>(fatStamp >> 16), static_cast<uint16_t>(fatStamp))) == nullptr)
        return false;
    recording_ = true;
    recordName_ = name;
    recordPath_ = path;
    recordStart_ = clock_;
    ChangedForAll(&Client::recNameChanged);
    return true;
}

void UsbStick::StopRecordFromPanel() { StopRecording(); }

void UsbStick::StopRecording()
{
    if (!recording_)
        return;
    recording_ = false;
    // The file is looked up again by path because a kept pointer could dangle once entries are
    // added. It has size 0 until this point; ten seconds then give 1920000 bytes.
    if (Entry* file = FindEntry(recordPath_)) {
        file->duration = clock_ - recordStart_;
        file->size = file->duration * kBytesPerSecond;
        ChangedForAll(&Client::folderChanged);
    }
}

void UsbStick::Advance(uint32_t seconds)
{
    // Pause stops the time; forward and rewind let it run on at the normal rate.
    if (!playing_ || mode_ == 1)
        return;
    playElapsed_ += seconds;
    // One step can span several files. With 28 of 30 seconds played, a step of 5 gives 33, and the
    // 3 seconds over are carried into the next file.
    while (playing_ && playElapsed_ >= playTotal_) {
        const uint32_t over = playElapsed_ - playTotal_;
        if (!PlayQueueEntry()) {
            // With the queue empty, loop repeats the current file, not the whole playlist. A file
            // of zero length must stop here, as the while condition would stay true forever.
            if (!loop_ || playTotal_ == 0) {
                playing_ = false;
                mode_ = 0;
                return;
            }
        }
        playElapsed_ = over;
    }
}

// The fixed bytes are read by index, so the caller must pass complete frames. Branch order
// matters: status and source frames are answered even without a stick and use up no busy answers,
// and the not-ready count is touched only once the busy count is spent.
std::vector<uint8_t> UsbStick::Answer(const std::vector<uint8_t>& frame, uint8_t answerId, int client,
                                      DeviceMemory& memory)
{
    const uint8_t code = frame[3];
    Client& c = clients_[client];
    std::vector<uint8_t> answer;
    if (code == kStatus) {
        answer = Status(frame[4], c, memory);
    } else if (code == kSource || code == kFileSpan) {
        Sources(frame, memory);
        answer = Head(0, code);
        answer.push_back(kAck);
        // Family 28 gets one byte more here: 13 bytes plus the end byte make 14.
        if (code == kSource && memory.Family() == 28)
            answer.resize(kShortest, 0);
        answer = Finish(std::move(answer));
    } else if (!present_) {
        answer = StatusOnly(0, code, kNone);
    } else if (busyAnswers_ > 0) {
        --busyAnswers_;
        answer = StatusOnly(0, code, kBusy);
    } else if (entriesNotReady_ > 0 && (code == kBrowse || code == kListRead) && frame[4] == 1) {
        --entriesNotReady_;
        answer = StatusOnly(0, code, kAck);
    } else if (code == kBrowse) {
        answer = Browse(frame, c);
    } else if (code == kTransport) {
        answer = Transport(frame);
    } else if (code == kListRead) {
        answer = PlaylistRead(frame, c);
    } else {
        answer = PlaylistWrite(frame, c);
    }
    answer[2] = answerId;
    return answer;
}

std::vector<uint8_t> UsbStick::Browse(const std::vector<uint8_t>& frame, Client& client)
{
    const uint8_t sub = frame[4];
    if (sub == 1) {
        if (!client.listing || client.next >= client.folder.size())
            return StatusOnly(0, kBrowse, kNone);
        // Entries come from the copy made at opening, so changes to the stick cannot shift the
        // position between two requests.
        const Entry& e = client.folder[client.next++];
        return EntryAnswer(kBrowse, static_cast<uint8_t>(e.type), e.name, e);
    }
    if (sub == 224) {
        client.listing = false;
        return StatusOnly(0, kBrowse, kAck);
    }
    if (sub == 2) {
        const std::string name = TextOf(frame, 7, frame[6]);
        if (Child(Current(), name, 0) == nullptr)
            return StatusOnly(0, kBrowse, kNone);
        // Keeps the stick's own spelling, so a request for "music" makes the current path show
        // "Music".
        current_.push_back(Child(Current(), name, 0)->name);
    } else if (sub == 3) {
        if (!current_.empty())
            current_.pop_back();
    } else if (sub != 0) {
        return StatusOnly(0, kBrowse, kNone);
    }
    // Subcodes 0, 2 and 3 all end here and start a new listing from its first entry; going up at
    // the root just lists the root again. The current folder moves for all clients, though their
    // open listings stay as they are.
    client.listing = true;
    client.folder = Current()->children;
    client.next = 0;
    std::vector<uint8_t> answer = Head(0, kBrowse);
    PutText(answer, 0, CurrentPath());
    return Finish(std::move(answer));
}

std::vector<uint8_t> UsbStick::Transport(const std::vector<uint8_t>& frame)
{
    const uint8_t sub = frame[4];
    const bool on = frame[5] != 0;
    switch (sub) {
    case 0: {
        const Entry* entry = Child(Current(), TextOf(frame, 6, frame[5]));
        if (entry == nullptr || !StartPlaying(*entry))
            return StatusOnly(0, kTransport, kNone);
        break;
    }
    case 1: {
        // Low byte first. The top byte is widened before the shift, since 128 or more shifted by
        // 24 does not fit a signed int.
        const uint32_t stamp = frame[5] | (frame[6] << 8) | (frame[7] << 16) | (uint32_t{frame[8]} << 24);
        if (!RecordFromPanel(stamp))
            return StatusOnly(0, kTransport, kNone);
        break;
    }
    case 2:
    case 3:
    case 4:
        // Subcodes 2, 3 and 4 become modes 1, 2 and 3, or 0 when switched off. With nothing
        // playing they are acknowledged without effect.
        if (playing_)
            mode_ = on ? sub - 1 : 0;
        break;
    case 5: StopFromPanel(); break;
    case 6: StopRecording(); break;
    case 7: loop_ = true; break;
    case 8: loop_ = false; break;
    default: return StatusOnly(0, kTransport, kNone);
    }
    return StatusOnly(0, kTransport, kAck);
}

std::vector<uint8_t> UsbStick::Status(int sub, Client& client, const DeviceMemory& memory)
{
    std::vector<uint8_t> answer = Head(0, kStatus);
    if (sub == 1 || sub == 2) {
        const std::string name = (sub == 1 ? playName_ : recordName_).substr(0, 255);
        answer.push_back(static_cast<uint8_t>(name.size()));
        answer.insert(answer.end(), name.begin(), name.end());
        return Finish(std::move(answer));
    }
    // Without a stick both are reported as off, but the state is kept and shows again when the
    // stick returns.
    const bool playing = present_ && playing_;
    const bool recording = present_ && recording_;
    // Bit 0 is recording, bit 1 playing, bit 2 loop and bits 3 and 4 the mode: a paused, looping
    // file gives 2 + 4 + 8 = 14.
    uint8_t flags = static_cast<uint8_t>((recording ? 1 : 0) | (playing ? 2 : 0) | (loop_ ? 4 : 0) |
                                         ((playing ? mode_ : 0) << 3));
    flags |= static_cast<uint8_t>((client.recNameChanged ? 0x20 : 0) | (client.playNameChanged ? 0x40 : 0) |
                                  (client.folderChanged ? 0x80 : 0));
    // Each change is reported once to each client. Name requests return earlier and leave the
    // flags up.
    client.recNameChanged = client.playNameChanged = client.folderChanged = false;
    answer.push_back(flags);
    PutLong(answer, playing ? playElapsed_ : 0);
    PutLong(answer, playing ? playTotal_ : 0);
    const uint32_t recorded = recording ? clock_ - recordStart_ : 0;
    PutLong(answer, recorded);
    // The minimum keeps the unsigned subtraction from wrapping: 60 recorded seconds leave 14340,
    // and from 14400 on the room is 0.
    PutLong(answer, recording ? kRoomSeconds - std::min(recorded, kRoomSeconds) : 0);
    const int family = memory.Family();
    const SourceAddresses at = AddressesOf(family);
    answer.push_back(memory.At(kSrcType));
    for (int k = 0; k < 2 * at.maskBytes; ++k)
        answer.push_back(memory.At(kInMask + k));
    for (int address : {at.preGeq, at.preGeq + 1, at.out, at.out + 1, at.span})
        answer.push_back(memory.At(address));
    // The fields already fill this exactly: 21 bytes up to the times, then 10 for family 16 or 14
    // for family 28.
    answer.resize(family == 28 ? 35 : 31, 0);
    answer.push_back(kEnd);
    return answer;
}

void UsbStick::Sources(const std::vector<uint8_t>& frame, DeviceMemory& memory)
{
    const int family = memory.Family();
    const SourceAddresses at = AddressesOf(family);
    if (frame[3] == kFileSpan) {
        memory.WriteByte(at.span, frame[4]);
        return;
    }
    // Both sides' values, most significant byte first: a2..a5 (family 16) or eight bytes from
    // frame byte 5 (family 28).
    const std::size_t width = static_cast<std::size_t>(at.maskBytes);
    const std::size_t first = 5;
    const uint8_t type = frame[4];
    memory.WriteByte(kSrcType, type);
    for (int side = 0; side < 2; ++side) {
        const std::size_t from = first + width * static_cast<std::size_t>(side);
        // Type 0 stores all bytes of each side's mask. Types 1 and 2 store only the last, lowest
        // byte per side: frame bytes 6 and 8 for family 16, 8 and 12 for family 28. Fields of the
        // types not chosen keep their values.
        if (type == 0) {
            for (std::size_t j = 0; j < width; ++j)
                memory.WriteByte(kInMask + side * at.maskBytes + static_cast<int>(j), frame[from + j]);
        } else if (type == 1 || type == 2) {
            memory.WriteByte((type == 1 ? at.out : at.preGeq) + side, frame[from + width - 1]);
        }
    }
}

std::vector<uint8_t> UsbStick::PlaylistRead(const std::vector<uint8_t>& frame, Client& client)
{
    const uint8_t sub = frame[4];
    if (sub == 0) {
        const Entry* list = Child(Current(), TextOf(frame, 7, frame[6]), 2);
        // An empty playlist is refused like a missing one, and a failed open also ends a read that
        // was in progress.
        client.playlistOpen = list != nullptr && !list->paths.empty();
        if (!client.playlistOpen)
            return StatusOnly(0, kListRead, kNone);
        client.playlist = list->paths;
        client.nextEntry = 0;
        return StatusOnly(0, kListRead, kAck);
    }
    if (sub == 224) {
        client.playlistOpen = false;
        return StatusOnly(0, kListRead, kAck);
    }
    if (sub != 1 || !client.playlistOpen || client.nextEntry >= client.playlist.size())
        return StatusOnly(0, kListRead, kNone);
    const std::string path = client.playlist[client.nextEntry++];
    const Entry* file = FindEntry(path);
    // A path whose file is gone is still listed, with zeros for size, date, time and duration.
    const Entry none;
    return EntryAnswer(kListRead, 1, path, file != nullptr ? *file : none);
}

std::vector<uint8_t> UsbStick::PlaylistWrite(const std::vector<uint8_t>& frame, Client& client)
{
    const uint8_t sub = frame[4];
    if (sub == 0) {
        const std::size_t n = frame[6];
        const std::string path = TextOf(frame, 7, n);
        std::vector<std::string> parts;
        if (writeProtected_ || !SplitPath(path, parts) || parts.empty())
            return StatusOnly(0, kListWrite, kNone);
        client.writing = true;
        client.writePath = path;
        // The stamp follows the text: a path of 12 characters puts it in bytes 19 to 22.
        client.writeStamp = frame[7 + n] | (frame[8 + n] << 8) | (frame[9 + n] << 16) | (uint32_t{frame[10 + n]} << 24);
        client.written.clear();
        return StatusOnly(0, kListWrite, kAck);
    }
    if (sub == 1) {
        const std::string path = TextOf(frame, 7, frame[6]);
        const Entry* file = FindEntry(path);
        // A refused path leaves the write open, so the client can go on with the next one.
        if (!client.writing || file == nullptr || file->type != 1)
            return StatusOnly(0, kListWrite, kNone);
        client.written.push_back(path);
        return StatusOnly(0, kListWrite, kAck);
    }
    if (sub != 224 || !client.writing)
        return StatusOnly(0, kListWrite, kNone);
    // The list reaches the stick only at this closing step, replacing an entry of the same name.
    // The write ends even if the parent folder is missing, so a retry must begin again with
    // subcode 0.
    client.writing = false;
    Entry list;
    list.type = 2;
    list.paths = client.written;
    list.fatDate = static_cast<uint16_t>(client.writeStamp >> 16);
    list.fatTime = static_cast<uint16_t>(client.writeStamp);
    return StatusOnly(0, kListWrite, AddEntry(client.writePath, list) != nullptr ? kAck : kNone);
}

}  // namespace qzsim
