/*
 * Checks and splits a raw announcement, and turns mode, model code, unique id and name into text.
 * No state is shared. A model name leads back to its family through FamilyOfModelName, while the
 * boot loader name and unknown names lead to none, so callers must handle an empty result.
 */
#include "link/connect/AnnounceMessage.h"

namespace qz::connect {

std::optional<AnnounceMessage> ParseAnnounce(std::span<const uint8_t> msg)
{
    // The exact length is tested first, which makes the fixed indexes below valid.
    if (msg.size() != kAnnounceLength)
        return std::nullopt;
    unsigned sum = 0;
    for (std::size_t i = 0; i + 1 < kAnnounceLength; ++i)
        sum += msg[i];
    // If the first 25 bytes add up to 0x1A3, the last one must be 0xA3.
    if (msg[0] != kAnnounceKind || msg[kAnnounceLength - 1] != (sum & 0xFF))
        return std::nullopt;

    AnnounceMessage parsed;
    parsed.mode = msg[1];
    parsed.modelCode = msg[2];
    // The id fills bytes 3 to 8 and the name bytes 9 to 24, which leaves byte 25 for the checksum.
    for (std::size_t i = 0; i < parsed.uniqueId.size(); ++i)
        parsed.uniqueId[i] = msg[3 + i];
    for (std::size_t i = 0; i < parsed.name.size(); ++i)
        parsed.name[i] = msg[9 + i];
    return parsed;
}

std::string ModeText(uint8_t mode)
{
    switch (mode) {
    case 0: return "LAN";
    case 1: return "WLAN";
    default: return {};
    }
}

std::string AnnouncedModelName(uint8_t modelCode)
{
    switch (modelCode) {
    case 0: return "QZ16A";
    case 1: return "QZ16D";
    case 2: return "QZ16E";
    case 16: return "QZ28A";
    case 17: return "QZ28D";
    case 18: return "QZ28E";
    case kBootLoaderModelCode: return kBootLoaderName;
    default: return {};
    }
}

std::optional<int16_t> FamilyOfModelName(std::string_view modelName)
{
    if (modelName == "QZ16A" || modelName == "QZ16D" || modelName == "QZ16E")
        return 0;
    if (modelName == "QZ28A" || modelName == "QZ28D" || modelName == "QZ28E")
        return 1;
    return std::nullopt;
}

std::string UniqueIdText(std::span<const uint8_t> idBytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(idBytes.size() * 2);
    for (uint8_t b : idBytes) {
        // High half first, so 0x3F becomes "3F" and leading zeros are kept.
        text.push_back(kDigits[b >> 4]);
        text.push_back(kDigits[b & 0x0F]);
    }
    return text;
}

std::string TrimTrailingSpaces(std::string_view text)
{
    std::size_t end = text.size();
    // Text made of spaces alone ends as an empty string.
    while (end > 0 && text[end - 1] == ' ')
        --end;
    return std::string(text.substr(0, end));
}

} // namespace qz::connect
