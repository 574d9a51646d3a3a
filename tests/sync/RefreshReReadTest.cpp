// Another client changes the mixer while nothing is forwarded to the program; one answer with a
// foreign id starts a re-read, after which the program's copy equals the mixer's memory.

#include "faultkit/WholeReRead.h"
#include "screens/SimStripFixture.h"
#include "state/SetupPacking.h"

#include <random>

namespace {

class RefreshReRead : public SimStripTest {
protected:
    // Random bytes over the mix block and the network pages, as other clients' memory writes
    // would leave them; the reverb decay within the cap the unpack keeps.
    void ScrambleMixer(uint32_t seed)
    {
        std::mt19937 random(seed);
        const int end = family_ == 1 ? 3360 : 2048;
        for (int block = 0; block < 40; ++block) {
            const int start = 256 + static_cast<int>(random() % static_cast<uint32_t>(end - 256 - 64));
            std::vector<uint8_t> bytes(1 + random() % 64);
            for (uint8_t& b : bytes)
                b = static_cast<uint8_t>(random());
            sim->WriteMemory(start, bytes);
        }
        const int decay = family_ == 1 ? 256 + 2846 : 256 + 1533;
        for (int m = 0; m < (family_ == 1 ? 2 : 1); ++m)
            sim->WriteMemory(decay + 32 * m, {static_cast<uint8_t>(random() % 32)});
        std::vector<uint8_t> network(175);
        for (uint8_t& b : network)
            b = static_cast<uint8_t>(random());
        sim->WriteMemory(28, network);
    }

    // One answer with a foreign id, then the poll's ticks until its pass is over.
    void ReRead()
    {
        sim->SetForeignClientId(1, 99);
        ASSERT_EQ(qz::ExchangeCommand(ctx.Link, kSlot, 26, {}), qz::SendResult::Done);
        ASSERT_TRUE(ctx.Link.ResyncRequested);
        ASSERT_TRUE(qz::faults::RunWholeReRead(ctx.Link, family_));
        EXPECT_FALSE(ctx.Link.ResyncRequested);
    }

    std::vector<uint8_t> SetupBytes(bool program)
    {
        const int last = family_ == 1 ? 222 : 218;  // the preset number ends what the apply takes
        if (!program) {
            const auto memory = sim->MemorySnapshot();
            return {memory.begin() + 4, memory.begin() + last + 1};
        }
        if (family_ == 1)
            qz::PackSetup28(ctx.Image, kSlot);
        else
            qz::PackSetup16(ctx.Image, kSlot);
        return {ctx.Image.MemoryBuffer.begin() + 4, ctx.Image.MemoryBuffer.begin() + last + 1};
    }
};

TEST_F(RefreshReRead, AfterOneReReadTheCopyEqualsTheMixer)
{
    for (int family : {0, 1}) {
        StartMixer(family);
        ScrambleMixer(11u + static_cast<uint32_t>(family));
        sim->ClearLog();
        ReRead();
        EXPECT_EQ(RecordInDeviceOrder(), MixerMixBlock()) << family;
        EXPECT_EQ(SetupBytes(true), SetupBytes(false)) << family;
        for (const qzsim::LogEntry& entry : sim->Log()) {
            if (entry.kind != qzsim::LogEntry::Kind::Frame)
                continue;
            EXPECT_TRUE(entry.bytes[3] == 16 || entry.bytes[3] == 26) << family << " code " << int(entry.bytes[3]);
        }
        StopMixer();
    }
}

// The poll's block index is one for both families: after a pass of the larger family it stands
// beyond the smaller family's last block, and a re-read of the smaller one still reads it whole.
TEST_F(RefreshReRead, AfterTheLargerFamilysPassTheSmallerIsReadWhole)
{
    for (int family : {1, 0}) {
        StartMixer(family);
        ScrambleMixer(11u + static_cast<uint32_t>(family));
        ReRead();
        EXPECT_EQ(RecordInDeviceOrder(), MixerMixBlock()) << family;
        EXPECT_EQ(SetupBytes(true), SetupBytes(false)) << family;
        StopMixer();
    }
}

}  // namespace
