/*
 * Feeds hand-built meter answers to the decoders of both families and checks the levels, clip
 * flags and gate flags they write. Meter data starts at answer byte 4, so byte b lands at index b
 * - 4 of MeterDb and MeterClip. The Families table supplies each family's decoder and byte
 * positions, which lets one test body cover both layouts. Several tests fill the target with
 * marker values first, so that an index the decoder leaves alone can be told from one it writes.
 */
#include "state/MeterDecode.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Positions are offsets into the whole answer, not meter indices; subtract 4 to get the index. The
// gate bytes lie between level bytes and hold one bit per channel, 8 channels to a byte: 2 bytes
// for 16 channels, 4 for 32 flags.
struct FamilyLayout {
    int family;
    size_t length;
    bool (*decode)(std::span<const uint8_t>, qz::MeterValues&);
    size_t levelByte;     // an input level meter
    size_t reductionByte; // a gain-reduction meter
    size_t usbByte;       // last level meter
    size_t gateFirst;     // first gate byte (highest)
    size_t gateCount;
};

const FamilyLayout Families[] = {
    {0, 291, qz::DecodeMeters16, 5, 252, 275, 74, 2},
    {1, 605, qz::DecodeMeters28, 5, 562, 603, 138, 4},
};

TEST(MeterDecode, ByteLawOnLevelAndReductionBytes)
{
    // The low seven bits give (value - 120) / 2 dB and bit 7 is the clip flag. So 127 reads 3.5
    // dB, and 248, which is 128 + 120, reads 0 dB with clip set.
    const struct {
        uint8_t byte;
        float db;
        uint8_t clip;
    } cases[] = {{0, -60.0f, 0}, {120, 0.0f, 0}, {127, 3.5f, 0}, {128, -60.0f, 1}, {255, 3.5f, 1},
                 {248, 0.0f, 1}};
    for (const FamilyLayout& f : Families) {
        for (const auto& c : cases) {
            std::vector<uint8_t> reply(f.length, 0);
            reply[f.levelByte] = c.byte;
            reply[f.reductionByte] = c.byte;
            reply[f.usbByte] = c.byte;
            qz::MeterValues v;
            // The marker goes in before the decode; 7 is neither 0 nor 1, so a write of either
            // flag value to this index would show.
            v.MeterClip[f.reductionByte - 4] = 7; // a reduction never writes the clip flag
            ASSERT_TRUE(f.decode(reply, v));
            SCOPED_TRACE(testing::Message() << "family " << f.family << " byte " << int(c.byte));
            EXPECT_FLOAT_EQ(v.MeterDb[f.levelByte - 4], c.db);
            EXPECT_EQ(v.MeterClip[f.levelByte - 4], c.clip);
            EXPECT_FLOAT_EQ(v.MeterDb[f.usbByte - 4], c.db);
            EXPECT_EQ(v.MeterClip[f.usbByte - 4], c.clip);
            EXPECT_FLOAT_EQ(v.MeterDb[f.reductionByte - 4], c.db);
            EXPECT_EQ(v.MeterClip[f.reductionByte - 4], 7);
        }
    }
}

// Every row of each family's answer layout, from its first byte to its last. Each byte holds
// 0x80 | 100: -10 dB with the clip flag, which only levels take over.
TEST(MeterDecode, EveryRowOfTheLayoutIsDecodedToItsLastByte)
{
    struct Row {
        size_t first, last;  // answer bytes
        bool reduction;
    };
    // The one gap, bytes 74 and 75, is the gate pair, which has a test of its own. The rows end at
    // 275 although the answer is 291 bytes long.
    const std::vector<Row> rows16 = {
        {4, 67, false},    {68, 71, false},   {72, 73, false},   {76, 79, false},   {80, 81, false},
        {82, 83, false},   {84, 91, false},   {92, 95, false},   {96, 99, false},   {100, 103, false},
        {104, 167, false}, {168, 231, false}, {232, 235, false}, {236, 251, false}, {252, 267, true},
        {268, 271, true},  {272, 273, true},  {274, 275, false},
    };
    // The gap here is the four gate bytes 138 to 141. Reductions run from 562 to 601, and the last
    // two levels follow them.
    const std::vector<Row> rows28 = {
        {4, 131, false},   {132, 135, false}, {136, 137, false}, {142, 149, false}, {150, 151, false},
        {152, 153, false}, {154, 165, false}, {166, 171, false}, {172, 177, false}, {178, 185, false},
        {186, 377, false}, {378, 505, false}, {506, 513, false}, {514, 561, false}, {562, 591, true},
        {592, 593, true},  {594, 599, true},  {600, 601, true},  {602, 603, false},
    };
    for (const FamilyLayout& f : Families) {
        SCOPED_TRACE(testing::Message() << "family " << f.family);
        std::vector<uint8_t> reply(f.length, 0x80 | 100);
        qz::MeterValues v;
        // Levels must replace the 7 with 1, since every byte has bit 7 set; reductions must leave
        // it.
        v.MeterClip.fill(7);
        ASSERT_TRUE(f.decode(reply, v));
        for (const Row& row : f.family == 0 ? rows16 : rows28) {
            for (size_t b = row.first; b <= row.last; ++b) {
                EXPECT_FLOAT_EQ(v.MeterDb[b - 4], -10.0f) << "byte " << b;
                EXPECT_EQ(v.MeterClip[b - 4], row.reduction ? 7 : 1) << "byte " << b;
            }
        }
    }
}

