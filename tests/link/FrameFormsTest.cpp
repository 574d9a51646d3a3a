/*
 * Exercises the link's byte-level functions without opening a connection. BuildCommandFrame and
 * BuildUsbFrame turn a client id, a code, arguments and a buffer into a frame, which TraceLine
 * prints as hex, while the length functions tell how many answer bytes to expect. The tests are
 * mostly tables run in a loop, with SCOPED_TRACE naming the failing row. Expected bytes are
 * written out literally, so a changed layout shows at once.
 */
#include "link/AddressBytes.h"
#include "link/CommandFrame.h"
#include "link/UsbFrames.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace qz;

namespace {

using Bytes = std::vector<uint8_t>;

// Index i holds 0xA0 + i, wrapping past 0xFF, so an expected frame shows which buffer position
// each payload byte came from.
LinkBuffer CountingBuffer()
{
    LinkBuffer buffer{};
    std::iota(buffer.begin(), buffer.end(), uint8_t{0xA0});
    return buffer;
}

}  // namespace

TEST(CommandFrame, OrdinaryFrameAndItsTraceLine)
{
    // An ordinary frame is 13 bytes: F0 16, the id, the code, eight arguments and F7. The trace
    // prints hex without leading zeros, so argument 100 becomes 64.
    const auto frame = BuildCommandFrame(5, 1, {1, 100, 3, 0, 0, 0, 0, 0}, LinkBuffer{}, 0);
    ASSERT_TRUE(frame);
    EXPECT_EQ(*frame, (Bytes{0xF0, 0x16, 5, 1, 1, 100, 3, 0, 0, 0, 0, 0, 0xF7}));
    EXPECT_EQ(TraceLine(*frame), "TX:  F0 16 5 1 1 64 3 0 0 0 0 0 F7");
}

TEST(CommandFrame, LongFormsTakeTheirPayloadFromTheSendBuffer)
{
    const LinkBuffer payload = CountingBuffer();
    struct Case {
        int code;
        int family;
        CommandArgs args;
        Bytes expected;
        const char* trace;
    };
    // Arguments set to 9 must not appear in the frame. Code 17 keeps four arguments and takes its
    // payload length from the last two, high byte first. Code 40 sends 11 buffer bytes for family
    // 0 and 12 for family 1. Code 51 uses the buffer for family 1 but stays an ordinary frame for
    // family 0. The traces of 40 and 51 stop after 13 bytes, which cuts off F7 in the longer
    // forms.
    const Case cases[] = {
        {17, 0, {1, 2, 0, 1, 9, 9, 9, 9}, {0xF0, 0x16, 7, 0x11, 1, 2, 0, 1, 0xA0, 0xF7},
         "TX:  F0 16 7 11 1 2 0 1 A0 F7"},
        {17, 1, {1, 2, 0, 2, 9, 9, 9, 9}, {0xF0, 0x16, 7, 0x11, 1, 2, 0, 2, 0xA0, 0xA1, 0xF7},
         "TX:  F0 16 7 11 1 2 0 2 A0 A1 F7"},
        {17, 0, {1, 2, 0, 3, 9, 9, 9, 9}, {0xF0, 0x16, 7, 0x11, 1, 2, 0, 3, 0xA0, 0xA1, 0xA2, 0xF7},
         "TX:  F0 16 7 11 1 2 0 3 A0 A1 A2 F7"},
        {40, 0, {9, 9, 9, 9, 9, 9, 9, 9},
         {0xF0, 0x16, 7, 0x28, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xF7},
         "TX:  F0 16 7 28 A0 A1 A2 A3 A4 A5 A6 A7 A8"},
        {40, 1, {9, 9, 9, 9, 9, 9, 9, 9},
         {0xF0, 0x16, 7, 0x28, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xF7},
         "TX:  F0 16 7 28 A0 A1 A2 A3 A4 A5 A6 A7 A8"},
        {51, 1, {3, 9, 9, 9, 9, 9, 9, 9},
         {0xF0, 0x16, 7, 0x33, 3, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xF7},
         "TX:  F0 16 7 33 3 A0 A1 A2 A3 A4 A5 A6 A7"},
        {51, 0, {3, 1, 2, 3, 4, 5, 6, 7}, {0xF0, 0x16, 7, 0x33, 3, 1, 2, 3, 4, 5, 6, 7, 0xF7},
         "TX:  F0 16 7 33 3 1 2 3 4 5 6 7 F7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " family " << c.family);
        const auto frame = BuildCommandFrame(7, c.code, c.args, payload, c.family);
        ASSERT_TRUE(frame);
        EXPECT_EQ(*frame, c.expected);
        EXPECT_EQ(TraceLine(*frame), c.trace);
    }
}

TEST(CommandFrame, MemoryWriteLongerThanTheSendBufferIsRefused)
{
    // 0x0302 is 770 bytes, one more than is accepted; 0x0301 is 769, which adds 8 bytes in front
    // and the end byte.
    EXPECT_FALSE(BuildCommandFrame(1, 17, {0, 0, 0x03, 0x02, 0, 0, 0, 0}, LinkBuffer{}, 0));
    const auto whole = BuildCommandFrame(1, 17, {0, 0, 0x03, 0x01, 0, 0, 0, 0}, LinkBuffer{}, 0);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->size(), 769u + 9u);
}

