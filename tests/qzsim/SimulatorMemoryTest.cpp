// The simulated memory seen through a command link: whole-image reads in 256-byte blocks,
// commands that change exactly one byte, memory writes, presets and the factory recall.
#include "SimTestSupport.h"

#include <gtest/gtest.h>

using simtest::SimLink;

namespace {

// Every image byte different from its neighbours, so a misplaced block shows.
void FillPattern(qzsim::Simulator& sim)
{
    std::vector<uint8_t> pattern(static_cast<size_t>(sim.ImageSize()));
    for (size_t i = 0; i < pattern.size(); ++i) {
        // The term i * 7 alone repeats after 256 bytes, which would make all blocks alike. Adding
        // i / 251 shifts them against each other: bytes 0, 256 and 512, the starts of the first
        // three blocks, become 0, 1 and 2.
        pattern[i] = static_cast<uint8_t>((i * 7 + i / 251) % 256);
    }
    sim.WriteMemory(0, pattern);
}

std::vector<int> ChangedAddresses(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after)
{
    std::vector<int> changed;
    // The loop runs to the length of the first image, so the second must be at least as long.
    // Addresses come out in ascending order, which lets callers compare the result with a plain
    // list.
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] != after[i]) {
            changed.push_back(static_cast<int>(i));
        }
    }
    return changed;
}

TEST(SimulatorMemory, WholeImageReadInBlocksEqualsTheSnapshot)
{
    for (const int family : {16, 28}) {
        SCOPED_TRACE(family);
        qzsim::Simulator sim(simtest::Config(family));
        ASSERT_TRUE(sim.Start());
        FillPattern(sim);
        SimLink link(sim);
        ASSERT_TRUE(link.opened);

        std::vector<uint8_t> image;
        // Thirteen blocks cover 13 * 256 = 3328 bytes of the 3360 in family 28, so a short read of
        // 32 bytes must follow. Family 16 has 8 * 256 = 2048 bytes and needs no tail.
        const int fullBlocks = family == 28 ? 13 : 8;
        for (int block = 0; block < fullBlocks; ++block) {
            const auto data = link.Read(block * 256, 256);
            ASSERT_EQ(link.result, 0);
            image.insert(image.end(), data.begin(), data.end());
        }
        if (family == 28) {
            const auto tail = link.Read(3328, 32);
            ASSERT_EQ(link.result, 0);
            image.insert(image.end(), tail.begin(), tail.end());
        }
        EXPECT_EQ(image, sim.MemorySnapshot());
        EXPECT_EQ(static_cast<int>(image.size()), family == 28 ? 3360 : 2048);
        EXPECT_EQ(sim.CountOf(qzsim::LogEntry::Kind::Frame), family == 28 ? 14 : 8);
        // The link sends its acknowledgement after it has the answer, so the last one may still be
        // on its way here. A direct comparison would depend on timing.
        EXPECT_TRUE(sim.WaitFor([&] {
            return sim.CountOf(qzsim::LogEntry::Kind::Ack) == sim.CountOf(qzsim::LogEntry::Kind::Frame);
        }));
    }
}