TEST(MeterDecode, GateBytesGiveChannelFlagsAndNeverLevels)
{
    for (const FamilyLayout& f : Families) {
        SCOPED_TRACE(f.family);
        std::vector<uint8_t> reply(f.length, 0);
        // Lowest gate byte bit 0 = channel 0; highest gate byte bit 7 = the last channel.
        reply[f.gateFirst + f.gateCount - 1] = 0x01;
        // Bit 7 of the highest byte is channel 15 with two gate bytes (8 + 7) and channel 31 with
        // four (24 + 7).
        reply[f.gateFirst] = 0x80;
        if (f.gateCount == 4) {
            reply[f.gateFirst + 1] = 0x04; // channel 16 + 2
            reply[f.gateFirst + 2] = 0x10; // channel 8 + 4
        } else {
            // With two gate bytes this is the same byte that already holds 0x01, so the bit is
            // ORed in to give 0x03; a plain assignment would lose channel 0.
            reply[f.gateFirst + 1] |= 0x02; // channel 1
        }
        qz::MeterValues v;
        ASSERT_TRUE(f.decode(reply, v));
        std::vector<int> lit;
        for (size_t c = 0; c < v.MeterFlagBits.size(); ++c) {
            if (v.MeterFlagBits[c]) {
                lit.push_back(static_cast<int>(c));
            }
        }
        const std::vector<int> expected =
            f.gateCount == 4 ? std::vector<int>{0, 12, 18, 31} : std::vector<int>{0, 1, 15};
        EXPECT_EQ(lit, expected);
        // The values start at zero here. A gate byte of 0x80 taken for a level would write -60 dB
        // and a clip flag, so zeros show that it was not.
        for (size_t b = f.gateFirst; b < f.gateFirst + f.gateCount; ++b) {
            EXPECT_EQ(v.MeterDb[b - 4], 0.0f) << b;
            EXPECT_EQ(v.MeterClip[b - 4], 0) << b;
        }
    }
}

TEST(MeterDecode, WritesOnlyItsFamilysIndices)
{
    for (const FamilyLayout& f : Families) {
        SCOPED_TRACE(f.family);
        std::vector<uint8_t> reply(f.length, 0xFF);
        qz::MeterValues v;
        // No byte decodes to -99 dB, as the law covers -60 to 3.5 dB, and 9 is no clip value; both
        // therefore mark untouched entries.
        v.MeterDb.fill(-99.0f);
        v.MeterClip.fill(9);
        ASSERT_TRUE(f.decode(reply, v));
        // Gate bytes, the unread tail and the F7 keep what was there.
        for (size_t b = f.gateFirst; b < f.gateFirst + f.gateCount; ++b) {
            EXPECT_EQ(v.MeterDb[b - 4], -99.0f);
        }
        // The bound is MeterCount + 4 because b counts answer bytes; the last index read is
        // MeterCount - 1. For the smaller family this covers the indices that only the larger one
        // uses.
        for (size_t b = f.usbByte + 1; b < qz::MeterCount + 4; ++b) {
            EXPECT_EQ(v.MeterDb[b - 4], -99.0f) << b;
            EXPECT_EQ(v.MeterClip[b - 4], 9) << b;
        }
        EXPECT_FLOAT_EQ(v.MeterDb[0], 3.5f);
        EXPECT_FLOAT_EQ(v.MeterDb[f.usbByte - 4], 3.5f);
    }
}

TEST(MeterDecode, ShortReplyDecodesNothing)
{
    for (const FamilyLayout& f : Families) {
        std::vector<uint8_t> reply(f.length - 1, 120);
        qz::MeterValues v;
        EXPECT_FALSE(f.decode(reply, v));
        EXPECT_EQ(v.MeterDb[0], 0.0f);
    }
}

TEST(MeterDecode, RestValuesDecodeToSilence)
{
    for (const FamilyLayout& f : Families) {
        SCOPED_TRACE(f.family);
        // Filling with 0xFF first exposes any meter byte the rest values miss: it would read 3.5
        // dB with clip set.
        std::vector<uint8_t> reply(f.length, 0xFF);
        qz::WriteRestValues(f.family, reply);
        qz::MeterValues v;
        ASSERT_TRUE(f.decode(reply, v));
        for (size_t b = 4; b <= f.usbByte; ++b) {
            const bool isGate = b >= f.gateFirst && b < f.gateFirst + f.gateCount;
            if (isGate) {
                continue;
            }
            // The two bytes ending at usbByte are levels again, so reductions stop at usbByte - 2:
            // 252 to 273 in one family, 562 to 601 in the other. At rest a reduction reads 0 dB, a
            // level -60 dB.
            const bool isReduction = b >= f.reductionByte && b < f.usbByte - 1;
            EXPECT_FLOAT_EQ(v.MeterDb[b - 4], isReduction ? 0.0f : -60.0f) << b;
            EXPECT_EQ(v.MeterClip[b - 4], 0) << b;
        }
        for (uint8_t g : v.MeterFlagBits) {
            EXPECT_EQ(g, 0);
        }
        EXPECT_EQ(reply[f.length - 1], 0xFF); // the end byte is not the rest values' business
    }
}

} // namespace
