#pragma once
// The messages our firmware loader exchanges with a mixer's boot loader after the identify:
// "QZFW", a type byte, the payload length (two bytes, high first), the payload and a CRC-32
// (IEEE, high byte first) over type, length and payload. Every request is answered by a
// message of type 0x81 whose one payload byte is 0 for done or the failure code.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qz::firmware {

inline constexpr std::array<uint8_t, 4> kLoaderMagic{'Q', 'Z', 'F', 'W'};

enum LoaderType : uint8_t {
    LoaderHello = 1,   // file size and file CRC-32, four bytes each
    LoaderErase = 2,
    LoaderData = 3,    // four-byte offset, then up to kDataChunk file bytes
    LoaderFinish = 4,
    LoaderAnswer = 0x81,
};

// The codes of the loader's progress event; Progress carries a status text and a percent.
enum LoaderEvent : int {
    EventProgress = 0,
    EventWrongFile = 1,
    EventFlashProtected = 2,
    EventEraseFailed = 3,
    EventWriteFailed = 4,
    EventNoHost = 5,
    EventTimeout = 6,
    EventChecksum = 7,
    EventWlanMode = 8,
};

inline constexpr std::size_t kLoaderHeadLength = 7;  // magic, type, length
inline constexpr std::size_t kLoaderCrcLength = 4;
inline constexpr std::size_t kDataChunk = 1024;
inline constexpr std::size_t kMaxLoaderPayload = 0xFFFF;  // what the two length bytes can say
inline constexpr std::size_t kAnswerLength = kLoaderHeadLength + 1 + kLoaderCrcLength;

uint32_t Crc32(std::span<const uint8_t> bytes);

// Empty for a payload longer than kMaxLoaderPayload.
std::vector<uint8_t> BuildLoaderMessage(uint8_t type, std::span<const uint8_t> payload);
std::vector<uint8_t> HelloPayload(uint32_t fileSize, uint32_t fileCrc);
std::vector<uint8_t> DataPayload(uint32_t offset, std::span<const uint8_t> chunk);

// Reading an answer: its first kLoaderHeadLength bytes tell its whole length, or that it is no
// answer at all (wrong magic, type or length).
std::optional<std::size_t> LoaderAnswerLength(std::span<const uint8_t> head);
// A whole answer: EventProgress (0) when the request was done, otherwise the event to raise:
// the code the boot loader reported (1, 2, 3, 4, 7), or EventChecksum for an answer that is
// malformed, fails its CRC or carries a code no event stands for.
int LoaderAnswerEvent(std::span<const uint8_t> answer);

}  // namespace qz::firmware
