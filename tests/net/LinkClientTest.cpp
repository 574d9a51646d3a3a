// LinkClient against the simulator on loopback: the exchange, time-outs, partial answers,
// stale bytes, a closing peer, and refused or invalid opens. A wait that is to end before the
// answer is whole ends on the clock where nothing at all comes, and at the mixer's word where
// some bytes must come first or where it waits for more than the mixer sent.
#include "NetTestSupport.h"
#include "platform/net/LinkClient.h"
#include "platform/net/NetSettings.h"

#include <QHostAddress>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

using nettest::Frame;
using qzsim::Fault;
using qzsim::FaultKind;
using qzsim::LogEntry;

namespace {

constexpr int kWait = testsupport::kAnswerWaitMs;
// For a wait that nothing ends but the mixer's word that no more of the answer comes.
constexpr int kUnending = std::numeric_limits<int>::max();
// For a wait that nothing ends but the clock: nothing at all comes.
constexpr int kShortWait = 200;

class LinkClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.Start());
        ASSERT_EQ(link.InitSlots(12), 0);
        ASSERT_EQ(link.OpenLink(0, "127.0.0.2", sim.Port(), kWait), 0);
    }

    qzsim::Simulator sim{nettest::SimAt("127.0.0.2")};
    qz::net::LinkClient link;
};

TEST_F(LinkClientTest, IdentifyExchangeIsAnsweredAcknowledgedAndClosed)
{
    EXPECT_TRUE(link.IsLinkOpen(0));
    ASSERT_EQ(link.SendBytes(0, Frame(0, 0, {0, 0, 0, 0, 0, 0, 0, 1})), 0);
    std::vector<uint8_t> answer(30, 0xEE);
    ASSERT_EQ(link.ReceiveBytes(0, answer, kWait), 0);
    EXPECT_EQ(answer[0], 0xF0);
    EXPECT_EQ(answer[2], sim.ClientIds().at(0));
    EXPECT_EQ(answer[4], 0x16);
    EXPECT_EQ(answer[29], 0xF7);
    ASSERT_EQ(link.SendBytes(0, {0x00}), 0);
    EXPECT_TRUE(sim.WaitFor([&] { return sim.CountOf(LogEntry::Kind::Ack) == 1; }));

    link.CloseLink(0);
    EXPECT_FALSE(link.IsLinkOpen(0));
    EXPECT_TRUE(sim.WaitFor([&] { return sim.CountOf(LogEntry::Kind::Closed) == 1; }));
    EXPECT_NE(link.SendBytes(0, Frame(1, 15)), 0);
}