TEST(SimulatorMemory, CommandChangesExactlyTheByteOfTheMemoryMap)
{
    // Channel and bus arguments count from zero, so fader 4 is sent as 3. Membership commands set
    // one bit of a mask stored high byte first: channel 10 is bit 9, which is bit 1 of the upper
    // byte, hence 0x02. An empty address list means that the command must be answered but change
    // nothing.
    struct Case {
        const char* what;
        int family;
        uint8_t code;
        std::array<uint8_t, 8> args;
        std::vector<int> changed;
        uint8_t value;  // the changed byte afterwards, from an all-zero start
    } const cases[] = {
        {"input fader 4", 16, 1, {1, 191, 3, 0}, {411}, 191},
        {"input fader 4", 28, 1, {1, 100, 3, 0}, {563}, 100},
        {"aux 6 send of channel 32", 28, 1, {5, 131, 31, 5}, {2220}, 131},
        {"FX3 send of channel 6", 16, 1, {4, 131, 5, 2}, {1106}, 131},
        {"DCA 3 takes channel 10", 16, 2, {37, 1, 9, 2}, {1719}, 0x02},
        {"AUX6 pick-off of channel 26", 28, 3, {2, 1, 25, 5}, {2025}, 0x02},
        {"main master mute", 16, 2, {19, 1, 0, 0}, {1284}, 1},
        {"room's third byte", 16, 41, {0, 0, 7, 0}, {1830}, 7},
        {"room's third byte of FX8", 28, 41, {0, 0, 7, 1}, {3183}, 7},
        {"channel 17 does not exist", 16, 1, {1, 191, 16, 0}, {}, 0},
        {"sub-code without a field", 28, 1, {3, 191, 0, 0}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qzsim::Simulator sim(simtest::Config(c.family));
        ASSERT_TRUE(sim.Start());
        // Clearing starts at 256, so the first 256 bytes keep their contents. With the rest at
        // zero, the expected value is the whole byte and not just the bit that the command sets.
        sim.WriteMemory(256, std::vector<uint8_t>(static_cast<size_t>(sim.ImageSize() - 256), 0));
        const auto before = sim.MemorySnapshot();
        SimLink link(sim);
        const auto answer = link.Command(c.code, c.args);
        ASSERT_EQ(link.result, 0);
        EXPECT_EQ(answer[12], 0xF7);
        const auto after = sim.MemorySnapshot();
        EXPECT_EQ(ChangedAddresses(before, after), c.changed);
        for (const int address : c.changed) {
            EXPECT_EQ(after[static_cast<size_t>(address)], c.value);
        }
    }
}

TEST(SimulatorMemory, MemoryWriteAppliesInsideTheMemoryOnly)
{
    qzsim::Simulator sim(simtest::Config(16));
    ASSERT_TRUE(sim.Start());
    SimLink link(sim);
    // The header carries address and length, both high byte first: 0x0757 is 1879 and the length
    // is 3.
    const std::vector<uint8_t> write{0xF0, 0x16, 1, 17, 0x07, 0x57, 0, 3, 'A', 'B', 'C', 0xF7};
    link.Exchange(write, 13);
    ASSERT_EQ(link.result, 0);
    EXPECT_EQ(sim.ReadMemory(1879, 3), std::vector<uint8_t>({'A', 'B', 'C'}));

    // Beyond the last preset area (6 x 2048): answered, nothing written.
    const auto before = sim.ReadMemory(0, 12288);
    // Address 0x2FFF is 12287, the last byte inside the memory, and the length is 2. The write
    // crosses the end by one byte, and the check below demands that the first byte is not written
    // either.
    const std::vector<uint8_t> outside{0xF0, 0x16, 1, 17, 0x2F, 0xFF, 0, 2, 1, 2, 0xF7};
    const auto answer = link.Exchange(outside, 13);
    ASSERT_EQ(link.result, 0);
    EXPECT_EQ(answer[12], 0xF7);
    EXPECT_EQ(sim.ReadMemory(0, 12288), before);
}

TEST(SimulatorMemory, PresetsAreStoredRecalledAndReportedEmpty)
{
    for (const int family : {16, 28}) {
        SCOPED_TRACE(family);
        qzsim::Simulator sim(simtest::Config(family));
        ASSERT_TRUE(sim.Start());
        SimLink link(sim);
        // Preset n is expected at area * (n + 1), so preset 2 begins at area * 3. The area is
        // larger than the stored mix, which leaves out the first 256 bytes of the image.
        const int area = family == 28 ? 4096 : 2048;
        // Offsets in a preset count from the start of the mix. Offset 1623 in family 16 therefore
        // matches the live address 1623 + 256 = 1879.
        const int nameOffset = family == 28 ? 2987 : 1623;
        const int presetNumber = family == 28 ? 222 : 218;
        const int fader = family == 28 ? 563 : 411;

        EXPECT_EQ(link.Read(area * 3 + nameOffset, 16), std::vector<uint8_t>(16, ' '))
            << "an empty preset has a blank name";
        EXPECT_EQ(link.Command(55, {2})[4], 255) << "recall of an empty preset";

        link.Command(1, {1, 77, 3, 0});
        link.Command(56, {2});
        const auto mix = sim.ReadMemory(256, sim.ImageSize() - 256);
        EXPECT_EQ(sim.ReadMemory(area * 3, sim.ImageSize() - 256), mix);
        EXPECT_EQ(sim.MemoryAt(presetNumber), 2);
        EXPECT_EQ(link.Read(area * 3 + nameOffset, 7), std::vector<uint8_t>({'D', 'e', 'f', 'a', 'u', 'l', 't'}));

        link.Command(1, {1, 10, 3, 0});
        // Storing to preset 0 moves the current preset number away from 2. Without this step, the
        // later check for 2 would pass even if the recall did not set the number.
        link.Command(56, {0});
        const auto recalled = link.Command(55, {2});
        EXPECT_NE(recalled[4], 255);
        EXPECT_EQ(sim.MemoryAt(fader), 77);
        EXPECT_EQ(sim.MemoryAt(presetNumber), 2);
        EXPECT_EQ(link.Command(55, {5})[4], 255) << "preset numbers end at 4";
    }
}

TEST(SimulatorMemory, FactoryRecallRestoresTheMixBlockOnly)
{
    qzsim::SimConfig config = simtest::Config(16);
    config.name = "Front";
    qzsim::Simulator sim(config);
    ASSERT_TRUE(sim.Start());
    const auto factory = sim.MemorySnapshot();
    SimLink link(sim);
    link.Command(1, {1, 5, 0, 0});
    link.Command(2, {0, 1, 4, 0});
    // This guards the comparison below: had the two commands changed nothing, the recall would
    // seem to work without doing anything.
    ASSERT_NE(sim.MemorySnapshot(), factory);
    link.Command(23, {});
    EXPECT_EQ(sim.MemorySnapshot(), factory);
    EXPECT_EQ(sim.ReadMemory(4, 16), std::vector<uint8_t>({'F', 'r', 'o', 'n', 't', ' ', ' ', ' ', ' ', ' ',
                                                           ' ', ' ', ' ', ' ', ' ', ' '}));
}

// A test's factory state replaces the simulator's own for every later factory recall.
TEST(SimulatorMemory, FactoryRecallLoadsTheFactoryStateGivenToIt)
{
    qzsim::Simulator sim(simtest::Config(28));
    ASSERT_TRUE(sim.Start());
    const auto before = sim.MemorySnapshot();
    std::vector<uint8_t> mix(before.begin() + 256, before.end());
    // The vector starts at address 256, so address 3183 is element 2927.
    mix[3183 - 256] = 42;
    sim.SetFactoryMix(mix);
    // Handing over a factory state must leave the live memory alone; it takes effect with command
    // 23 only.
    EXPECT_EQ(sim.MemorySnapshot(), before);
    SimLink link(sim);
    link.Command(23, {});
    const auto after = sim.MemorySnapshot();
    EXPECT_EQ(std::vector<uint8_t>(after.begin() + 256, after.end()), mix);
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 256, after.begin()));
}

}  // namespace
