#pragma once
// The simulated mixer's USB stick with its player and recorder: folders, audio files (size, FAT
// date and time, duration) and playlists (lists of full paths) under the root "0:\", one current
// folder, a listing and a playlist read per client, playback of files and playlists, recording
// into a new file, and the status report with the recording sources and file span kept in the
// device memory's setup bytes. Times run on a clock the caller sets. Paths are "0:\" followed by
// folder names separated by "\"; names compare without regard to case, as on a FAT stick.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qzsim {

class DeviceMemory;

class UsbStick {
public:
    struct Entry {
        std::string name;  // single-byte text
        int type = 1;      // 0 folder, 1 audio file, 2 playlist
        uint32_t size = 0;
        uint16_t fatDate = 0;
        uint16_t fatTime = 0;
        uint32_t duration = 0;  // seconds
        std::vector<Entry> children;       // a folder's entries
        std::vector<std::string> paths;    // a playlist's entries
    };

    // Bytes a second of recorded audio takes on the stick, and the stick's recording room.
    static constexpr uint32_t kBytesPerSecond = 192000;
    static constexpr uint32_t kRoomSeconds = 4 * 3600;

    // A stick with a few folders, audio files and a playlist.
    UsbStick();

    // The whole answer to a frame of codes 48 to 54 from `client` (answer byte 2 = answerId).
    std::vector<uint8_t> Answer(const std::vector<uint8_t>& frame, uint8_t answerId, int client,
                                DeviceMemory& memory);

    // --- Changes made on the mixer itself or on the stick ---------------------------------------
    void Clear();                          // an empty stick, current folder the root
    void SetPresent(bool present);         // without a stick every browse, transport and
                                           // playlist answer is 254
    void SetBusyAnswers(int count);        // the next `count` of those answers are 255
    void SetWriteProtected(bool on);       // a playlist create is refused with 254
    void SetEntriesNotReady(int count);    // the next `count` next-entry requests of listings
                                           // and playlist reads are answered 224, not ready
    void SetClock(uint32_t seconds);       // playback and recording times follow it; it never
                                           // goes back
    bool AddFolder(const std::string& path);
    bool AddFile(const std::string& path, uint32_t size, uint32_t duration, uint16_t fatDate, uint16_t fatTime);
    bool AddPlaylist(const std::string& path, const std::vector<std::string>& entries);
    bool PlayFromPanel(const std::string& path);
    void StopFromPanel();
    bool RecordFromPanel(uint32_t fatStamp);
    void StopRecordFromPanel();

    // --- What the stick holds and does -----------------------------------------------------------
    std::string CurrentPath() const;
    const Entry* Find(const std::string& path) const;
    bool Playing() const { return playing_; }
    bool Recording() const { return recording_; }
    bool Loop() const { return loop_; }
    int Mode() const { return mode_; }
    std::string PlayName() const { return playName_; }
    std::string RecordName() const { return recordName_; }

private:
    struct Client {
        bool listing = false;
        std::vector<Entry> folder;  // the listing's entries as they were when it was opened
        std::size_t next = 0;
        bool playlistOpen = false;
        std::vector<std::string> playlist;
        std::size_t nextEntry = 0;
        bool writing = false;
        std::string writePath;
        uint32_t writeStamp = 0;
        std::vector<std::string> written;
        bool recNameChanged = false;
        bool playNameChanged = false;
        bool folderChanged = false;
    };

    Entry* FindEntry(const std::string& path);
    Entry* FolderAt(const std::vector<std::string>& folders);
    Entry* Current() { return FolderAt(current_); }
    Entry* Child(Entry* folder, const std::string& name, int type = -1);
    Entry* AddEntry(const std::string& path, Entry entry);
    void ChangedForAll(bool Client::*flag);

    std::vector<uint8_t> Browse(const std::vector<uint8_t>& frame, Client& client);
    std::vector<uint8_t> Transport(const std::vector<uint8_t>& frame);
    std::vector<uint8_t> Status(int sub, Client& client, const DeviceMemory& memory);
    std::vector<uint8_t> PlaylistRead(const std::vector<uint8_t>& frame, Client& client);
    std::vector<uint8_t> PlaylistWrite(const std::vector<uint8_t>& frame, Client& client);
    void Sources(const std::vector<uint8_t>& frame, DeviceMemory& memory);

    bool StartPlaying(const Entry& entry);
    bool PlayQueueEntry();
    void StopRecording();
    void Advance(uint32_t seconds);

    Entry root_;
    std::vector<std::string> current_;  // folder names below the root
    std::map<int, Client> clients_;
    bool present_ = true;
    int busyAnswers_ = 0;
    bool writeProtected_ = false;
    int entriesNotReady_ = 0;
    uint32_t clock_ = 0;

    bool playing_ = false;
    bool loop_ = false;
    int mode_ = 0;  // 0 none, 1 pause, 2 forward, 3 rewind
    std::string playName_;
    uint32_t playElapsed_ = 0;
    uint32_t playTotal_ = 0;
    std::vector<std::string> queue_;  // the rest of a playlist being played
    bool recording_ = false;
    std::string recordName_;
    std::string recordPath_;
    uint32_t recordStart_ = 0;
    int recordings_ = 0;
};

}  // namespace qzsim