TEST_F(LinkClientTest, MissingAnswerFailsAfterTheTimeoutWithAZeroBuffer)
{
    sim.SetFault(15, Fault{FaultKind::NoAnswer});
    ASSERT_EQ(link.SendBytes(0, Frame(1, 15)), 0);
    std::vector<uint8_t> answer(13, 0xEE);
    EXPECT_NE(link.ReceiveBytes(0, answer, kShortWait), 0);
    EXPECT_TRUE(std::all_of(answer.begin(), answer.end(), [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(link.IsLinkOpen(0));
}

TEST_F(LinkClientTest, PartialAnswerKeepsItsBytesAndLeavesTheRestZero)
{
    link.SetAnswerWaitEnd(testsupport::EndsWhenWithheld(sim));
    sim.SetFault(16, Fault{FaultKind::PartialAnswer, -1, 0, 5});
    ASSERT_EQ(link.SendBytes(0, Frame(1, 16, {0, 0, 0, 8})), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.HasUnreadBytes(0); }, kWait));
    std::vector<uint8_t> answer(13, 0xEE);
    EXPECT_NE(link.ReceiveBytes(0, answer, kUnending), 0);
    const std::vector<uint8_t> head{0xF0, 0x16, static_cast<uint8_t>(sim.ClientIds().at(0)), 16,
                                    sim.MemoryAt(0)};
    EXPECT_TRUE(std::equal(head.begin(), head.end(), answer.begin()));
    EXPECT_TRUE(std::all_of(answer.begin() + 5, answer.end(), [](uint8_t b) { return b == 0; }));
}

TEST_F(LinkClientTest, LateAnswerOfAnAbandonedExchangeIsDrainedBeforeTheNextFrame)
{
    link.SetAnswerWaitEnd(testsupport::EndsWhenWithheld(sim));
    sim.SetFault(16, Fault{FaultKind::LateAnswer, 1});
    ASSERT_EQ(link.SendBytes(0, Frame(1, 16, {0, 0, 0, 8})), 0);
    std::vector<uint8_t> late(13);
    EXPECT_NE(link.ReceiveBytes(0, late, kUnending), 0);
    sim.SendLateAnswers();
    ASSERT_EQ(sim.CountOf(LogEntry::Kind::Answer), 1);
    // The late answer is in our socket before the next frame goes out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.HasUnreadBytes(0); }, kWait));

    ASSERT_EQ(link.SendBytes(0, Frame(0, 0)), 0);
    std::vector<uint8_t> answer(30);
    ASSERT_EQ(link.ReceiveBytes(0, answer, kWait), 0);
    EXPECT_EQ(answer[3], 0);
    EXPECT_EQ(answer[4], 0x16);
    EXPECT_EQ(answer[29], 0xF7);
}

// Waiting for one byte more than the answer holds: the link has every byte the mixer sent, and
// the mixer says so. The wait ends with the answer's bytes in place, and the link goes on.
TEST_F(LinkClientTest, AWaitForMoreThanTheWholeAnswerEndsAtTheMixersWord)
{
    link.SetAnswerWaitEnd(testsupport::EndsWhenWithheld(sim));
    ASSERT_EQ(link.SendBytes(0, Frame(1, 16, {0, 0, 0, 8})), 0);
    std::vector<uint8_t> answer(14, 0xEE);
    EXPECT_NE(link.ReceiveBytes(0, answer, kUnending), 0);
    EXPECT_EQ(answer[4], sim.MemoryAt(0));
    EXPECT_EQ(answer[12], 0xF7);
    EXPECT_EQ(answer[13], 0);
    ASSERT_EQ(link.SendBytes(0, {0x00}), 0);

    ASSERT_EQ(link.SendBytes(0, Frame(1, 16, {0, 0, 0, 8})), 0);
    std::vector<uint8_t> next(13);
    EXPECT_EQ(link.ReceiveBytes(0, next, kUnending), 0);
    EXPECT_EQ(next[12], 0xF7);
}

// An answer the mixer sends late is not one sent whole: the wait holds until it comes, and
// again for its rest when it is read in two parts.
TEST_F(LinkClientTest, ADelayedAnswerIsWaitedForPartByPart)
{
    link.SetAnswerWaitEnd(testsupport::EndsWhenWithheld(sim));
    sim.SetFault(16, Fault{FaultKind::Delay, 1, 300});
    ASSERT_EQ(link.SendBytes(0, Frame(1, 16, {0, 0, 0, 8})), 0);
    std::vector<uint8_t> head(5);
    std::vector<uint8_t> rest(8);
    EXPECT_EQ(link.ReceiveBytes(0, head, kUnending), 0);
    EXPECT_EQ(head[3], 16);
    EXPECT_EQ(link.ReceiveBytes(0, rest, kUnending), 0);
    EXPECT_EQ(rest.back(), 0xF7);
}

TEST_F(LinkClientTest, ClosedPeerIsNoticedWithoutAnExchange)
{
    sim.Stop();
    EXPECT_TRUE(sim.WaitFor([&] { return !link.IsLinkOpen(0); }));
    std::vector<uint8_t> answer(13);
    EXPECT_NE(link.ReceiveBytes(0, answer, kShortWait), 0);
}

TEST_F(LinkClientTest, PeerClosingInsteadOfAnsweringFailsTheReceive)
{
    sim.SetFault(15, Fault{FaultKind::CloseConnection});
    ASSERT_EQ(link.SendBytes(0, Frame(1, 15)), 0);
    std::vector<uint8_t> answer(13);
    EXPECT_NE(link.ReceiveBytes(0, answer, kWait), 0);
    EXPECT_FALSE(link.IsLinkOpen(0));
}

TEST_F(LinkClientTest, CommandPortAliasUsesTheConfiguredPort)
{
    qz::net::SetCommandPort(sim.Port());
    EXPECT_EQ(link.OpenLink(1, "127.0.0.2", 1001, kWait), 0);
    EXPECT_TRUE(link.IsLinkOpen(1));
    EXPECT_TRUE(link.IsLinkOpen(0)) << "slots are independent";
    qz::net::SetCommandPort(qz::net::kDefaultCommandPort);
}

TEST_F(LinkClientTest, OpenFailsForRefusedInvalidOrOutOfRangeTargets)
{
    sim.SetRefuseConnections(true);
    struct Case {
        const char* what;
        int slot;
        QString host;
        int port;
    } const cases[] = {
        {"refused", 1, "127.0.0.2", sim.Port()},
        {"host name instead of an address", 1, "localhost", sim.Port()},
        {"empty host", 1, "", sim.Port()},
        {"port out of range", 1, "127.0.0.2", 70000},
        {"slot below range", -1, "127.0.0.2", sim.Port()},
        {"slot above range", 12, "127.0.0.2", sim.Port()},
    };
    for (const Case& c : cases) {
        EXPECT_NE(link.OpenLink(c.slot, c.host, c.port, kShortWait), 0) << c.what;
        EXPECT_FALSE(link.IsLinkOpen(c.slot)) << c.what;
    }
    EXPECT_TRUE(link.IsLinkOpen(0)) << "an open link survives refusal of new ones";
    std::vector<uint8_t> buffer(13);
    EXPECT_NE(link.SendBytes(12, {0}), 0);
    EXPECT_NE(link.ReceiveBytes(-1, buffer, 1), 0);
}

TEST(LinkClientSetup, InitSlotsAcceptsOnlyASensibleCount)
{
    qz::net::LinkClient link;
    EXPECT_NE(link.InitSlots(0), 0);
    EXPECT_NE(link.InitSlots(100000), 0);
    EXPECT_EQ(link.InitSlots(12), 0);
}

TEST(LinkClientSetup, LocalAddressesAreIPv4Texts)
{
    qz::net::LinkClient link;
    const QStringList addresses = link.GetLocalAddresses();
    ASSERT_FALSE(addresses.isEmpty());
    for (const QString& text : addresses) {
        EXPECT_EQ(QHostAddress(text).protocol(), QAbstractSocket::IPv4Protocol) << text.toStdString();
    }
    if (addresses.size() > 1) {
        EXPECT_FALSE(addresses.contains("127.0.0.1")) << "loopback stands alone only";
    }
}

}  // namespace
