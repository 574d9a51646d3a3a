// Reachability of an announcing mixer: loopback or a local interface's subnet.
#include "platform/net/Reachability.h"

#include <gtest/gtest.h>

namespace {

// Builds interface entries from an address and a prefix length, then checks which senders
// IsReachableFrom accepts against them.
QNetworkAddressEntry Entry(const char* ip, int prefix)
{
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QString::fromLatin1(ip)));
    entry.setPrefixLength(prefix);
    return entry;
}

TEST(Reachability, LoopbackOrALocalSubnet)
{
    const QList<QNetworkAddressEntry> local{Entry("192.168.0.10", 24), Entry("10.1.0.1", 16)};
    struct Case {
        const char* sender;
        bool reachable;
    } const cases[] = {
        {"127.0.0.2", true},    {"127.255.0.9", true}, {"192.168.0.77", true}, {"192.168.1.77", false},
        {"10.1.255.3", true},   {"10.2.0.1", false},   {"172.16.0.1", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qz::net::IsReachableFrom(QHostAddress(QString::fromLatin1(c.sender)), local), c.reachable)
            << c.sender;
    }
    // Without interfaces, the sender accepted above is refused.
    EXPECT_FALSE(qz::net::IsReachableFrom(QHostAddress("192.168.0.77"), {}));
}

}  // namespace
