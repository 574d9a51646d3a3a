#pragma once
// Reading the USB stick's answers (commands 48, 50 and 53): the status byte, the path or entry
// name after its length byte, an entry's six words, the name answers and the recorder's status
// report. Bytes past the end of the given answer read as 0, so no length byte reaches beyond it.

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace qz::usb {

// Status byte 4 of the browse, transport and playlist answers.
inline constexpr uint8_t kUsbAcknowledged = 224;
inline constexpr uint8_t kUsbNoStick = 254;  // also: end of a listing or playlist
inline constexpr uint8_t kUsbBusy = 255;

// Entry types of listings and playlists.
inline constexpr int kUsbFolder = 0;
inline constexpr int kUsbAudioFile = 1;
inline constexpr int kUsbPlaylistFile = 2;

// The six 16-bit words after an entry's name, low byte first on the wire.
struct UsbEntryWords {
    uint16_t SizeLo = 0;
    uint16_t SizeHi = 0;
    uint16_t FatTime = 0;
    uint16_t FatDate = 0;
    uint16_t DurationLo = 0;
    uint16_t DurationHi = 0;
    bool operator==(const UsbEntryWords&) const = default;
};

// The recorder's state as the status answer (command 50 sub-code 0) reports it, and the file
// name of the last name answer.
struct UsbStatusReport {
    int Recording = 0;
    int Playing = 0;
    int Loop = 0;
    int FrpMode = 0;  // 0 none, 1 pause, 2 forward, 3 rewind
    int RecNameChanged = 0;
    int PlayNameChanged = 0;
    int FolderChanged = 0;
    uint16_t PlayElapsedHi = 0, PlayElapsedLo = 0;
    uint16_t PlayTotalHi = 0, PlayTotalLo = 0;
    uint16_t RecElapsedHi = 0, RecElapsedLo = 0;
    uint16_t RecRemainHi = 0, RecRemainLo = 0;
    uint8_t SrcType = 0;
    // [side][byte], side 0 REC L, 1 REC R; two bytes a side in family 0, four in family 1.
    std::array<std::array<uint8_t, 4>, 2> InMask{};
    std::array<uint8_t, 2> PreGeqMask{};
    std::array<uint8_t, 2> OutMask{};
    uint8_t FileSpan = 0;
    std::string Name;  // UTF-8
};

// Byte k of an answer, 0 beyond its end.
uint8_t AnswerByte(std::span<const uint8_t> answer, std::size_t k);
// The text of a browse or playlist answer: byte 6 characters from byte 7, as UTF-8.
std::string AnswerText(std::span<const uint8_t> answer);
// The six words after that text.
UsbEntryWords AnswerEntryWords(std::span<const uint8_t> answer);
// The file name of a name answer (command 50 sub-codes 1 and 2): byte 4 characters from byte 5.
std::string NameAnswerText(std::span<const uint8_t> answer);

// Fills the report from a status answer of the family (0 or 1). The playback and recording
// times are taken only when asked for; otherwise the report keeps its times.
void DecodeStatusAnswer(std::span<const uint8_t> answer, int family, bool takePlayTimes, bool takeRecTimes,
                        UsbStatusReport& report);

}  // namespace qz::usb
