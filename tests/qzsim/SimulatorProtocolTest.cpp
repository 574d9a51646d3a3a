// The simulator's answers: identify, meters, ids per client, and every fault mode.
#include "SimTestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>

using qzsim::Fault;
using qzsim::FaultKind;
using qzsim::LogEntry;
using simtest::SimLink;

namespace {

bool AllZero(const std::vector<uint8_t>& bytes)
{
    // An empty range also counts as all zero.
    return std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; });
}

TEST(SimulatorProtocol, IdentifyAnswerDescribesTheMixerAndGivesEachClientItsId)
{
    qzsim::SimConfig config = simtest::Config(28, "127.0.0.3");
    config.modelCode = 17;
    config.name = "Stage Left";
    config.connectionMode = 1;
    config.uniqueId = {0x00, 0x0A, 0xFF, 0x10, 0x01, 0xB2};
    qzsim::Simulator sim(config);
    ASSERT_TRUE(sim.Start());

    SimLink first(sim);
    SimLink second(sim);
    const auto a = first.Command(0, {0, 0, 0, 0, 0, 0, 0, 1}, 30);
    const auto b = second.Command(0, {0, 0, 0, 0, 0, 0, 0, 1}, 30);
    ASSERT_EQ(first.result, 0);
    ASSERT_EQ(second.result, 0);
    EXPECT_NE(a[2], b[2]);
    // The ids are expected in the order in which the two clients connected and identified
    // themselves.
    EXPECT_EQ(sim.ClientIds(), std::vector<int>({a[2], b[2]}));
    // The 30 bytes are a four-byte head with the client id, 0x16, the connection mode, six id
    // bytes, the model code, the name filled with blanks to 16 characters, and F7.
    const std::vector<uint8_t> expected{0xF0, 0x16, a[2], 0, 0x16, 1, 0x00, 0x0A, 0xFF, 0x10, 0x01, 0xB2, 17,
                                        'S', 't', 'a', 'g', 'e', ' ', 'L', 'e', 'f', 't', ' ', ' ', ' ', ' ',
                                        ' ', ' ', 0xF7};
    EXPECT_EQ(a, expected);

    // Later answers carry the client's own id.
    first.id = a[2];
    EXPECT_EQ(first.Command(15, {})[2], a[2]);
}

TEST(SimulatorProtocol, MeterPollAnswersTheSceneInTurn)
{
    for (const int family : {16, 28}) {
        SCOPED_TRACE(family);
        qzsim::Simulator sim(simtest::Config(family));
        ASSERT_TRUE(sim.Start());
        SimLink link(sim);
        // The link must be asked for the exact length of the family's meter answer, because the
        // receive call waits for that many bytes.
        const int length = family == 28 ? 605 : 291;
        const int firstReduction = family == 28 ? 562 : 252;

        const auto rest = link.Command(26, {}, length);
        ASSERT_EQ(link.result, 0);
        EXPECT_EQ(rest.back(), 0xF7);
        EXPECT_EQ(rest[4], 0);
        EXPECT_EQ(rest[static_cast<size_t>(firstReduction)], 120);

        // The scene has two blocks, so the third poll starts again with the first one. That block
        // holds only 10 and 11, so the value after them must read as 0.
        sim.SetMeterScene({{10, 11}, {20}});
        EXPECT_EQ(link.Command(26, {}, length)[4], 10);
        EXPECT_EQ(link.Command(26, {}, length)[4], 20);
        const auto again = link.Command(26, {}, length);
        EXPECT_EQ(again[5], 11);
        EXPECT_EQ(again[6], 0) << "short blocks are padded";
    }
}