TEST(CommandFrame, AnswerLengthPerCommandAndFamily)
{
    struct Case {
        int code;
        CommandArgs args;
        std::size_t family0;
        std::size_t family1;
    };
    // A memory read (16) is answered with its count plus 5 bytes: 256 gives 261 and 32 gives 37.
    // The count of a write (17) does not lengthen its answer. For 40 and 51 the answer is as long
    // as the frame sent.
    const Case cases[] = {
        {0, {}, 30, 30},
        {16, {0, 0, 1, 0}, 261, 261},
        {16, {0x0D, 0, 0, 32}, 37, 37},
        {26, {}, 291, 605},
        {34, {}, 36, 36},
        {40, {}, 16, 17},
        {51, {}, 13, 14},
        {1, {}, 13, 13},
        {17, {0, 0, 1, 0}, 13, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ExpectedAnswerLength(c.code, c.args, 0), c.family0);
        EXPECT_EQ(ExpectedAnswerLength(c.code, c.args, 1), c.family1);
    }
}

TEST(AddressToBytes, RoundsHalfToEvenAndWrapsModulo32Bits)
{
    struct Case {
        double value;
        AddressBytes bytes;
    };
    // Bytes come out high byte first: 3328 is 13 * 256. The ties 2.5 and 3.5 go to 2 and 4, and
    // 2^32 + 258 keeps just 258, as 1 and 2.
    const Case cases[] = {
        {3328, {0, 0, 13, 0}},        {-1, {255, 255, 255, 255}}, {2.5, {0, 0, 0, 2}},
        {3.5, {0, 0, 0, 4}},          {65535, {0, 0, 255, 255}},  {4294967296.0 + 258, {0, 0, 1, 2}},
        {-65536, {255, 255, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(AddressToBytes(c.value), c.bytes);
    }
}

TEST(UsbFrames, NameFramesArePaddedToThirteenBytesWhenShort)
{
    LinkBuffer name{};
    for (std::size_t i = 0; i < 8; ++i)
        name[i] = static_cast<uint8_t>('a' + i);
    struct Case {
        int code;
        CommandArgs args;
        Bytes expected;
    };
    // With seven bytes in front, code 48 reaches 13 bytes at a name of five; four gets one zero
    // and six grows the frame to 14. Code 49 holds its length one argument earlier. Code 54 is not
    // padded, and with sub 0 it sends six name bytes although the length says 2.
    const Case cases[] = {
        {48, {2, 1, 4}, {0xF0, 0x16, 9, 48, 2, 1, 4, 'a', 'b', 'c', 'd', 0, 0xF7}},
        {48, {2, 1, 5}, {0xF0, 0x16, 9, 48, 2, 1, 5, 'a', 'b', 'c', 'd', 'e', 0xF7}},
        {48, {2, 1, 6}, {0xF0, 0x16, 9, 48, 2, 1, 6, 'a', 'b', 'c', 'd', 'e', 'f', 0xF7}},
        {53, {0, 0, 2}, {0xF0, 0x16, 9, 53, 0, 0, 2, 'a', 'b', 0, 0, 0, 0xF7}},
        {49, {0, 6}, {0xF0, 0x16, 9, 49, 0, 6, 'a', 'b', 'c', 'd', 'e', 'f', 0xF7}},
        {49, {0, 3}, {0xF0, 0x16, 9, 49, 0, 3, 'a', 'b', 'c', 0, 0, 0, 0xF7}},
        {54, {1, 0, 3}, {0xF0, 0x16, 9, 54, 1, 0, 3, 'a', 'b', 'c', 0xF7}},
        {54, {0, 0, 2}, {0xF0, 0x16, 9, 54, 0, 0, 2, 'a', 'b', 'c', 'd', 'e', 'f', 0xF7}},
        {50, {1, 2, 3, 4, 5, 6, 7, 8}, {0xF0, 0x16, 9, 50, 1, 2, 3, 4, 5, 6, 7, 8, 0xF7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " sub " << int(c.args[0]) << " n " << int(c.args[2]));
        EXPECT_EQ(BuildUsbFrame(9, c.code, c.args, name, 0), c.expected);
    }
    EXPECT_EQ(TraceLine(BuildUsbFrame(9, 54, {1, 0, 3}, name, 0)), "TX:  F0 16 9 36 1 0 3 61 62 63 F7");
}

TEST(UsbFrames, FirstPartAndRestFollowTheAnswer)
{
    struct Case {
        int code;
        uint8_t sub;
        uint8_t status;   // answer byte 4
        uint8_t kind;     // answer byte 5
        uint8_t length;   // answer byte 6
        std::size_t rest;
    };
    // The first part holds 13 bytes. For code 48 with sub 0 that covers five name bytes, so length
    // 6 leaves 1. For code 50 it covers seven, so 20 leaves 13. The 17-byte rest depends on sub,
    // status and kind together, not on the length byte.
    const Case cases[] = {
        {48, 0, 1, 0, 5, 0},     {48, 0, 1, 0, 6, 1},     {48, 2, 254, 0, 30, 0},
        {48, 1, 254, 1, 10, 0},  {48, 1, 1, 3, 10, 0},    {48, 1, 1, 1, 10, 17},
        {48, 224, 1, 1, 10, 0},  {53, 1, 1, 0, 10, 0},    {53, 1, 1, 2, 10, 17},
        {53, 1, 255, 2, 10, 0},  {49, 0, 1, 1, 40, 0},
        // A file name answer is sized by its length byte (byte 4) alone.
        {50, 1, 20, 0, 0, 13},   {50, 2, 8, 0, 0, 1},     {50, 1, 7, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " sub " << int(c.sub));
        LinkBuffer reply{};
        reply[4] = c.status;
        reply[5] = c.kind;
        reply[6] = c.length;
        EXPECT_EQ(UsbRestLength(c.code, {c.sub}, reply), c.rest);
    }
    EXPECT_EQ(UsbFirstPartLength(50, {0}, 0), 32u);
    EXPECT_EQ(UsbFirstPartLength(50, {0}, 1), 36u);
    EXPECT_EQ(UsbFirstPartLength(51, {0}, 0), 13u);
    EXPECT_EQ(UsbFirstPartLength(51, {0}, 1), 14u);
    EXPECT_EQ(UsbFirstPartLength(50, {1}, 1), 13u);
}
