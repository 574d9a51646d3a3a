/*
 * Builds the loader's requests and checks its answers, with no input or output of its own. A
 * payload is laid out first, then wrapped with head and CRC; an answer is judged by its head, then
 * its CRC, and only then by its code. Both directions share the same CRC and byte order.
 */
#include "platform/firmware/LoaderMessages.h"

#include <algorithm>

namespace qz::firmware {

namespace {

// Eight tables let the CRC take eight bytes a step (slicing by eight): table k gives the CRC of
// a byte followed by k zero bytes.
using CrcTables = std::array<std::array<uint32_t, 256>, 8>;

constexpr CrcTables MakeCrcTables()
{
    CrcTables t{};
    for (uint32_t n = 0; n < 256; ++n) {
        // Divides one byte by the reflected polynomial, lowest bit first: 128 shifts down to 1 in
        // seven steps, and the eighth gives 0xEDB88320.
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][n] = c;
    }
    // Table k is built from table k - 1, so the order must ascend and table 0 must be complete.
    for (std::size_t k = 1; k < t.size(); ++k)
        for (uint32_t n = 0; n < 256; ++n)
            t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
    return t;
}

constexpr CrcTables kCrcTables = MakeCrcTables();

// Assembles the word byte by byte, so the result does not depend on the host's byte order or on
// alignment.
uint32_t LittleWord(const uint8_t* p)
{
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// Four bytes, high first, from `at` on.
void PutWord(std::vector<uint8_t>& out, std::size_t at, uint32_t value)
{
    // Overwrites bytes in place, so the vector must already reach at + 4.
    for (std::size_t i = 0; i < 4; ++i)
        out[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

uint32_t WordAt(std::span<const uint8_t> bytes, std::size_t at)
{
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// Codes 5, 6 and 8 are left out: the loader raises them itself for a missing host, a time-out and
// WLAN mode.
bool IsReportedCode(uint8_t code)
{
    return code == EventWrongFile || code == EventFlashProtected || code == EventEraseFailed ||
           code == EventWriteFailed || code == EventChecksum;
}

}  // namespace

uint32_t Crc32(std::span<const uint8_t> bytes)
{
    const auto& t = kCrcTables;
    uint32_t c = 0xFFFFFFFFu;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        // The running CRC is 32 bits wide, so it mixes into the first four bytes only.
        const uint32_t low = c ^ LittleWord(&bytes[i]);
        const uint32_t high = LittleWord(&bytes[i + 4]);
        // The first byte has seven more behind it in this step and takes table 7; the last has
        // none and takes table 0.
        c = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^ t[4][low >> 24] ^
            t[3][high & 0xFF] ^ t[2][(high >> 8) & 0xFF] ^ t[1][(high >> 16) & 0xFF] ^ t[0][high >> 24];
    }
    // Takes the remaining 0 to 7 bytes singly: 20 bytes make two steps of eight and four single
    // ones. Empty input gives 0.
    for (; i < bytes.size(); ++i)
        c = t[0][(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::vector<uint8_t> BuildLoaderMessage(uint8_t type, std::span<const uint8_t> payload)
{
    if (payload.size() > kMaxLoaderPayload)
        return {};
    std::vector<uint8_t> message(kLoaderHeadLength + payload.size() + kLoaderCrcLength);
    std::copy(kLoaderMagic.begin(), kLoaderMagic.end(), message.begin());
    message[4] = type;
    // A full data chunk has a payload of 4 + 1024 = 1028 bytes, written as 04 04.
    message[5] = static_cast<uint8_t>(payload.size() >> 8);
    message[6] = static_cast<uint8_t>(payload.size());
    std::copy(payload.begin(), payload.end(), message.begin() + kLoaderHeadLength);
    const std::size_t crcAt = kLoaderHeadLength + payload.size();
    // The CRC leaves out the magic. For an 8-byte payload it covers bytes 4 to 14 and is stored at
    // 15, making 19 bytes in all.
    PutWord(message, crcAt, Crc32(std::span(message).subspan(kLoaderMagic.size(), crcAt - kLoaderMagic.size())));
    return message;
}

std::vector<uint8_t> HelloPayload(uint32_t fileSize, uint32_t fileCrc)
{
    std::vector<uint8_t> payload(8);
    PutWord(payload, 0, fileSize);
    PutWord(payload, 4, fileCrc);
    return payload;
}

std::vector<uint8_t> DataPayload(uint32_t offset, std::span<const uint8_t> chunk)
{
    std::vector<uint8_t> payload(4 + chunk.size());
    PutWord(payload, 0, offset);
    std::copy(chunk.begin(), chunk.end(), payload.begin() + 4);
    return payload;
}

std::optional<std::size_t> LoaderAnswerLength(std::span<const uint8_t> head)
{
    // The size test comes first because the others index into the head. An answer's payload is
    // exactly one byte, hence the fixed length of 12.
    if (head.size() < kLoaderHeadLength || !std::equal(kLoaderMagic.begin(), kLoaderMagic.end(), head.begin()) ||
        head[4] != LoaderAnswer || head[5] != 0 || head[6] != 1)
        return std::nullopt;
    return kAnswerLength;
}

int LoaderAnswerEvent(std::span<const uint8_t> answer)
{
    if (answer.size() != kAnswerLength || !LoaderAnswerLength(answer))
        return EventChecksum;
    const std::size_t crcAt = answer.size() - kLoaderCrcLength;
    // Covers bytes 4 to 7: type, the two length bytes and the code.
    const auto covered = answer.subspan(kLoaderMagic.size(), crcAt - kLoaderMagic.size());
    if (Crc32(covered) != WordAt(answer, crcAt))
        return EventChecksum;
    const uint8_t code = answer[kLoaderHeadLength];
    if (code == 0)
        return EventProgress;
    // A code outside the reportable ones, such as 5, becomes EventChecksum, so the peer cannot be
    // mistaken for a local failure.
    return IsReportedCode(code) ? int{code} : int{EventChecksum};
}

}  // namespace qz::firmware
