/*
 * Checks the parser for announce messages and the helpers that turn its fields into text or a
 * family number. A builder makes one well-formed message, and the refusal test alters copies of it
 * so that each has a single defect. The remaining tests pin the check byte's arithmetic and the
 * code tables.
 */
#include "link/connect/AnnounceMessage.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

using namespace qz::connect;

namespace {

// Places the id at 3 to 8 and the name at 9 to 24, padded with spaces or cut to 16 characters. The
// check byte at 25 sums the 25 bytes before it, so it must be computed last.
std::vector<uint8_t> Announcement(uint8_t mode, uint8_t model, std::string name)
{
    std::vector<uint8_t> msg(kAnnounceLength, 0);
    msg[0] = kAnnounceKind;
    msg[1] = mode;
    msg[2] = model;
    const uint8_t id[6] = {0x00, 0x0A, 0xFF, 0x10, 0x01, 0xB2};
    std::copy(std::begin(id), std::end(id), msg.begin() + 3);
    name.resize(16, ' ');
    std::copy(name.begin(), name.end(), msg.begin() + 9);
    msg[25] = static_cast<uint8_t>(std::accumulate(msg.begin(), msg.begin() + 25, 0u) & 0xFF);
    return msg;
}

} // namespace

TEST(AnnounceMessage, ValidMessageGivesItsFields)
{
    const auto msg = Announcement(1, 17, "Stage");
    const auto parsed = ParseAnnounce(msg);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->mode, 1);
    EXPECT_EQ(parsed->modelCode, 17);
    EXPECT_EQ(UniqueIdText(parsed->uniqueId), "000AFF1001B2");
    const std::string name(parsed->name.begin(), parsed->name.end());
    EXPECT_EQ(TrimTrailingSpaces(name), "Stage");
    EXPECT_EQ(TrimTrailingSpaces(" Lead           "), " Lead");
    EXPECT_EQ(TrimTrailingSpaces("                "), "");
}

TEST(AnnounceMessage, MalformedMessagesAreRefused)
{
    const auto good = Announcement(0, 0, "A");
    auto badCheck = good;
    badCheck[25] = static_cast<uint8_t>(badCheck[25] + 1);
    auto badKind = good;
    // The kind byte is normally 22 (0x16), so 0x17 raises the sum by one. Raising the check byte
    // by one as well leaves the kind as the sole reason for refusal.
    badKind[0] = 0x17;
    badKind[25] = static_cast<uint8_t>(badKind[25] + 1);  // check byte still matches the sum
    auto shorter = good;
    shorter.pop_back();
    auto longer = good;
    longer.push_back(0);

    for (const auto* msg : {&badCheck, &badKind, &shorter, &longer})
        EXPECT_FALSE(ParseAnnounce(*msg)) << msg->size();
    EXPECT_FALSE(ParseAnnounce({}));
    EXPECT_TRUE(ParseAnnounce(good));
}

TEST(AnnounceMessage, CheckByteIsLowEightBitsOfTheSum)
{
    // Bytes that add up to 300 need the check byte 44.
    std::vector<uint8_t> msg(kAnnounceLength, 0);
    // The other bytes stay zero, so a name made of zero bytes is no ground for refusal.
    msg[0] = kAnnounceKind;                         // 22
    msg[3] = 200;
    msg[4] = 78;                                    // 22 + 200 + 78 = 300
    msg[25] = 44;
    EXPECT_TRUE(ParseAnnounce(msg));
    msg[25] = 45;
    EXPECT_FALSE(ParseAnnounce(msg));
}

TEST(AnnounceMessage, ModeAndModelTables)
{
    // Code 255 has a name but no family. Codes 3 and 19 lie just past the two model ranges and
    // give an empty name, which in turn has no family.
    struct Case { uint8_t code; const char* name; std::optional<int16_t> family; };
    const Case cases[] = {
        {0, "QZ16A", 0}, {1, "QZ16D", 0}, {2, "QZ16E", 0}, {16, "QZ28A", 1}, {17, "QZ28D", 1},
        {18, "QZ28E", 1}, {255, "QZ BOOTLOADER", std::nullopt}, {3, "", std::nullopt},
        {19, "", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnnouncedModelName(c.code), c.name) << int(c.code);
        EXPECT_EQ(FamilyOfModelName(AnnouncedModelName(c.code)), c.family) << int(c.code);
    }
    EXPECT_EQ(ModeText(0), "LAN");
    EXPECT_EQ(ModeText(1), "WLAN");
    EXPECT_EQ(ModeText(2), "");
}
