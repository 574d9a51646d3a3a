/*
 * Checks where the mute and solo group tables of both families are written and how their masks are
 * packed, by setting bits in an empty record and looking at the address and bytes that
 * GroupTableWrite returns.
 */
#include "screens/strips/GroupTableWrite.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qz::strips;

namespace {

TEST(GroupTableWrite, AddressesAndSizesOfTheFourTables)
{
    struct Case {
        int family;
        GroupKind kind;
        int address;
        size_t size;
    };
    const Case cases[] = {
        {0, GroupKind::Mute, 0x068E, 8},
        {0, GroupKind::Solo, 0x074A, 8},
        {1, GroupKind::Mute, 0x0B67, 16},
        {1, GroupKind::Solo, 0x0C96, 16},
    };
    for (const auto& c : cases) {
        const auto& map = RecordMapFor(c.family);
        std::vector<uint8_t> record(static_cast<size_t>(map.recordSize), 0);
        const auto write = GroupTableWrite(map, record, c.kind);
        EXPECT_EQ(write.address, c.address);
        EXPECT_EQ(write.bytes.size(), c.size);
    }
}

TEST(GroupTableWrite, TableIsLaidOutGroupAfterGroupHighByteFirst)
{
    const auto& map16 = RecordMapFor(0);
    std::vector<uint8_t> record(1792, 0);
    // Bits 5 and 8 make 0x0120. With two bytes per group, group 2 fills bytes 4 and 5 with 0x01
    // and 0x20.
    WriteMask(record, MuteGroupMaskRef(map16, 2), 0x0120); // channels 5 and 8 in group 2
    const auto w16 = GroupTableWrite(map16, record, GroupKind::Mute);
    EXPECT_EQ(w16.bytes, (std::vector<uint8_t>{0, 0, 0, 0, 0x01, 0x20, 0, 0}));

    const auto& map28 = RecordMapFor(1);
    std::vector<uint8_t> record28(3104, 0);
    WriteMask(record28, SoloGroupMaskRef(map28, 0), 1u << 17); // channel 17: bit 1 of byte 2
    // Masks take four bytes here, so group 3 starts at byte 12, and bit 29 is 0x20 in its highest
    // byte. Bit 17 of group 0 lands in byte 1 as 0x02.
    WriteMask(record28, SoloGroupMaskRef(map28, 3), 1u << 29);
    const auto w28 = GroupTableWrite(map28, record28, GroupKind::Solo);
    EXPECT_EQ(w28.address, 3222);
    ASSERT_EQ(w28.bytes.size(), 16u);
    EXPECT_EQ(w28.bytes[1], 0x02);
    EXPECT_EQ(w28.bytes[12], 0x20);
}

} // namespace
