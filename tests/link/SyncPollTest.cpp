/*
 * Drives TimerUdpSync by hand, one call per tick, against the simulated mixer and checks which
 * memory blocks it reads and when it holds back. Each test starts the mixer and identifies before
 * it installs recording handlers in link.Handlers.ApplyBlock, so that whatever the poll delivers
 * ends up in applied and families. Block starts are multiples of 256, and link.Poll.SyncIndex
 * tells how far the poll has come.
 */
#include "SimLink.h"

#include "link/SyncPoll.h"

using namespace qz;
using namespace qz::test;

namespace {

struct AppliedBlock {
    int start;
    int count;
    std::size_t messageSize;
    bool operator==(const AppliedBlock&) const = default;
};

}  // namespace

class SyncPollTest : public SimLinkTest {
protected:
    void RecordBlocks()
    {
        // Entry 0 serves family 16 and entry 1 family 28. The index is captured by value because
        // the handlers run after the loop variable is gone.
        for (std::size_t family = 0; family < 2; ++family)
            link.Handlers.ApplyBlock[family] = [this, family](int start, int count, Payload message) {
                applied.push_back({start, count, message.size()});
                families.push_back(static_cast<int>(family));
            };
    }

    std::vector<AppliedBlock> applied;
    std::vector<int> families;
};

TEST_F(SyncPollTest, ForeignIdStartsAFullRereadOfEveryBlock)
{
    struct Case {
        int family;
        std::vector<int> starts;
    };
    const Case cases[] = {
        {16, {0, 256, 512, 768, 1024, 1280, 1536, 1792}},
        {28, {0, 256, 512, 768, 1024, 1280, 1536, 1792, 2048, 2304, 2560, 2816, 3072, 3328}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        StartMixer(c.family);
        Identify();
        RecordBlocks();
        // The last index, 7 or 13, leaves nothing to read. From the initial 7, family 28 would go
        // on to its upper blocks and the idle check would fail.
        link.Poll.SyncIndex = static_cast<int>(c.starts.size()) - 1;
        applied.clear();

        EXPECT_EQ(TimerUdpSync(link), 1000);  // idle
        EXPECT_TRUE(applied.empty());

        sim->SetForeignClientId(1, 77);
        ASSERT_EQ(SendCommand(link, kSlot, 1, {}), 0);
        ASSERT_TRUE(link.ResyncRequested);
        // Two ticks more than there are blocks, so a poll running past the end would show up as
        // extra starts.
        for (std::size_t tick = 0; tick < c.starts.size() + 2; ++tick)
            TimerUdpSync(link);
        EXPECT_FALSE(link.ResyncRequested);

        std::vector<int> starts;
        for (const AppliedBlock& block : applied) {
            starts.push_back(block.start);
            EXPECT_EQ(block.messageSize, static_cast<std::size_t>(block.count) + 8);
        }
        ASSERT_EQ(starts, c.starts);
        EXPECT_EQ(applied.back().count, c.family == 28 ? 32 : 256);
        EXPECT_EQ(families, std::vector<int>(c.starts.size(), c.family == 28 ? 1 : 0));
        // Both passes share the fixture, so empty this and close the slot before StartMixer opens
        // it again.
        families.clear();
        client.CloseLink(kSlot);
    }
}

TEST_F(SyncPollTest, StartingIndexReadsTheUpperBlocksOfFamily28Once)
{
    StartMixer(28);
    Identify();
    RecordBlocks();
    // Index 7 leaves blocks 8 to 13, six reads; the two spare ticks show that none is repeated.
    for (int tick = 0; tick < 8; ++tick)
        TimerUdpSync(link);
    std::vector<int> starts;
    for (const AppliedBlock& block : applied)
        starts.push_back(block.start);
    EXPECT_EQ(starts, (std::vector<int>{2048, 2304, 2560, 2816, 3072, 3328}));
}

TEST_F(SyncPollTest, PausedOrOffLineTicksChangeNothing)
{
    StartMixer(16);
    Identify();
    RecordBlocks();
    link.ResyncRequested = true;
    {
        const ScopedFlag paused(link.SyncPaused);
        EXPECT_EQ(TimerUdpSync(link), MemoryPoll::kStartIntervalMs);
    }
    image.DeviceTable[kSlot].Connected = 0;
    EXPECT_EQ(TimerUdpSync(link), MemoryPoll::kStartIntervalMs);
    EXPECT_EQ(link.Poll.SyncIndex, 7);
    EXPECT_TRUE(link.ResyncRequested);
    EXPECT_TRUE(applied.empty());
    // Here 16 is a command code, not the family.
    EXPECT_TRUE(FramesOf(16).empty());
}
