// Laying a received memory block over the program's copy: what is dropped, what reaches the
// setup record and what reaches the mix record.

#include "FakeRefreshHost.h"

#include "state/SetupPacking.h"
#include "state/StatePacking.h"
#include "sync/MemorySync.h"

#include <gtest/gtest.h>

#include <vector>

namespace {


// The slot's records packed as the mixer would hold them: device addresses 0 .. end.
std::vector<uint8_t> PackedImage(qz::DeviceImage& image, int family)
{
    const int slot = image.SelectedDevice;
    if (family == 1) {
        qz::PackSetup28(image, slot);
        qz::PackState28(image, slot);
    } else {
        qz::PackSetup16(image, slot);
        qz::PackState16(image, slot);
    }
    // A copy, so a later pack into the same MemoryBuffer leaves an image already taken as it was.
    return {image.MemoryBuffer.begin(), image.MemoryBuffer.begin() + (family == 1 ? 3360 : 2048)};
}

// A code-17 frame carrying memory[start .. start + count - 1].
std::vector<uint8_t> Block(const std::vector<uint8_t>& memory, int start, int count)
{
    // Start and count go high byte first: start 300 becomes 1, 44 and count 256 becomes 1, 0.
    std::vector<uint8_t> frame{0xF0, 0x16, 2, 17, static_cast<uint8_t>(start >> 8), static_cast<uint8_t>(start),
                               static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count)};
    // There is no bounds check, so the memory passed in must reach start + count.
    frame.insert(frame.end(), memory.begin() + start, memory.begin() + start + count);
    frame.push_back(0xF7);
    return frame;
}

// Each case runs once per family against a rig with slot 3 selected. The tests change a copy of
// the packed image, apply part of it as a frame, then pack the record again to see which bytes
// were taken.
class BlockApply : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        rig.image.SelectedDevice = 3;
        rig.image.SelectedFamily = static_cast<qz::MixerFamily>(family);
        // Taken after the slot and family are set, because packing reads the selected slot. This
        // is the baseline the tests compare with.
        memory = PackedImage(rig.image, family);
    }
    // Packs the record as it stands now, so a received byte that was not taken shows its old value
    // here.
    std::vector<uint8_t> Repacked() { return PackedImage(rig.image, family); }
    void Apply(const std::vector<uint8_t>& frame) { synctest::ApplyFrame(rig.sync, family, frame); }

    const int family = GetParam();
    synctest::BlockSyncRig rig;
    std::vector<uint8_t> memory;
};

TEST_P(BlockApply, UnchangedBlocksAndEmptyBlocksDoNothing)
{
    for (int start : {0, 256, 1792}) {
        Apply(Block(memory, start, 256));
    }
    // An empty block inside the mix block: neither a refresh nor a re-read request may follow.
    Apply(Block(memory, 300, 0));
    EXPECT_TRUE(rig.refresh.calls.empty());
    EXPECT_TRUE(rig.host.Calls.empty());
    EXPECT_FALSE(rig.refresh.resync);
    EXPECT_EQ(Repacked(), memory);
}

TEST_P(BlockApply, InvalidBlocksAreDroppedAndAskForAReRead)
{
    const int size = family == 1 ? 3360 : 2048;
    std::vector<uint8_t> changed = memory;
    // Alters the whole image, so data let through from a bad frame would show in the final
    // comparison.
    for (uint8_t& b : changed)
        b ^= 0x55;
    // The first frame runs 8 bytes past the family's memory, so the image must be longer than that
    // for Block to copy from.
    changed.resize(size + 64, 0x55);
    for (bool suppressedBefore : {false, true}) {
        // Past the family's memory, and a frame whose data ends early.
        std::vector<std::vector<uint8_t>> frames{Block(changed, size - 8, 16), Block(changed, 512, 64)};
        // Keeps the 8 header bytes and 40 of the 64 data bytes announced; the closing 0xF7 goes
        // too.
        frames[1].resize(8 + 40);
        for (const auto& frame : frames) {
            // Cleared for each frame, so that each one has to raise the request itself.
            rig.refresh.resync = false;
            rig.host.Sending = suppressedBefore;
            Apply(frame);
            EXPECT_TRUE(rig.refresh.resync);
            EXPECT_EQ(rig.host.Sending, suppressedBefore);
        }
    }
    EXPECT_EQ(Repacked(), memory);
    EXPECT_TRUE(rig.refresh.calls.empty());
}

