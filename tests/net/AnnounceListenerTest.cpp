// The UDP listener: announcements and forwarded messages reach their events with the sender's
// address; other datagrams are dropped.
#include "NetTestSupport.h"
#include "platform/net/AnnounceListener.h"
#include "platform/net/NetSettings.h"
#include "support/SavedNetPorts.h"

#include <QSignalSpy>
#include <QUdpSocket>
#include <gtest/gtest.h>

namespace {

// Runs a real listener on a port picked by the system and sends it datagrams from chosen loopback
// addresses. Two spies keep the events apart: one for announcements, one for forwarded messages.
class AnnounceListenerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The listener takes a free port and keeps it when it starts again.
        qz::net::SetListenPort(0);
        listener.StartListen();
        ASSERT_TRUE(listener.IsListening());
        port = listener.LocalPort();
        qz::net::SetListenPort(port);
    }

    void SendFrom(const char* source, const QByteArray& datagram)
    {
        QUdpSocket sender;
        // Binding to a given loopback address makes it the sender the listener sees; port 0 takes
        // any free one. A failed assertion leaves only this helper, not the calling test.
        ASSERT_TRUE(sender.bind(QHostAddress(QString::fromLatin1(source)), 0));
        sender.writeDatagram(datagram, QHostAddress::LocalHost, static_cast<quint16>(port));
    }

    // Declared first and so destroyed last: the ports are restored after the listener is gone.
    qz::test::SavedNetPorts savedPorts;
    int port = 0;
    qz::net::AnnounceListener listener;
    // The spies refer to the listener and must stay declared after it.
    QSignalSpy announces{&listener, &qz::net::AnnounceListener::DeviceAnnounce};
    QSignalSpy messages{&listener, &qz::net::AnnounceListener::MsgReceived};
};

TEST_F(AnnounceListenerTest, SimulatorAnnouncementArrivesWithItsAddressAndReachable)
{
    auto config = nettest::SimAt("127.0.0.3", 28);
    config.name = "Stage";
    config.announceTargets = {{"127.0.0.1", port}};
    qzsim::Simulator sim(config);
    ASSERT_TRUE(sim.Start());
    sim.AnnounceNow();
    ASSERT_TRUE(announces.wait(testsupport::kAnswerWaitMs));
    const QList<QVariant> args = announces.takeFirst();
    EXPECT_EQ(args.at(0).toString(), "127.0.0.3");
    const QByteArray msg = args.at(1).toByteArray();
    ASSERT_EQ(msg.size(), 26);
    EXPECT_EQ(uint8_t(msg[0]), 0x16);
    EXPECT_EQ(uint8_t(msg[2]), 16);
    // The name field is 16 bytes from byte 9, filled with spaces: "Stage" and eleven of them.
    EXPECT_EQ(msg.mid(9, 16), QByteArray("Stage           "));
    EXPECT_TRUE(args.at(2).toBool());
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(AnnounceListenerTest, DatagramKindSelectsTheEvent)
{
    const QByteArray announce = QByteArray(1, char(0x16)) + QByteArray(25, 'a');
    // A five-byte prefix starting with FF, then a whole 13-byte frame. The same kind of frame
    // without the prefix is among the dropped datagrams.
    const QByteArray forwarded = QByteArray::fromHex("ff01020304f01605010103bf0000000000f7");
    // Dropped kinds go first; the closing announcement tells that everything has arrived.
    SendFrom("127.0.0.7", QByteArray());
    SendFrom("127.0.0.7", QByteArray::fromHex("00f016"));
    SendFrom("127.0.0.7", QByteArray::fromHex("f016050101"));
    SendFrom("127.0.0.5", forwarded);
    SendFrom("127.0.0.6", announce);
    // wait() only notices a signal raised after it is called, so an announcement that has already
    // arrived must be looked for first.
    ASSERT_TRUE(announces.count() > 0 || announces.wait(testsupport::kAnswerWaitMs));

    // Exact counts prove that the three dropped datagrams raised neither event, and the differing
    // source addresses tie each event to its own datagram.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.at(0).at(0).toString(), "127.0.0.5");
    EXPECT_EQ(messages.at(0).at(1).toByteArray(), forwarded);
    ASSERT_EQ(announces.count(), 1);
    EXPECT_EQ(announces.at(0).at(0).toString(), "127.0.0.6");
    EXPECT_EQ(announces.at(0).at(1).toByteArray(), announce);
}

TEST_F(AnnounceListenerTest, StoppedListenerRaisesNothingAndCanStartAgain)
{
    listener.StopListen();
    EXPECT_FALSE(listener.IsListening());
    listener.StartListen();
    ASSERT_TRUE(listener.IsListening());
    // SetUp stored the chosen port as the listen port, so the restarted listener is still where
    // SendFrom aims. The zero bytes show that an announcement needs no readable name to be
    // reported.
    SendFrom("127.0.0.6", QByteArray(1, char(0x16)) + QByteArray(25, 0));
    EXPECT_TRUE(announces.wait(testsupport::kAnswerWaitMs));
}

TEST(NetSettings, EnvironmentAndOptionsSetThePorts)
{
    // One row of settings and the outcome expected from them. A null environment value means the
    // variable is unset, and rest is the argument list left once the port options are taken out.
    // An option with a bad value is taken out too: "--command-port abc" leaves just "prog".
    struct Case {
        const char* what;
        const char* commandEnv;
        const char* listenEnv;
        QStringList args;
        int command;
        int listen;
        QStringList rest;
    } const cases[] = {
        {"defaults", nullptr, nullptr, {"prog"}, 1001, 41016, {"prog"}},
        {"environment", "41001", "42000", {"prog"}, 41001, 42000, {"prog"}},
        {"options win over environment", "41001", "42000",
         {"prog", "--command-port", "5000", "--listen-port=6000", "x"}, 5000, 6000, {"prog", "x"}},
        {"bad values are ignored", "0", "70000", {"prog", "--command-port", "abc"}, 1001, 41016, {"prog"}},
    };
    for (const Case& c : cases) {
        // The ports are global and a rejected value leaves them as they were. Without this reset
        // the last row would find 5000 and 6000 from the row before instead of the defaults.
        qz::net::SetCommandPort(qz::net::kDefaultCommandPort);
        qz::net::SetListenPort(qz::net::kDefaultListenPort);
        c.commandEnv ? qputenv(qz::net::kCommandPortEnv, c.commandEnv) : qunsetenv(qz::net::kCommandPortEnv);
        c.listenEnv ? qputenv(qz::net::kListenPortEnv, c.listenEnv) : qunsetenv(qz::net::kListenPortEnv);
        EXPECT_EQ(qz::net::ApplyNetSettings(c.args), c.rest) << c.what;
        EXPECT_EQ(qz::net::CommandPort(), c.command) << c.what;
        EXPECT_EQ(qz::net::ListenPort(), c.listen) << c.what;
    }
    // This test has no SavedNetPorts, so it clears the variables and puts the default ports back
    // itself for the tests that run after it in the same process.
    qunsetenv(qz::net::kCommandPortEnv);
    qunsetenv(qz::net::kListenPortEnv);
    qz::net::SetCommandPort(qz::net::kDefaultCommandPort);
    qz::net::SetListenPort(qz::net::kDefaultListenPort);
}

}  // namespace
