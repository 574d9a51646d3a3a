// The simulated mixer's graphic-EQ band and flat commands at its own addresses, and its
// analyser: set-up kept, levels answered while on, zeros while off.

#include "RtaFixture.h"

#include "link/SendCommand.h"

// The parameter is the mixer family, 0 or 1, and each test starts and stops its own mixer. A test
// sends a command through Exchange, then checks the result in the mixer's memory or in the reply.
class SimGeqAnalyserTest : public SimRtaTest, public testing::WithParamInterface<int> {
protected:
    // The answer to the command stays in ctx.Link.ReplyBuffer, so the reply has to be read before
    // the next exchange.
    qz::SendResult Exchange(int code, qz::CommandArgs args) { return qz::ExchangeCommand(ctx.Link, kSlot, code, args); }
};

TEST_P(SimGeqAnalyserTest, GraphicEqBandsAndFlatLandAtTheirAddresses)
{
    const int family = GetParam();
    StartMixer(family);
    // Main band b at 1333 + b / 2432 + b; aux a band b at 1489 / 2638 + 31a + b.
    const int main = family == 1 ? 2432 : 1333;
    const int aux = family == 1 ? 2638 : 1489;
    const int lastAux = family == 1 ? 5 : 3;
    // The arguments are bus kind (0 main, 1 aux), aux index, band and code. Here main band 7 takes
    // 40, at 1340 in family 0 and 2439 in family 1.
    ASSERT_EQ(Exchange(13, {0, 0, 7, 40}), qz::SendResult::Done);
    ASSERT_EQ(Exchange(13, {1, 2, 5, 30}), qz::SendResult::Done);
    ASSERT_EQ(Exchange(13, {1, static_cast<uint8_t>(lastAux), 30, 3}), qz::SendResult::Done);
    // Outside the bus's bands or the family's aux buses: nothing.
    const auto kept = sim->MemorySnapshot();
    // The mixer answers Done even for a bus it doesn't have, so only the unchanged memory shows
    // that nothing was stored.
    ASSERT_EQ(Exchange(13, {1, static_cast<uint8_t>(lastAux + 1), 0, 9}), qz::SendResult::Done);
    // The bands run from 0 to 30, so 31 is the first one outside.
    ASSERT_EQ(Exchange(13, {0, 0, 31, 9}), qz::SendResult::Done);
    EXPECT_EQ(sim->MemorySnapshot(), kept);
    EXPECT_EQ(sim->MemoryAt(main + 7), 40);
    EXPECT_EQ(sim->MemoryAt(aux + 31 * 2 + 5), 30);
    EXPECT_EQ(sim->MemoryAt(aux + 31 * lastAux + 30), 3);

    const auto before = sim->MemorySnapshot();
    ASSERT_EQ(Exchange(12, {1, 2, 0, 0}), qz::SendResult::Done);
    const auto after = sim->MemorySnapshot();
    for (size_t at = 0; at < after.size(); ++at) {
        // Aux 2 starts 62 bytes after aux 0 and has 31 bands, which in family 0 is 1551 to 1581.
        // The codes stored earlier on the main bus and the last aux lie outside that range and
        // must survive.
        const bool flattened = static_cast<int>(at) >= aux + 62 && static_cast<int>(at) < aux + 93;
        EXPECT_EQ(after[at], flattened ? 24 : before[at]) << at;
    }
    StopMixer();
}

TEST_P(SimGeqAnalyserTest, AnalyserKeepsItsSetupAndAnswersLevelsWhileOn)
{
    StartMixer(GetParam());
    std::vector<uint8_t> levels(31);
    // The levels run from 50 to 80, none of them zero, so an answer of zeros can only come from
    // the analyser being off.
    for (size_t i = 0; i < levels.size(); ++i)
        levels[i] = static_cast<uint8_t>(i + 50);
    sim->SetAnalyserLevels(levels);
    ASSERT_EQ(Exchange(34, {}), qz::SendResult::Done);
    EXPECT_TRUE(std::all_of(ctx.Link.ReplyBuffer.begin() + 4, ctx.Link.ReplyBuffer.begin() + 35,
                            [](uint8_t b) { return b == 0; }));

    // The second argument switches the analyser on, the third is its source and the fourth is kept
    // at address 204.
    ASSERT_EQ(Exchange(33, {0, 1, 7, 3, 8, 0, 0, 0}), qz::SendResult::Done);
    EXPECT_TRUE(sim->AnalyserOn());
    EXPECT_EQ(sim->AnalyserSource(), 7);
    EXPECT_EQ(sim->MemoryAt(204), 3);
    ASSERT_EQ(Exchange(34, {}), qz::SendResult::Done);
    EXPECT_TRUE(std::equal(levels.begin(), levels.end(), ctx.Link.ReplyBuffer.begin() + 4));
    // The 31 levels fill reply bytes 4 to 34, so the end byte follows at 35.
    EXPECT_EQ(ctx.Link.ReplyBuffer[35], 0xF7);

    ASSERT_EQ(Exchange(33, {0, 0, 7, 3, 8, 0, 0, 0}), qz::SendResult::Done);
    EXPECT_FALSE(sim->AnalyserOn());
    StopMixer();
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, SimGeqAnalyserTest, testing::Values(0, 1));