TEST_P(BlockApply, ABlockAcrossAddress256IsTwoBlocks)
{
    // 200..299 differing only at 260: the name byte of channel 0, character 4.
    std::vector<uint8_t> changed = memory;
    // The block's bytes 200..255 belong to the setup block and equal the copy; 256..299 belong to
    // the mix block and hold the one change.
    changed[260] = 'Q';
    Apply(Block(changed, 200, 100));
    // With the first index fastest, character 4 of channel 0 follows four whole runs of channels:
    // 4 x 32 = 128 or 4 x 16 = 64.
    const int recordOffset = family == 1 ? 128 : 64;  // InName[0][4], first index fastest
    const std::span<const uint8_t> record = family == 1 ? std::span<const uint8_t>(qz::RecordBytes(rig.image.DeviceState28[3]))
                                                        : std::span<const uint8_t>(qz::RecordBytes(rig.image.DeviceState16[3]));
    EXPECT_EQ(record[recordOffset], 'Q');
    for (const std::string& call : rig.refresh.calls)
        EXPECT_EQ(call.find("InitSetupPar"), std::string::npos) << "the setup block did not differ";
    EXPECT_EQ(Repacked(), changed);
}

TEST_P(BlockApply, SetupBlockKeepsTheMixersOwnBytesAndReloadsThePages)
{
    std::vector<uint8_t> changed = memory;
    changed[0] = 0xFF;  // a memory reset mark
    Apply(Block(changed, 0, 1));
    // A differing setup byte reloads the pages even when the record does not take it, as the
    // unchanged repack shows.
    EXPECT_EQ(rig.refresh.calls, std::vector<std::string>{"InitSetupPar"});
    EXPECT_EQ(Repacked(), memory);

    rig.refresh.calls.clear();
    changed = memory;
    changed[1] = 9;    // firmware version: not taken
    changed[30] = 77;  // LAN address: taken
    const int presetNumber = family == 1 ? 222 : 218;
    changed[presetNumber] = 130;
    changed[250] = 5;  // reserved tail: not taken
    Apply(Block(changed, 0, 256));
    // Built from the baseline plus the two bytes that are taken, so bytes 1 and 250 must come back
    // with their old values.
    std::vector<uint8_t> expected = memory;
    expected[30] = 77;
    expected[presetNumber] = 130;
    EXPECT_EQ(Repacked(), expected);
    EXPECT_EQ(rig.refresh.calls, std::vector<std::string>{"InitSetupPar"});
}

TEST_P(BlockApply, NewDeviceNameReachesTableGridAndLabels)
{
    std::vector<uint8_t> changed = memory;
    const std::string name = "Stage Left";
    // The name fills the 16 bytes 4..19. "Stage Left" has 10 characters, so six blanks follow it,
    // and the table entry must come out without them.
    std::fill(changed.begin() + 4, changed.begin() + 20, ' ');
    std::copy(name.begin(), name.end(), changed.begin() + 4);
    Apply(Block(changed, 0, 32));
    EXPECT_EQ(rig.image.DeviceTable[3].Name, name);
    // The order counts too: the grid cell and labels are renamed before the setup pages reload.
    EXPECT_EQ(rig.refresh.calls, (std::vector<std::string>{"GridNameCell 3 Stage Left", "PrintRemoteInfo 3", "InitSetupPar"}));
}

TEST_P(BlockApply, AnalyserWindowFollowsTheReceivedByte)
{
    for (bool open : {false, true}) {
        rig.refresh.calls.clear();
        rig.host.RtaOpen = open;
        // Packed anew each round: the first round left 3 at byte 204, so the 2 of the second is
        // again a change.
        std::vector<uint8_t> changed = PackedImage(rig.image, family);
        changed[204] = open ? 2 : 3;
        Apply(Block(changed, 204, 1));
        EXPECT_EQ(rig.image.RtaSamplesIndex, open ? 2 : 3);
        EXPECT_EQ(Repacked()[204], open ? 2 : 3) << "the next pack keeps the received window";
        EXPECT_EQ(rig.refresh.calls, std::vector<std::string>{"InitSetupPar"});
        // The stored index follows the byte in both rounds, but the window is told only while it
        // is open.
        EXPECT_EQ(rig.host.Calls, open ? std::vector<std::string>{"SetSamplesWlen(2)"} : std::vector<std::string>{});
        rig.host.Calls.clear();
    }
}

TEST_P(BlockApply, SendingStaysSuppressedThroughTheApplyAndIsRestored)
{
    std::vector<uint8_t> changed = memory;
    // Byte 1000 lies within the block 768..1023, so the apply has a real change to take in.
    changed[1000] ^= 1;
    rig.host.Sending = false;
    Apply(Block(changed, 768, 256));
    // Sending was off beforehand, so an apply that ended by simply switching it on would fail
    // here.
    EXPECT_FALSE(rig.host.Sending);
    EXPECT_EQ(Repacked(), changed);
}

INSTANTIATE_TEST_SUITE_P(Families, BlockApply, ::testing::Values(0, 1));

}  // namespace
