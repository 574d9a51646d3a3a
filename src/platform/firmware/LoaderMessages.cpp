#include "platform/firmware/LoaderMessages.h"

#include <algorithm>

namespace qz::firmware {

namespace {

constexpr std::array<uint32_t, 256> MakeCrcTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

void PutWord(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

uint32_t WordAt(std::span<const uint8_t> bytes, std::size_t at)
{
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

bool IsReportedCode(uint8_t code)
{
    return code == EventWrongFile || code == EventFlashProtected || code == EventEraseFailed ||
           code == EventWriteFailed || code == EventChecksum;
}

}  // namespace

uint32_t Crc32(std::span<const uint8_t> bytes)
{
    uint32_t c = 0xFFFFFFFFu;
    for (const uint8_t b : bytes)
        c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::vector<uint8_t> BuildLoaderMessage(uint8_t type, std::span<const uint8_t> payload)
{
    std::vector<uint8_t> message(kLoaderMagic.begin(), kLoaderMagic.end());
    message.push_back(type);
    message.push_back(static_cast<uint8_t>(payload.size() >> 8));
    message.push_back(static_cast<uint8_t>(payload.size()));
    message.insert(message.end(), payload.begin(), payload.end());
    PutWord(message, Crc32(std::span(message).subspan(kLoaderMagic.size())));
    return message;
}

std::vector<uint8_t> HelloPayload(uint32_t fileSize, uint32_t fileCrc)
{
    std::vector<uint8_t> payload;
    PutWord(payload, fileSize);
    PutWord(payload, fileCrc);
    return payload;
}

std::vector<uint8_t> DataPayload(uint32_t offset, std::span<const uint8_t> chunk)
{
    std::vector<uint8_t> payload;
    PutWord(payload, offset);
    payload.insert(payload.end(), chunk.begin(), chunk.end());
    return payload;
}

std::optional<std::size_t> LoaderAnswerLength(std::span<const uint8_t> head)
{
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
    const auto covered = answer.subspan(kLoaderMagic.size(), crcAt - kLoaderMagic.size());
    if (Crc32(covered) != WordAt(answer, crcAt))
        return EventChecksum;
    const uint8_t code = answer[kLoaderHeadLength];
    if (code == 0)
        return EventProgress;
    return IsReportedCode(code) ? int{code} : int{EventChecksum};
}

}  // namespace qz::firmware
