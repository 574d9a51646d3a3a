/*
 * Checks the bit operations on 32-bit channel masks, first as plain arithmetic and then through
 * the bytes of a record. A mask is read from its bytes, changed as a value and written back, so
 * the last test follows that path and also looks at the neighbouring bytes.
 */
#include "state/ChannelMask.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace qz;

namespace {

TEST(ChannelMask, ToggleChangesOnlyItsBit)
{
    struct Case {
        uint32_t mask;
        int bit;
        uint32_t expected;
    };
    const std::array<Case, 7> cases{{
        {0, 5, 0x20},
        {0x20, 5, 0},
        {0x80000020u, 5, 0x80000000u}, // clearing keeps the top bit
        {0x80000000u, 0, 0x80000001u}, // setting keeps it too
        {7, 31, 0x80000007u},          // the top bit is a bit like any other
        {0x80000000u, 31, 0},
        {7, 32, 7},                    // no such bit: unchanged
    }};
    for (const Case& c : cases)
        EXPECT_EQ(ToggleMaskBit(c.mask, c.bit), c.expected) << c.mask << " bit " << c.bit;
    // A negative bit number leaves the mask as it is, just as 32 does; shifting by either would be
    // undefined in C++.
    EXPECT_EQ(ToggleMaskBit(7, -1), 7u);
}

TEST(ChannelMask, PartnerCopiesTheBitItDoesNotFlipIt)
{
    // Bit 4 is the source and bit 5 takes its value, so a partner that already agrees stays as it
    // is.
    EXPECT_EQ(CopyMaskBit(0b110000, 4, 5), 0b110000u);
    EXPECT_EQ(CopyMaskBit(0b100000, 4, 5), 0b000000u);
    EXPECT_EQ(CopyMaskBit(0b010000, 4, 5), 0b110000u);
    EXPECT_EQ(CopyMaskBit(0x80000000u | 0b10000, 4, 5), 0x80000000u | 0b110000u);
}

TEST(ChannelMask, OneTwoAndFourByteFieldsHighByteFirst)
{
    std::vector<uint8_t> record(16, 0xAA);
    // 1 byte at 0; 2 bytes at 2, 3; 4 interleaved bytes at 4, 8, 12, ... (step 4).
    const MaskRef one{0, 1, 1};
    const MaskRef two{2, 1, 2};
    // Offset 4 with step 3 puts the mask in bytes 4, 7, 10 and 13, the first holding bits 31 to
    // 24.
    const MaskRef four{4, 3, 4};
    record[0] = 0x81;
    record[2] = 0x01;
    record[3] = 0x02;
    record[4] = 0xFF;
    record[7] = 0x00;
    record[10] = 0x10;
    record[13] = 0x01;
    EXPECT_EQ(ReadMask(record, one), 0x81u);
    EXPECT_EQ(ReadMask(record, two), 0x0102u);
    EXPECT_EQ(ReadMask(record, four), 0xFF001001u);

    // Bit 29 is 0x20 of the first byte, so 0xFF becomes 0xDF.
    WriteMask(record, four, ToggleMaskBit(ReadMask(record, four), 29));
    EXPECT_EQ(record[4], 0xDF);
    EXPECT_EQ(record[7], 0x00);
    EXPECT_EQ(record[10], 0x10);
    EXPECT_EQ(record[13], 0x01);
    // Bytes between the interleaved ones are untouched.
    EXPECT_EQ(record[5], 0xAA);
    EXPECT_EQ(record[6], 0xAA);

    WriteMask(record, one, ToggleMaskBit(ReadMask(record, one), 0));
    EXPECT_EQ(record[0], 0x80);
    EXPECT_EQ(record[1], 0xAA);
}

} // namespace
