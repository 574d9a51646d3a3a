// The address scan: exactly one answer, hosts in list order, an empty first entry when none.
#include "NetTestSupport.h"
#include "platform/net/LinkClient.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

QStringList Hosts(int first, int last)
{
    QStringList hosts;
    for (int i = first; i <= last; ++i) {
        hosts << QStringLiteral("127.0.0.%1").arg(i);
    }
    return hosts;
}

// Runs one scan and returns what every emission reported: once the probe has ended, everything
// it posted is delivered, so a second emission would be among them.
QList<QStringList> RunScan(const QStringList& hosts, int port)
{
    qz::net::LinkClient client;
    EXPECT_EQ(client.InitSlots(12), 0);
    QSignalSpy spy(&client, &qz::net::LinkClient::ScanResponse);
    EXPECT_EQ(client.Scan(hosts, port, testsupport::kAnswerWaitMs, false), 0);
    EXPECT_TRUE(spy.wait(testsupport::kAnswerWaitMs));
    client.WaitForScan();
    QCoreApplication::sendPostedEvents(&client);
    QList<QStringList> results;
    for (const QList<QVariant>& args : spy) {
        results << args.at(0).toStringList();
    }
    return results;
}

class ScanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(first.Start());
        auto config = nettest::SimAt("127.0.0.4", 28);
        config.port = first.Port();
        second = std::make_unique<qzsim::Simulator>(config);
        ASSERT_TRUE(second->Start());
    }

    qzsim::Simulator first{nettest::SimAt("127.0.0.2")};
    std::unique_ptr<qzsim::Simulator> second;
};

TEST_F(ScanTest, ReportsExactlyTheAnsweringHostsInListOrderOnce)
{
    const QList<QStringList> forward = RunScan(Hosts(1, 6), first.Port());
    ASSERT_EQ(forward.size(), 1);
    EXPECT_EQ(forward[0], QStringList({"127.0.0.2", "127.0.0.4"}));

    QStringList reversed = Hosts(1, 6);
    std::reverse(reversed.begin(), reversed.end());
    const QList<QStringList> backward = RunScan(reversed, first.Port());
    ASSERT_EQ(backward.size(), 1);
    EXPECT_EQ(backward[0], QStringList({"127.0.0.4", "127.0.0.2"}));
}

TEST_F(ScanTest, NoAnswerGivesOneEmptyEntry)
{
    struct Case {
        const char* what;
        QStringList hosts;
    } const cases[] = {
        {"nobody listens", Hosts(5, 7)},
        {"empty list", {}},
        {"texts that are no addresses", {"mixer.local", "", "300.1.1.1"}},
    };
    for (const Case& c : cases) {
        const QList<QStringList> results = RunScan(c.hosts, first.Port());
        ASSERT_EQ(results.size(), 1) << c.what;
        EXPECT_EQ(results[0], QStringList({QString()})) << c.what;
    }
}

TEST_F(ScanTest, ProbeConnectionsComeAndGoWithoutFrames)
{
    RunScan(Hosts(2, 2), first.Port());
    EXPECT_TRUE(first.WaitFor([&] { return first.CountOf(qzsim::LogEntry::Kind::Closed) == 1; }));
    EXPECT_EQ(first.CountOf(qzsim::LogEntry::Kind::Frame), 0);
}

TEST(ScanLifetime, DestroyingTheClientDuringAScanIsSafe)
{
    auto client = std::make_unique<qz::net::LinkClient>();
    client->Scan({"127.0.0.9", "127.0.0.10"}, 9, 300, false);
    client.reset();
    // The probe has ended with the client; whatever it posted runs now (and must not touch it).
    QCoreApplication::sendPostedEvents();
    SUCCEED();
}

}  // namespace
