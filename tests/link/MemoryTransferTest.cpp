/*
 * Runs the memory transfer functions against the simulated mixer. Each test puts known bytes into
 * the mixer's memory or the image buffer, runs one transfer, and compares the other side with
 * them. The frames the mixer logged are checked as well, because block boundaries and counts
 * cannot be seen from the copied bytes alone.
 */
#include "SimLink.h"

#include "link/MemoryTransfer.h"

using namespace qz;
using namespace qz::test;
using Bytes = std::vector<uint8_t>;
using qzsim::FaultKind;

namespace {

// The values repeat after 251 bytes, not 256, so a block copied to a wrong multiple of 256 shows
// up. With seed 0, index 0 holds 0 and index 256 holds 35.
Bytes Pattern(int size, int seed)
{
    Bytes bytes(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<uint8_t>((i * 7 + seed) % 251);
    return bytes;
}

// Start addresses and counts of the memory writes the mixer received.
std::vector<std::pair<int, int>> WrittenRanges(const std::vector<Bytes>& frames)
{
    std::vector<std::pair<int, int>> ranges;
    // Bytes 0 to 3 are the frame start, id and code; start and count follow, high byte first.
    for (const Bytes& f : frames)
        ranges.emplace_back(f[4] * 256 + f[5], f[6] * 256 + f[7]);
    return ranges;
}

}  // namespace

class MemoryTransferTest : public SimLinkTest {};

TEST_F(MemoryTransferTest, WholeImageReadsMatchTheMixersMemory)
{
    for (int family : {16, 28}) {
        SCOPED_TRACE(family);
        StartMixer(family);
        Identify();
        sim->WriteMemory(0, Pattern(sim->ImageSize(), family));
        const bool read = family == 16 ? ReadImage16(link, kSlot) : ReadImage28(link, kSlot);
        ASSERT_TRUE(read);
        const Bytes expected = sim->MemorySnapshot();
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), image.MemoryBuffer.begin()));
        // 16 here is the read command, not the family. 2048 bytes take 8 blocks of 256; 3360 take
        // 13 and a last one of 32.
        EXPECT_EQ(FramesOf(16).size(), family == 16 ? 8u : 14u);
        client.CloseLink(kSlot);
    }
}

TEST_F(MemoryTransferTest, ImageWritesCoverTheMixBlockOfEachMap)
{
    StartMixer(28);
    Identify();
    const Bytes pattern = Pattern(kMemoryImageSize, 3);
    std::copy(pattern.begin(), pattern.end(), image.MemoryBuffer.begin());

    // The old map ends at 3311, so the twelfth block is shortened to 240 bytes. The new map fills
    // that block and adds one of 32.
    image.NewMemoryMap[kSlot] = false;
    ASSERT_TRUE(WriteImage28(link, kSlot));
    auto ranges = WrittenRanges(FramesOf(17));
    ASSERT_EQ(ranges.size(), 12u);
    EXPECT_EQ(ranges.front(), std::make_pair(256, 256));
    EXPECT_EQ(ranges.back(), std::make_pair(3072, 240));  // ends at 3311

    // Without this the second count would include the first pass's writes.
    sim->ClearLog();
    image.NewMemoryMap[kSlot] = true;
    ASSERT_TRUE(WriteImage28(link, kSlot));
    ranges = WrittenRanges(FramesOf(17));
    ASSERT_EQ(ranges.size(), 13u);
    EXPECT_EQ(ranges[11], std::make_pair(3072, 256));
    EXPECT_EQ(ranges.back(), std::make_pair(3328, 32));  // ends at 3359
    const Bytes written = sim->ReadMemory(256, 3360 - 256);
    EXPECT_TRUE(std::equal(written.begin(), written.end(), pattern.begin() + 256));
    EXPECT_NE(sim->MemoryAt(0), pattern[0]);  // the setup block is never written
}

TEST_F(MemoryTransferTest, FailedReadLeavesTheBufferAsItWas)
{
    StartMixer(16);
    Identify();
    sim->WriteMemory(0, Pattern(2048, 1));
    image.MemoryBuffer.fill(0xEE);
    // Refusing new links keeps the read from recovering by reopening the one the fault closes.
    sim->SetRefuseConnections(true);
    sim->SetFault(16, {FaultKind::CloseConnection});
    EXPECT_FALSE(ReadImage16(link, kSlot));
    EXPECT_TRUE(std::all_of(image.MemoryBuffer.begin(), image.MemoryBuffer.end(), [](uint8_t b) { return b == 0xEE; }));

    // A suppressed read sends nothing, and reports failure rather than stale data.
    image.DeviceTable[kSlot].Connected = -1;
    // The slot is marked connected again, so it is the flag, not an off-line slot, that stops this
    // read.
    const ScopedFlag suppressed(link.SendingSuppressed);
    std::vector<uint8_t> message{1, 2, 3};
    EXPECT_FALSE(ReadSyncWindow(link, kSlot, 0, 256, message));
    EXPECT_TRUE(message.empty());
}

TEST_F(MemoryTransferTest, SyncWindowIsLaidOutLikeAForwardedMemoryWrite)
{
    StartMixer(28);
    Identify();
    sim->WriteMemory(3328, Pattern(32, 9));
    std::vector<uint8_t> message;
    ASSERT_TRUE(ReadSyncWindow(link, kSlot, 3328, 32, message));
    ASSERT_EQ(message.size(), 40u);
    // Start and count sit at bytes 4 to 7 and data begins at 8, the offsets of a write frame: 13 *
    // 256 is 3328. No end byte follows, hence 40 bytes.
    EXPECT_EQ(Bytes(message.begin(), message.begin() + 8), (Bytes{0, 0, 0, 16, 13, 0, 0, 32}));
    EXPECT_EQ(Bytes(message.begin() + 8, message.end()), Pattern(32, 9));
}

TEST_F(MemoryTransferTest, PresetNamesAreReadFromTheirAddressesAndTrimmed)
{
    StartMixer(16);
    Identify();
    // Outer spaces are trimmed and inner ones kept. The single byte E9 must come back as the UTF-8
    // pair C3 A9.
    const char* names[5] = {"  Live Show     ", "                ", "Caf\xE9 set       ", "X", "  a  b  "};
    const int addresses[5] = {3671, 5719, 7767, 9815, 11863};
    for (int i = 0; i < 5; ++i) {
        Bytes raw(16, ' ');
        std::copy(names[i], names[i] + std::strlen(names[i]), raw.begin());
        sim->WriteMemory(addresses[i], raw);
    }
    ASSERT_TRUE(ReadPresetNames16(link, kSlot));
    const auto& stored = image.PresetNames[kSlot].Stored;
    EXPECT_EQ(stored[0], "Live Show");
    EXPECT_EQ(stored[1], "");
    EXPECT_EQ(stored[2], "Caf\xC3\xA9 set");
    EXPECT_EQ(stored[3], "X");
    EXPECT_EQ(stored[4], "a  b");
}
