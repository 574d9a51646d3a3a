// Forwarding dropped for one client, and answers carrying the id of the client that last
// changed the memory.

#include "SimTestSupport.h"

#include <gtest/gtest.h>

namespace {

using qzsim::LogEntry;
using simtest::SimLink;

// Three identified clients on one simulator, with an empty log. The tests take ids[i] to be the id
// of links[i], which rests on the links being opened and identified one after another. A
// constructor can't use gtest's ASSERT macros, so each test checks started and the number of ids
// itself.
struct ThreeClients {
    ThreeClients()
    {
        qzsim::SimConfig config = simtest::Config(16);
        config.forwardPort = 9;  // discard port: nobody needs to listen
        sim = std::make_unique<qzsim::Simulator>(config);
        started = sim->Start();
        for (auto& link : links) {
            link = std::make_unique<SimLink>(*sim);
            link->Command(0, {}, 30);
        }
        // All three acknowledgements must be in before the log is cleared; a late one would upset
        // the exact counts the tests wait for.
        sim->WaitFor([&] { return sim->CountOf(LogEntry::Kind::Ack) == 3; });
        ids = sim->ClientIds();
        sim->ClearLog();
    }
    // Declared before the links, so it is destroyed after them.
    std::unique_ptr<qzsim::Simulator> sim;
    bool started = false;
    std::array<std::unique_ptr<SimLink>, 3> links;
    std::vector<int> ids;
};

TEST(SimForwardingPolicy, DroppedClientGetsNoForwardsUntilCleared)
{
    ThreeClients c;
    ASSERT_TRUE(c.started);
    ASSERT_EQ(c.ids.size(), 3u);
    c.sim->SetForwardingDropped(c.ids[1], true);
    c.links[0]->Command(1, {1, 50, 0, 0});
    c.links[0]->Command(2, {0, 3, 1, 0});
    ASSERT_TRUE(c.sim->WaitFor([&] { return c.sim->CountOf(LogEntry::Kind::Ack) == 2; }));
    std::vector<int> forwardedTo;
    for (const LogEntry& e : c.sim->Log())
        if (e.kind == LogEntry::Kind::Forwarded)
            forwardedTo.push_back(e.client);
    // Two commands give two forwards, both to the third client: the sender gets none and the
    // second client is dropped.
    EXPECT_EQ(forwardedTo, (std::vector<int>{c.ids[2], c.ids[2]}));

    c.sim->ClearFaults();
    c.sim->ClearLog();
    c.links[0]->Command(1, {1, 51, 0, 0});
    // One command now gives two forwards, so the second client is served again.
    ASSERT_TRUE(c.sim->WaitFor([&] { return c.sim->CountOf(LogEntry::Kind::Forwarded) == 2; }));
}

TEST(SimForwardingPolicy, LastWriterIdsFollowTheClientThatChangedMemory)
{
    ThreeClients c;
    ASSERT_TRUE(c.started);
    ASSERT_EQ(c.ids.size(), 3u);
    const auto idOfAnswer = [&](SimLink& link) { return static_cast<int>(link.Command(26, {}, 291)[2]); };
    EXPECT_EQ(idOfAnswer(*c.links[1]), c.ids[1]) << "off by default";
    c.sim->SetLastWriterIds(true);
    EXPECT_EQ(idOfAnswer(*c.links[1]), c.ids[1]) << "nobody has written yet";
    c.links[2]->Command(2, {0, 3, 1, 0});
    EXPECT_EQ(idOfAnswer(*c.links[1]), c.ids[2]);
    EXPECT_EQ(static_cast<int>(c.links[1]->Read(0, 4).size()), 4);
    c.links[0]->Command(1, {1, 60, 0, 0});
    EXPECT_EQ(idOfAnswer(*c.links[1]), c.ids[0]);
    EXPECT_EQ(static_cast<int>(c.links[1]->Command(0, {}, 30)[2]), c.ids[1]) << "identify answers keep their own id";
    c.sim->SetLastWriterIds(false);
    EXPECT_EQ(idOfAnswer(*c.links[1]), c.ids[1]);
}

}  // namespace
