// Splitting a client's byte stream into frames: lengths of every frame form, streams that
// arrive in pieces, acknowledgements and noise.
#include "qzsim/FrameReader.h"

#include <gtest/gtest.h>

using qzsim::FrameReader;
using Kind = FrameReader::ItemKind;

namespace {

// Pads the head with 0x41 up to the last byte and closes it with 0xF7. The filler is neither 0xF0
// nor 0xF7, so it can't pass for a frame's start or end. The length must exceed the head's size,
// or the resize cuts the head short.
std::vector<uint8_t> FrameOf(std::vector<uint8_t> head, size_t length)
{
    head.resize(length - 1, 0x41);
    head.push_back(0xF7);
    return head;
}

TEST(FrameReader, LengthFollowsTheCodeAndItsCountBytes)
{
    // Each head is the first eight bytes of a frame, all that FrameLength gets here to work out
    // the length. Counting bytes from 0, codes 48 and 54 carry their letter count in byte 6, code
    // 49 in byte 5, and code 17 its write count in bytes 6 and 7, high byte first: 1, 0 is 256, so
    // the frame has 256 + 9 = 265 bytes. A 4-letter folder still takes the ordinary 13 bytes, a
    // 6-letter one takes 14.
    struct Case {
        const char* what;
        int family;
        std::vector<uint8_t> head;
        int length;
    } const cases[] = {
        {"ordinary", 16, {0xF0, 0x16, 5, 1, 1, 100, 3, 0}, 13},
        {"memory write of 3", 16, {0xF0, 0x16, 5, 17, 0, 10, 0, 3}, 12},
        {"memory write of 256", 28, {0xF0, 0x16, 5, 17, 1, 0, 1, 0}, 265},
        {"effect modulation, 16", 16, {0xF0, 0x16, 5, 40, 0, 0, 0, 0}, 16},
        {"effect modulation, 28", 28, {0xF0, 0x16, 5, 40, 0, 0, 0, 0}, 17},
        {"USB source, 28", 28, {0xF0, 0x16, 5, 51, 0, 0, 0, 0}, 14},
        {"USB source, 16", 16, {0xF0, 0x16, 5, 51, 0, 0, 0, 0}, 13},
        {"browse into a 4-letter folder", 16, {0xF0, 0x16, 5, 48, 2, 0, 4, 0}, 13},
        {"browse into a 6-letter folder", 16, {0xF0, 0x16, 5, 48, 2, 0, 6, 0}, 14},
        {"play a 9-letter file", 16, {0xF0, 0x16, 5, 49, 0, 9, 0, 0}, 16},
        {"create a 5-letter playlist", 16, {0xF0, 0x16, 5, 54, 0, 0, 5, 0}, 17},
        {"add a 3-letter entry", 16, {0xF0, 0x16, 5, 54, 1, 0, 3, 0}, 11},
        {"close a playlist", 16, {0xF0, 0x16, 5, 54, 224, 0, 0, 0}, 13},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrameReader::FrameLength(c.family, c.head), c.length) << c.what;
        FrameReader reader(c.family);
        const auto frame = FrameOf(c.head, static_cast<size_t>(c.length));
        // Byte by byte: nothing comes out before the last byte.
        for (size_t i = 0; i + 1 < frame.size(); ++i) {
            reader.Append(&frame[i], 1);
            ASSERT_FALSE(reader.Next(false).has_value()) << c.what << " at " << i;
        }
        reader.Append(&frame.back(), 1);
        const auto item = reader.Next(false);
        ASSERT_TRUE(item.has_value()) << c.what;
        EXPECT_EQ(item->kind, Kind::Frame) << c.what;
        EXPECT_EQ(item->bytes, frame) << c.what;
        // With nothing left over, the reader's own length agrees with the table's.
        EXPECT_EQ(reader.Buffered(), 0u) << c.what;
    }
}

TEST(FrameReader, AcknowledgementsNoiseAndBrokenFrames)
{
    FrameReader reader(16);
    const auto frame = FrameOf({0xF0, 0x16, 1, 15}, 13);
    auto broken = frame;
    // Only the end byte is wrong, so the reader has to take all 13 bytes as one Malformed item:
    // after it the expected list holds just the two stray bytes, then nothing.
    broken.back() = 0x00;
    std::vector<uint8_t> stream{0x00, 0x55};
    stream.insert(stream.end(), frame.begin(), frame.end());
    stream.push_back(0x00);
    stream.insert(stream.end(), broken.begin(), broken.end());
    stream.insert(stream.end(), {0xF0, 0x20});
    reader.Append(stream.data(), stream.size());

    const std::vector<std::pair<bool, Kind>> expected = {
        {false, Kind::Skipped},  // 0x00 when no answer is waiting for its acknowledgement
        {false, Kind::Skipped},  // 0x55
        {false, Kind::Frame},
        {true, Kind::Ack},
        {false, Kind::Malformed},
        {false, Kind::Skipped},  // F0 not followed by 16
        {false, Kind::Skipped},
    };
    for (const auto& [ackExpected, kind] : expected) {
        const auto item = reader.Next(ackExpected);
        ASSERT_TRUE(item.has_value());
        EXPECT_EQ(item->kind, kind);
    }
    EXPECT_FALSE(reader.Next(false).has_value());
}

TEST(FrameReader, OversizedWriteCountIsNoise)
{
    // The count bytes 0xFF, 0xFF ask for 65535 data bytes. The start must be skipped at once,
    // because a reader that waited for such a frame would hold back everything behind it.
    const std::vector<uint8_t> head{0xF0, 0x16, 1, 17, 0, 0, 0xFF, 0xFF};
    EXPECT_EQ(FrameReader::FrameLength(16, head), -1);
    FrameReader reader(16);
    reader.Append(head.data(), head.size());
    const auto item = reader.Next(false);
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->kind, Kind::Skipped);
}

}  // namespace

namespace {

// Arbitrary bytes in arbitrary pieces: every byte is either handed out or still buffered, and
// nothing handed out is longer than the longest frame form.
TEST(FrameReader, ArbitraryStreamsAreConsumedWithoutLoss)
{
    // A fixed seed makes every run produce the same streams, so a failure can be repeated.
    uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<uint8_t>(seed >> 16);
    };
    for (int round = 0; round < 200; ++round) {
        FrameReader reader(round % 2 == 0 ? 16 : 28);
        size_t appended = 0;
        size_t handedOut = 0;
        for (int piece = 0; piece < 20; ++piece) {
            std::vector<uint8_t> bytes(next() % 40);
            for (auto& b : bytes) {
                // Bias towards frame starts so that frames of every form are formed.
                const uint8_t r = next();
                // Of the 256 values of r, 40 give a frame start, 40 its second byte and 20 an end
                // byte; the other 156 draw a fresh random byte.
                b = r < 40 ? 0xF0 : (r < 80 ? 0x16 : (r < 100 ? 0xF7 : next()));
            }
            reader.Append(bytes.data(), bytes.size());
            appended += bytes.size();
            // The flag for a waiting acknowledgement is random too. An empty item would let this
            // loop run without using up the buffer, hence the first check.
            while (const auto item = reader.Next(next() % 2 == 0)) {
                ASSERT_FALSE(item->bytes.empty());
                ASSERT_LE(item->bytes.size(), static_cast<size_t>(FrameReader::kMaxWriteCount + 9));
                handedOut += item->bytes.size();
            }
        }
        EXPECT_EQ(handedOut + reader.Buffered(), appended);
    }
}

}  // namespace