TEST(SimulatorProtocol, EachFaultModeBehavesAsConfigured)
{
    struct Case {
        const char* what;
        // The fields after the kind are the number of frames affected, the delay and the number of
        // bytes to send. A partial answer of 4 bytes thus ends right after the command code in
        // byte 3.
        Fault fault;
        bool received;     // ReceiveBytes reports the full length
        // Whether the connection is still open after the exchange; only the closing fault ends it.
        bool linkStays;
        bool withheld;     // the mixer says it sends no more of the answer
        // Runs on the buffer even when the receive failed. The buffer starts out zeroed, so all
        // zero means that no answer bytes were delivered, while the partial answer still leaves
        // its first four bytes there.
        std::function<bool(const std::vector<uint8_t>&)> check;
    } const cases[] = {
        {"no answer", {FaultKind::NoAnswer}, false, true, true, AllZero},
        {"all-zero answer", {FaultKind::AllZeroAnswer}, true, true, false, AllZero},
        {"answer without F7", {FaultKind::NoEndByte}, true, true, false,
         [](const auto& a) { return a[0] == 0xF0 && a[3] == 15 && a[12] == 0; }},
        {"partial answer", {FaultKind::PartialAnswer, -1, 0, 4}, false, true, true,
         [](const auto& a) { return a[3] == 15 && AllZero({a.begin() + 4, a.end()}); }},
        {"connection closed", {FaultKind::CloseConnection}, false, false, false, AllZero},
        {"delayed answer", {FaultKind::Delay, -1, 100, 0}, true, true, false,
         [](const auto& a) { return a[3] == 15 && a[12] == 0xF7; }},
        {"late answer", {FaultKind::LateAnswer, 1}, false, true, true, AllZero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qzsim::Simulator sim(simtest::Config(16));
        ASSERT_TRUE(sim.Start());
        sim.SetFault(15, c.fault);
        SimLink link(sim);
        const auto answer = link.Exchange(testsupport::Frame(1, 15, {}), 13);
        EXPECT_EQ(link.result == 0, c.received);
        EXPECT_EQ(link.withheld, c.withheld) << "the wait ended at the mixer's word";
        EXPECT_TRUE(c.check(answer));
        // The client may learn of the closed connection a little after the exchange has returned,
        // so the state is waited for.
        EXPECT_TRUE(sim.WaitFor([&] { return link.link.IsLinkOpen(0) == c.linkStays; }));
        EXPECT_EQ(sim.FramesWithCode(15).size(), 1u) << "the frame itself arrived";
        // A late answer goes out when it is let go, and only then.
        const bool answered = c.received || c.fault.kind == FaultKind::PartialAnswer;
        // A partial answer is logged as an answer although the client never gets its full length.
        // A late answer must not be in the log yet.
        EXPECT_TRUE(sim.WaitFor([&] { return sim.CountOf(LogEntry::Kind::Answer) == (answered ? 1 : 0); }));
        sim.SendLateAnswers();
        const bool late = c.fault.kind == FaultKind::LateAnswer;
        // There is no wait here, so the released answer must already be logged when
        // SendLateAnswers returns. For the other faults the count must stay as it was.
        EXPECT_EQ(sim.CountOf(LogEntry::Kind::Answer), answered || late ? 1 : 0);

        // Other codes are not affected.
        if (c.linkStays) {
            // The fault was set for code 15, so code 22 must get a complete answer over the same
            // link.
            const auto other = link.Command(22, {});
            EXPECT_EQ(link.result, 0);
            EXPECT_EQ(other[12], 0xF7);
        }
    }
}

TEST(SimulatorProtocol, FaultEndsAfterItsCountAndOnClear)
{
    qzsim::Simulator sim(simtest::Config(16));
    ASSERT_TRUE(sim.Start());
    SimLink link(sim);
    // The count of 2 is used up by the first two answers, and the third has its end byte again.
    sim.SetFault(22, Fault{FaultKind::NoEndByte, 2});
    EXPECT_EQ(link.Command(22, {})[12], 0);
    EXPECT_EQ(link.Command(22, {})[12], 0);
    EXPECT_EQ(link.Command(22, {})[12], 0xF7);
    // No count is given here, and ClearFaults is what brings the normal answer back.
    sim.SetFault(22, Fault{FaultKind::AllZeroAnswer});
    EXPECT_TRUE(AllZero(link.Command(22, {})));
    sim.ClearFaults();
    EXPECT_EQ(link.Command(22, {})[12], 0xF7);
}

TEST(SimulatorProtocol, ForeignIdInTheNextAnswersButNotInIdentify)
{
    qzsim::Simulator sim(simtest::Config(16));
    ASSERT_TRUE(sim.Start());
    SimLink link(sim);
    const uint8_t own = link.Command(0, {}, 30)[2];
    sim.SetForeignClientId(2, 77);
    // Identify neither shows the foreign id nor uses up one of the two answers: both polls after
    // it still carry 77, and the third goes back to the client's own id.
    EXPECT_EQ(link.Command(0, {}, 30)[2], own);
    EXPECT_EQ(link.Command(22, {})[2], 77);
    EXPECT_EQ(link.Command(26, {}, 291)[2], 77);
    EXPECT_EQ(link.Command(22, {})[2], own);
}

TEST(SimulatorProtocol, RefusedConnectionsLeaveOpenLinksWorking)
{
    qzsim::Simulator sim(simtest::Config(16));
    ASSERT_TRUE(sim.Start());
    SimLink open(sim);
    ASSERT_TRUE(open.opened);
    sim.SetRefuseConnections(true);
    // The temporary link is a new client, so it meets the refusal, while the link opened earlier
    // must go on working.
    EXPECT_FALSE(SimLink(sim).opened);
    EXPECT_EQ(open.Command(22, {})[12], 0xF7);
    sim.SetRefuseConnections(false);
    EXPECT_TRUE(SimLink(sim).opened);
}

TEST(SimulatorProtocol, LogKeepsFramesAcknowledgementsAndForwardsPerClient)
{
    qzsim::SimConfig config = simtest::Config(16);
    config.forwardPort = 9;  // discard port: nobody needs to listen
    qzsim::Simulator sim(config);
    ASSERT_TRUE(sim.Start());
    SimLink a(sim);
    SimLink b(sim);
    a.Command(0, {}, 30);
    b.Command(0, {}, 30);
    // Both acknowledgements must be in before the log is cleared, or a late one would turn up
    // among the entries compared below.
    ASSERT_TRUE(sim.WaitFor([&] { return sim.CountOf(LogEntry::Kind::Ack) == 2; }));
    sim.ClearLog();
    a.Command(1, {1, 50, 0, 0});   // forwarded
    // A read of 4 bytes is answered with 4 + 5 = 9 bytes, the data plus head and end byte.
    a.Command(16, {0, 0, 0, 4}, 9);  // not forwarded
    ASSERT_TRUE(sim.WaitFor([&] { return sim.CountOf(LogEntry::Kind::Ack) == 2; }));
    const auto ids = sim.ClientIds();
    ASSERT_EQ(ids.size(), 2u);
    std::vector<std::pair<LogEntry::Kind, int>> seen;
    for (const LogEntry& e : sim.Log()) {
        seen.emplace_back(e.kind, e.client);
    }
    using K = LogEntry::Kind;
    // The order counts: the fader command goes to the other client before its sender is answered,
    // and the forward is logged under the receiver's id. The read has no such entry.
    const std::vector<std::pair<K, int>> expected{{K::Frame, ids[0]},  {K::Forwarded, ids[1]},
                                                  {K::Answer, ids[0]}, {K::Ack, ids[0]},
                                                  {K::Frame, ids[0]},  {K::Answer, ids[0]},
                                                  {K::Ack, ids[0]}};
    EXPECT_EQ(seen, expected);
}

}  // namespace
