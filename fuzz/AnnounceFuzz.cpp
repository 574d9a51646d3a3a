// Announcement datagrams: only a whole, well-summed 26-byte message is taken, and the texts
// made from its fields keep their forms whatever the bytes.

#include "FuzzSupport.h"

#include "link/connect/AnnounceMessage.h"

#include <cctype>
#include <numeric>

namespace {

// Lays out a valid message: kind, mode, model, six id bytes at 3 to 8, the name at 9 to 24 and the
// checksum at 25. Longer names are cut at 16 characters, shorter ones keep the space padding.
std::vector<uint8_t> Announcement(uint8_t mode, uint8_t model, const char* name)
{
    std::vector<uint8_t> msg(qz::connect::kAnnounceLength, ' ');
    msg[0] = qz::connect::kAnnounceKind;
    msg[1] = mode;
    msg[2] = model;
    for (int i = 0; i < 6; ++i)
        msg[3 + static_cast<std::size_t>(i)] = static_cast<uint8_t>(0x50 + i);
    for (std::size_t i = 0; name[i] != '\0' && i < 16; ++i)
        msg[9 + i] = static_cast<uint8_t>(name[i]);
    // The sum of the first 25 bytes, modulo 256; it must come after the other fields are filled
    // in.
    msg[25] = static_cast<uint8_t>(std::accumulate(msg.begin(), msg.begin() + 25, 0u));
    return msg;
}

}  // namespace

namespace qz::fuzz {

std::vector<std::vector<uint8_t>> Seeds()
{
    auto bad = Announcement(0, 16, "Sum off");
    // Flipping one bit guarantees a wrong sum while the rest stays valid.
    bad[25] ^= 1;
    return {Announcement(0, 0, "Booth 16"), Announcement(1, 18, "Stage\xE9 28"),
            Announcement(7, 255, "Loader"), bad, {0x16}};
}

}  // namespace qz::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qz::connect;
    const std::span<const uint8_t> msg(data, size);
    const auto parsed = ParseAnnounce(msg);
    // The length test comes first, so empty or short input never reaches data[0] or msg.back().
    const bool wellFormed = size == kAnnounceLength && data[0] == kAnnounceKind &&
                            static_cast<uint8_t>(std::accumulate(msg.begin(), msg.end() - 1, 0u)) == msg.back();
    QZ_FUZZ_CHECK(parsed.has_value() == wellFormed);
    if (!parsed)
        return 0;

    const std::string id = UniqueIdText(parsed->uniqueId);
    // Six id bytes, two uppercase hex digits each.
    QZ_FUZZ_CHECK(id.size() == 12);
    for (char c : id)
        QZ_FUZZ_CHECK(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F'));
    const std::string mode = ModeText(parsed->mode);
    QZ_FUZZ_CHECK(mode.empty() || mode == "LAN" || mode == "WLAN");
    const std::string model = AnnouncedModelName(parsed->modelCode);
    if (const auto family = FamilyOfModelName(model))
        QZ_FUZZ_CHECK(*family == 0 || *family == 1);
    const std::string name = TrimTrailingSpaces({reinterpret_cast<const char*>(parsed->name.data()), parsed->name.size()});
    // The empty test guards back(), as a name of spaces alone may trim to nothing.
    QZ_FUZZ_CHECK(name.size() <= parsed->name.size() && (name.empty() || name.back() != ' '));
    return 0;
}
