// The simulator's own address table against the program's record packing: a record byte set
// at the offset the receive side uses must land, after packing, exactly where the simulator
// applies the command. A fault in either shows here.
#include "qzsim/AddressMap.h"
#include "state/MemoryImage.h"
#include "state/StatePacking.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// The one non-zero image byte after packing a record with one byte set.
std::pair<int, uint8_t> PackedByte(int family, int recordOffset, uint8_t value)
{
    qz::MemoryImage image{};
    if (family == 28) {
        qz::StateRecord28 record{};
        qz::RecordBytes(record)[static_cast<size_t>(recordOffset)] = value;
        qz::PackStateRecord28(record, image);
    } else {
        qz::StateRecord16 record{};
        qz::RecordBytes(record)[static_cast<size_t>(recordOffset)] = value;
        qz::PackStateRecord16(record, image);
    }
    std::pair<int, uint8_t> found{-1, 0};
    for (int a = 0; a < qz::kMemoryImageSize; ++a) {
        if (image[static_cast<size_t>(a)] != 0) {
            EXPECT_EQ(found.first, -1) << "more than one byte packed";
            found = {a, image[static_cast<size_t>(a)]};
        }
    }
    return found;
}

struct Case {
    int family;
    int code;  // 1 level, 2 switch, 3 listen
    int sub, index, second;
    int recordOffset;  // where the receive side keeps the value (the byte holding the bit)
    uint8_t recordBit; // the bit for masks; 0 for a level or a whole byte
};

TEST(AddressMap, AgreesWithRecordPacking)
{
    const Case cases[] = {
        {16, 1, 1, 3, 0, 155, 0},        // input fader
        {16, 1, 0, 15, 0, 149, 0},       // input gain
        {28, 1, 2, 20, 0, 356, 0},       // input pan
        {16, 1, 4, 5, 2, 835, 0},        // effect send [fx 2][ch 5]
        {28, 1, 4, 3, 5, 1650, 0},       // effect send, second effect of a pair
        {28, 1, 5, 31, 5, 1964, 0},      // aux send [aux 5][ch 31]
        {16, 1, 13, 1, 3, 1010, 0},      // effect return to aux [aux 3][fx 1]
        {28, 1, 13, 7, 2, 2114, 0},
        {16, 1, 16, 1, 0, 1033, 0},      // main output R
        {28, 1, 19, 5, 0, 2289, 0},      // aux output 6
        {16, 1, 26, 1, 0, 1568, 0},      // monitor R
        {28, 1, 26, 0, 0, 2660, 0},      // monitor L
        {28, 1, 28, 3, 0, 2735, 0},      // DCA fader
        {16, 2, 0, 3, 0, 151, 0x08},     // input mute, low byte
        {28, 2, 8, 17, 0, 1970, 0x02},   // input solo, second of four bytes
        {16, 2, 14, 2, 3, 1002, 0x04},   // effect return mute on aux 4
        {16, 2, 37, 9, 2, 1461, 0x02},   // DCA 3 membership, high byte
        {28, 2, 37, 29, 1, 2717, 0x20},  // DCA 2 membership, first of four bytes
        {28, 2, 39, 0, 0, 371, 0x01},    // mute preset, last byte
        {16, 2, 19, 0, 0, 1028, 0},      // main master mute, whole byte
        {28, 2, 33, 0, 0, 2659, 0},      // monitor mute, whole byte
        {16, 3, 1, 10, 2, 807, 0x04},    // effect-send pick-off, high byte of FX3
        {28, 3, 2, 25, 5, 1754, 0x02},   // aux-send pick-off, first byte of AUX6
        {16, 3, 3, 0, 0, 950, 0x01},     // solo pick-off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "family " << c.family << " code " << c.code << " sub " << c.sub
                                        << " index " << c.index << " second " << c.second);
        const uint8_t value = c.recordBit != 0 ? c.recordBit : uint8_t{0xA5};
        const auto [address, packed] = PackedByte(c.family, c.recordOffset, value);
        if (c.code == 1) {
            const auto target = qzsim::LevelTarget(c.family, c.sub, c.index, c.second);
            ASSERT_TRUE(target.has_value());
            EXPECT_EQ(target->address, address);
            continue;
        }
        const auto target = c.code == 2 ? qzsim::SwitchTarget(c.family, c.sub, c.index, c.second)
                                        : qzsim::ListenTarget(c.family, c.sub, c.index, c.second);
        ASSERT_TRUE(target.has_value());
        if (target->width == 0) {
            EXPECT_EQ(c.recordBit, 0);
            EXPECT_EQ(target->address, address);
        } else {
            EXPECT_EQ(target->address + target->width - 1 - target->bit / 8, address);
            EXPECT_EQ(1 << (target->bit % 8), packed);
        }
    }
}

TEST(AddressMap, IndexesOutsideTheirFieldHaveNoTarget)
{
    EXPECT_FALSE(qzsim::LevelTarget(16, 1, 16, 0));
    EXPECT_FALSE(qzsim::LevelTarget(28, 1, 32, 0));
    EXPECT_FALSE(qzsim::LevelTarget(16, 4, 0, 4));
    EXPECT_FALSE(qzsim::LevelTarget(28, 5, 0, 6));
    EXPECT_FALSE(qzsim::LevelTarget(16, 3, 0, 0));
    EXPECT_FALSE(qzsim::SwitchTarget(16, 37, 0, 4));
    EXPECT_FALSE(qzsim::SwitchTarget(16, 12, 4, 0));
    EXPECT_FALSE(qzsim::SwitchTarget(28, 1, 0, 0));
    EXPECT_FALSE(qzsim::ListenTarget(28, 1, 16, 0));
    EXPECT_FALSE(qzsim::ListenTarget(16, 0, 0, 0));
    EXPECT_FALSE(qzsim::LevelTarget(16, 1, -1, 0));
}

}  // namespace
