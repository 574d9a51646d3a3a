// The simulated mixer applies the equaliser's commands at its own device addresses.

#include "qzsim/DeviceMemory.h"
#include "qzsim/params/ParameterCommands.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

// Builds a whole 13-byte frame, with the code at index 3 and the arguments at indexes 4 to 11.
// Arguments a caller leaves out are zero, because the array is aggregate-initialised.
qzsim::Frame Frame(uint8_t code, std::array<uint8_t, 8> a)
{
    return {0xF0, 0x16, 0x01, code, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], 0xF7};
}

struct Written {
    int address;
    uint8_t value;
};

// Entries of bytes that a case leaves out are zero, which gives the end mark for free. Address 0
// can serve as that mark because the checks look at addresses from 256 up.
struct Case {
    const char* what;
    int family;
    uint8_t code;
    std::array<uint8_t, 8> args;
    std::array<Written, 5> bytes; // address 0 ends the list
};

} // namespace

TEST(SimEqCommands, BytesLandAtTheFamilysDeviceAddresses)
{
    // Masks keep the highest channels in their first byte: channel 1 of a two-byte mask at 556 is
    // bit 1 of 557 (0x02), channel 15 is bit 7 of 556 (0x80). Band bytes lie at 4 * channel +
    // band, so channel 2 band 3 is offset 11 and channel 29 band 0 is offset 116.
    const Case cases[] = {
        {"16: EQ off ch 1", 16, 8, {0, 1, 1}, {{{557, 0x02}}}},
        {"16: EQ off ch 15", 16, 8, {0, 15, 1}, {{{556, 0x80}}}},
        {"28: EQ off ch 29", 28, 8, {0, 29, 1}, {{{856, 0x20}}}},
        {"16: band ch 2 band 3", 16, 10, {0, 2, 3, 1, 30, 0x4E, 0x20, 120},
         {{{558 + 11, 1}, {814 + 11, 30}, {622 + 11, 0x4E}, {686 + 11, 0x20}, {750 + 11, 120}}}},
        {"28: band ch 29 band 0", 28, 10, {0, 29, 0, 2, 0x9E, 0, 20, 5},
         {{{860 + 116, 2}, {1372 + 116, 0x9E}, {988 + 116, 0}, {1116 + 116, 20}, {1244 + 116, 5}}}},
        {"16: morph gain ch 4 band 1", 16, 10, {3, 4, 1, 0, 20}, {{{878 + 17, 20}}}},
        {"28: morph gain ch 7 band 2", 28, 10, {3, 7, 2, 0, 30}, {{{1500 + 30, 30}}}},
        {"16: high-pass ch 4 80 Hz", 16, 14, {0, 4, 1, 0, 80}, {{{943, 0x10}, {948, 0}, {964, 80}}}},
        {"28: high-pass ch 29", 28, 14, {0, 29, 1, 0x4E, 0x20}, {{{1628, 0x20}, {1661, 0x4E}, {1693, 0x20}}}},
        {"16: morph ch 9", 16, 35, {1, 9}, {{{554, 0x02}}}},
        {"28: morph ch 29", 28, 35, {1, 29}, {{{852, 0x20}}}},
    };
    for (const auto& c : cases) {
        qzsim::SimConfig config;
        config.family = c.family;
        qzsim::DeviceMemory memory(config);
        // Zeroes the image from 256 up, so that each non-zero byte found there afterwards was
        // written by the command.
        for (int a = 256; a < memory.ImageSize(); ++a)
            memory.WriteByte(a, 0);
        qzsim::ApplyInputEqCommand(memory, Frame(c.code, c.args));
        int expectedNonZero = 0;
        for (const Written& w : c.bytes) {
            if (w.address == 0)
                break;
            EXPECT_EQ(memory.At(w.address), w.value) << c.what << " @" << w.address;
            // An expected zero, such as the high byte of 80 Hz at 948, is compared above but
            // cannot show up in the count. That high-pass case therefore expects two non-zero
            // bytes from three entries.
            expectedNonZero += w.value != 0 ? 1 : 0;
        }
        int nonZero = 0;
        for (int a = 256; a < memory.ImageSize(); ++a)
            nonZero += memory.At(a) != 0 ? 1 : 0;
        // Equal counts show that no other address received a non-zero value.
        EXPECT_EQ(nonZero, expectedNonZero) << c.what;
    }
}

TEST(SimEqCommands, SwitchesChangeOnlyTheirBitAndBadIndexesAreIgnored)
{
    qzsim::SimConfig config;
    config.family = 28;
    qzsim::DeviceMemory memory(config);
    // Both four-byte masks, 852 to 855 and 856 to 859, start with all bits set, so clearing one
    // bit is visible.
    for (int a = 852; a < 860; ++a)
        memory.WriteByte(a, 0xFF);
    qzsim::ApplyInputEqCommand(memory, Frame(35, {0, 3}));
    qzsim::ApplyInputEqCommand(memory, Frame(8, {0, 12, 0}));
    // Channel 3 is bit 3 of the last morph byte: 0xFF - 0x08 = 0xF7. Channel 12 is bit 4 of the
    // second-to-last EQ-off byte, 859 - 1 = 858: 0xFF - 0x10 = 0xEF.
    EXPECT_EQ(memory.At(855), 0xF7);
    EXPECT_EQ(memory.At(858), 0xEF);
    EXPECT_EQ(memory.At(852), 0xFF);

    // The second argument is a length, so the snapshot runs from 256 to the end of the image.
    const auto before = memory.Read(256, memory.ImageSize() - 256);
    const qzsim::Frame ignored[] = {
        Frame(8, {1, 3, 1}),             // not an input channel
        Frame(8, {0, 30, 1}),            // no channel 30
        Frame(10, {0, 30, 0, 1, 1, 1, 1, 1}),
        Frame(10, {0, 3, 4, 1, 1, 1, 1, 1}), // no band 4
        Frame(10, {2, 3, 1, 1, 1, 1, 1, 1}), // neither input nor morph
        Frame(14, {0, 32, 1, 1, 1}),
        Frame(35, {1, 30}),
        {0xF0, 0x16, 0x01, 10, 0, 3},    // short frame
    };
    for (const auto& f : ignored)
        qzsim::ApplyInputEqCommand(memory, f);
    EXPECT_EQ(memory.Read(256, memory.ImageSize() - 256), before);
}
