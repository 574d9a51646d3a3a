// Two clients of one simulator: distinct ids, and one hears through its listener what the
// other changed.
#include "NetTestSupport.h"
#include "support/SavedNetPorts.h"
#include "platform/net/AnnounceListener.h"
#include "platform/net/LinkClient.h"
#include "platform/net/NetSettings.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using nettest::Frame;
using qzsim::LogEntry;

namespace {

// Sends the identify frame with id 0, reads the 30-byte answer, acknowledges it with a zero byte
// and returns the id the simulator assigned, found at byte 2. It uses EXPECT because ASSERT cannot
// be used in a function that returns a value; after a failed receive the result means nothing.
int Identify(qz::net::LinkClient& link, int slot)
{
    EXPECT_EQ(link.SendBytes(slot, Frame(0, 0, {0, 0, 0, 0, 0, 0, 0, 1})), 0);
    std::vector<uint8_t> answer(30);
    EXPECT_EQ(link.ReceiveBytes(slot, answer, testsupport::kAnswerWaitMs), 0);
    EXPECT_EQ(link.SendBytes(slot, {0}), 0);
    return answer[2];
}

TEST(Forwarding, OtherClientReceivesTheChangeWithTheSimulatorAsSender)
{
    const qz::test::SavedNetPorts savedPorts;
    qz::net::SetListenPort(0);
    qz::net::AnnounceListener listener;
    listener.StartListen();
    // The port is known only once the listener runs, so the listener has to start before the
    // simulator is configured to forward to it.
    const int port = listener.LocalPort();
    ASSERT_GT(port, 0);
    QSignalSpy messages(&listener, &qz::net::AnnounceListener::MsgReceived);

    auto config = nettest::SimAt("127.0.0.2");
    config.forwardPort = port;
    qzsim::Simulator sim(config);
    ASSERT_TRUE(sim.Start());

    qz::net::LinkClient a;
    qz::net::LinkClient b;
    ASSERT_EQ(a.InitSlots(12), 0);
    ASSERT_EQ(b.InitSlots(12), 0);
    ASSERT_EQ(a.OpenLink(0, "127.0.0.2", sim.Port(), 4000), 0);
    ASSERT_EQ(b.OpenLink(3, "127.0.0.2", sim.Port(), 4000), 0);
    // Both clients identify before the change is sent, so the simulator knows of a second client
    // to forward it to.
    const int idA = Identify(a, 0);
    const int idB = Identify(b, 3);
    EXPECT_NE(idA, idB);

    const std::vector<uint8_t> fader = Frame(static_cast<uint8_t>(idA), 1, {1, 191, 3, 0});
    ASSERT_EQ(a.SendBytes(0, fader), 0);
    std::vector<uint8_t> answer(13);
    ASSERT_EQ(a.ReceiveBytes(0, answer, testsupport::kAnswerWaitMs), 0);
    ASSERT_EQ(a.SendBytes(0, {0}), 0);

    ASSERT_TRUE(messages.wait(testsupport::kAnswerWaitMs));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.at(0).at(0).toString(), "127.0.0.2");
    const QByteArray msg = messages.at(0).at(1).toByteArray();
    // Five prefix bytes, the first of them FF, then the 13 bytes client a sent, unchanged and
    // still carrying its id.
    ASSERT_EQ(msg.size(), 5 + 13);
    EXPECT_EQ(uint8_t(msg[0]), 0xFF);
    EXPECT_EQ(msg.mid(5), QByteArray(reinterpret_cast<const char*>(fader.data()), 13));

    const auto log = sim.Log();
    const auto forwarded = std::count_if(log.begin(), log.end(), [](const LogEntry& e) {
        return e.kind == LogEntry::Kind::Forwarded;
    });
    // One listener serves the whole process, so the datagram alone cannot tell which client it was
    // meant for. The log does: a single forward, recorded for b, and so none back to a.
    EXPECT_EQ(forwarded, 1);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const LogEntry& e) {
        return e.kind == LogEntry::Kind::Forwarded && e.client == idB;
    }));
}

}  // namespace
