#include "screens/strips/StripRecordMap.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qz;
using namespace qz::strips;

namespace {

TEST(StripRecordMap, MasksReadAndWriteHighByteFirst)
{
    std::vector<uint8_t> record(3104, 0);
    const auto& map28 = RecordMapFor(1);
    // Channel 29 of the large family lies in the first (high) byte, at offset 300.
    uint32_t mute = ToggleMaskBit(ReadMask(record, InMuteMaskRef(map28)), 29);
    WriteMask(record, InMuteMaskRef(map28), mute);
    EXPECT_EQ(record[300], 0x20);
    EXPECT_EQ(record[303], 0x00);

    // Bits the strips do not own, the top bit included, are written back as the mixer holds them.
    record[300] = 0xFF;
    mute = ReadMask(record, InMuteMaskRef(map28));
    EXPECT_EQ(mute, 0xFF000000u);
    WriteMask(record, InMuteMaskRef(map28), ToggleMaskBit(mute, 0));
    EXPECT_EQ(record[300], 0xFF);
    EXPECT_EQ(record[303], 0x01);

    // Group-interleaved tables: DCA 1, low byte of the small family at 1464.
    const auto& map16 = RecordMapFor(0);
    WriteMask(record, DcaMaskRef(map16, 1), ToggleMaskBit(0, 3));
    EXPECT_EQ(record[1464], 0x08);
    EXPECT_EQ(record[1460], 0x00);
    // Mute group 2 of the small family: high 1424, low 1428.
    WriteMask(record, MuteGroupMaskRef(map16, 2), 0x0120);
    EXPECT_EQ(record[1424], 0x01);
    EXPECT_EQ(record[1428], 0x20);
}

TEST(StripRecordMap, PartnerOfAPairMember)
{
    EXPECT_EQ(PartnerOf(4), 5);
    EXPECT_EQ(PartnerOf(5), 4);
}

} // namespace
