// The main output, aux output and monitor strips: their links, the monitor's coupling rules
// and the monitor-fed aux pair, as commands in order and as record bytes.
#include "FakeBusHost.h"
#include "screens/buses/MainOutConsole.h"
#include "screens/buses/MonitorConsole.h"
#include "screens/buses/OutputConsole.h"

#include <gtest/gtest.h>

using namespace qz::buses;

namespace {

MemWrite Mem(int address, uint8_t value) { return {address, {value}}; }

} // namespace

TEST(MainOut, LinkTakesTheLeftLevelThenWritesTheLinkByte)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        FakeBusHost host;
        host.UseFamily(family);
        auto record = host.Record(family);
        const int mainOut = family == 1 ? 2131 : 1032;
        record[mainOut] = 81;     // -10 dB
        record[mainOut + 1] = 61; // -20 dB
        MainOutConsole console(host);
        console.InitFrmMainOut();
        EXPECT_TRUE(host.sent.empty());

        console.LabelLinkMain_Click();
        EXPECT_EQ(host.sent, (std::vector<Sent>{Cmd(1, 16, 81, 0), Cmd(1, 16, 81, 1)}));
        EXPECT_EQ(host.writes, (std::vector<MemWrite>{Mem(family == 1 ? 2389 : 1290, 1)}));
        EXPECT_EQ(record[mainOut + 1], 81);
        EXPECT_EQ(console.Faders().Look(1).text, "-10");
        EXPECT_TRUE(console.Look().linkLit);

        host.Clear();
        console.LabelLinkMain_Click();
        EXPECT_TRUE(host.sent.empty());
        EXPECT_EQ(host.writes, (std::vector<MemWrite>{Mem(family == 1 ? 2389 : 1290, 0)}));
        EXPECT_FALSE(console.Look().linkLit);
    }
}

TEST(MainOut, LinkedMovesRepeatOnTheOtherSideUnlessTheLinkIsLost)
{
    FakeBusHost host;
    auto& record = host.image->DeviceState16[0];
    record.MainOutLink = 1;
    record.MainOut = {10, 20};
    MainOutConsole console(host);
    console.InitFrmMainOut();
    // Filling while linked shows each side as the record holds it and sends nothing.
    EXPECT_EQ(record.MainOut[1], 20);
    EXPECT_EQ(console.Faders().Look(1).position, 191 - 20);
    EXPECT_TRUE(host.sent.empty());

    console.FaderUserMoved(1, 191 - 150);
    EXPECT_EQ(host.sent, (std::vector<Sent>{Cmd(1, 16, 150, 1), Cmd(1, 16, 150, 0)}));
    EXPECT_EQ(record.MainOut[0], 150);
    EXPECT_EQ(console.Faders().Look(0).knobTop, console.Faders().Look(1).knobTop);

    host.Clear();
    host.results = {-1};
    console.FaderUserMoved(0, 191 - 100);
    EXPECT_EQ(host.sent, (std::vector<Sent>{Cmd(1, 16, 100, 0)}));
    EXPECT_EQ(record.MainOut[1], 150);

    // A link byte other than 1 shows as not linked; a click sets 1.
    record.MainOutLink = 7;
    console.PrintLink();
    EXPECT_FALSE(console.Look().linkLit);
    host.Clear();
    console.LabelLinkMain_Click();
    EXPECT_EQ(record.MainOutLink, 1);

    // MUTE flips bit 0; the record takes the byte sent, as the mixer does.
    for (const auto& [before, after] : {std::pair<uint8_t, uint8_t>{0xA4, 1}, {0xF1, 0}, {1, 0}, {0, 1}}) {
        host.Clear();
        record.MainOutMute = before;
        console.ImageInMute_Click();
        EXPECT_EQ(record.MainOutMute, after);
        EXPECT_EQ(host.sent, (std::vector<Sent>{Cmd(2, 20, after)}));
        EXPECT_EQ(console.Look().muteOn, after == 1);
    }
}

TEST(AuxOutput, TheMonitorFedPairIsMirroredOnlyWhileRoutedAndLinked)
{
    const struct {
        int family;
        uint8_t route;
        uint8_t link;
        bool mirrored;
    } cases[] = {{0, 1, 1, true}, {0, 0x81, 1, true}, {0, 2, 1, false}, {0, 1, 0, false}, {1, 1, 1, true}, {1, 1, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.family << " route " << int(c.route) << " link " << int(c.link));
        FakeBusHost host;
        host.UseFamily(c.family);
        auto record = host.Record(c.family);
        const bool big = c.family == 1;
        record[big ? 2661 : 1420] = c.route;
        record[big ? 2917 : 1569] = c.link;
        OutputConsole output(host);
        output.InitFrmOutput();
        const int second = big ? 6 : 4; // strip of the pair's second aux
        output.FaderUserMoved(second, 191 - 140);
        std::vector<Sent> expected{Cmd(1, 19, 140, second - 1)};
        if (c.mirrored)
            expected.push_back(Cmd(1, 19, 140, second - 2));
        EXPECT_EQ(host.sent, expected);
        EXPECT_EQ(record[(big ? 2284 : 1167) + second - 2], c.mirrored ? 140 : 0);

        // MUTE of the first aux: the second takes the same state, whatever it held.
        host.Clear();
        const int muteMask = big ? 2283 : 1166;
        record[muteMask] = static_cast<uint8_t>(1u << (second - 1));
        output.ImageInMute_Click(second - 1);
        if (c.mirrored) {
            EXPECT_EQ(host.sent, (std::vector<Sent>{Cmd(2, 24, 1, second - 2), Cmd(2, 24, 1, second - 1)}));
            EXPECT_EQ(record[muteMask], (1u << (second - 1)) | (1u << (second - 2)));
        } else {
            EXPECT_EQ(host.sent.size(), 1u);
        }
    }
}

TEST(AuxOutput, StripsBeyondTheFamilyDoNothing)
{
    FakeBusHost host;
    OutputConsole output(host);
    output.InitFrmOutput();
    output.FaderUserMoved(5, 0);
    output.ImageInMute_Click(6);
    output.ImageInMute_Click(0);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(host.image->DeviceState16[0].AuxOutMuteMask, 0);
    // Aux 5 and 6 of the 16-channel family lie beyond the page's right edge (13440 twips).
    EXPECT_EQ(output.Look().left[5], 13500.0);
    EXPECT_EQ(output.Look().left[1], 10380.0);
}

namespace {

struct MonitorRig {
    explicit MonitorRig(int family) : console(host, family)
    {
        host.UseFamily(family);
        big = family == 1;
        Source() = 1; // "Aux 1 Out": a source that leaves the link alone
    }
    uint8_t& At(int offset16, int offset28) { return host.Record(big ? 1 : 0)[static_cast<size_t>(big ? offset28 : offset16)]; }
    uint8_t& Link() { return At(1569, 2917); }
    uint8_t& Left() { return At(1419, 2660); }
    uint8_t& Right() { return At(1568, 2916); }
    uint8_t& Route() { return At(1420, 2661); }
    uint8_t& Source() { return At(1421, 2662); }
    uint8_t& AuxOut(int a) { return At(1167 + a, 2284 + a); }
    uint8_t& AuxMute() { return At(1166, 2283); }
    int LinkAddress() const { return big ? 3173 : 1825; }

    FakeBusHost host;
    MonitorConsole console;
    bool big = false;
};

} // namespace

// The link is forced on by the main sources and by routing onto aux buses; the commands go out
// in the order of the rule: the two level commands, the link write, then the click's command.
TEST(Monitor, SourceAndRoutingForceTheLink)
{
    {
        MonitorRig m(0);
        m.Left() = 131;
        m.Right() = 100;
        m.console.InitFrmFaderMonitor();
        m.console.ImageCheckMonSrc_Click(5); // "Main Bus"
        EXPECT_EQ(m.host.sent, (std::vector<Sent>{Cmd(1, 26, 131, 0), Cmd(1, 26, 131, 1), Cmd(44, 0, 0, 5)}));
        EXPECT_EQ(m.host.writes, (std::vector<MemWrite>{Mem(1825, 1)}));
        m.host.Clear();
        m.console.ImageCheckMonSrc_Click(0); // already linked: the source only
        EXPECT_EQ(m.host.sent, (std::vector<Sent>{Cmd(44, 0, 0, 0)}));
        EXPECT_TRUE(m.host.writes.empty());
        EXPECT_EQ(m.console.Look().sourceLit, 0);
    }
    {
        MonitorRig m(0);
        m.Left() = 90;
        m.console.InitFrmFaderMonitor();
        m.console.ImageCheckMontoAux_Click(2);
        EXPECT_EQ(m.host.sent, (std::vector<Sent>{Cmd(1, 26, 90, 0), Cmd(1, 26, 90, 1), Cmd(25, 0, 0, 2)}));
        EXPECT_EQ(m.host.writes, (std::vector<MemWrite>{Mem(1825, 1)}));
        EXPECT_FALSE(m.console.Look().linkEnabled);
        m.host.Clear();
        m.console.ImageCheckMontoAux_Click(0);
        EXPECT_TRUE(m.console.Look().linkEnabled);
        EXPECT_EQ(m.Link(), 1);
        EXPECT_EQ(m.host.sent, (std::vector<Sent>{Cmd(25, 0, 0, 0)}));
    }
    {
        MonitorRig m(1);
        m.Left() = 120;
        m.AuxOut(4) = 77;
        m.AuxOut(5) = 12;
        m.AuxMute() = 0x10; // aux 5 muted
        m.console.InitFrmFaderMonitor();
        m.console.ImageCheckMontoAux_Click(1);
        EXPECT_EQ(m.host.sent, (std::vector<Sent>{Cmd(1, 26, 120, 0), Cmd(1, 26, 120, 1), Cmd(1, 19, 77, 5),
                                                  Cmd(2, 24, 1, 5), Cmd(25, 0, 0, 1)}));
        EXPECT_EQ(m.host.writes, (std::vector<MemWrite>{Mem(3173, 1)}));
        EXPECT_EQ(m.AuxOut(5), 77);
        EXPECT_EQ(m.AuxMute(), 0x30);
    }
}

TEST(Monitor, RoutingToThePairWithTheLinkOnCopiesAuxThreeToFour)
{
    MonitorRig m(0);
    m.Link() = 1;
    m.AuxOut(2) = 55;
    m.AuxMute() = 0x08; // aux 4 muted, aux 3 not
    m.console.InitFrmFaderMonitor();
    m.host.pages[0][static_cast<size_t>(Page::Output)] = true;
    m.console.ImageCheckMontoAux_Click(1);
    EXPECT_EQ(m.host.sent, (std::vector<Sent>{Cmd(1, 19, 55, 3), Cmd(2, 24, 0, 3), Cmd(25, 0, 0, 1)}));
    EXPECT_EQ(m.AuxMute(), 0x00);
    EXPECT_EQ(m.host.CallsOf("CopyOutputStrip"), (std::vector<std::string>{"CopyOutputStrip 3 4"}));
}

TEST(Monitor, LinkMuteAndLinkedFaders)
{
    MonitorRig m(0);
    m.Left() = 131;
    m.console.InitFrmFaderMonitor();
    m.console.LabelLinkMain_Click();
    EXPECT_EQ(m.host.sent, (std::vector<Sent>{Cmd(1, 26, 131, 0), Cmd(1, 26, 131, 1)}));
    EXPECT_EQ(m.host.writes, (std::vector<MemWrite>{Mem(1825, 1)}));

    m.host.Clear();
    m.console.FaderUserMoved(1, 191 - 60);
    EXPECT_EQ(m.host.sent, (std::vector<Sent>{Cmd(1, 26, 60, 1), Cmd(1, 26, 60, 0)}));
    EXPECT_EQ(m.Left(), 60);

    m.host.Clear();
    m.console.LabelLinkMain_Click();
    EXPECT_TRUE(m.host.sent.empty());
    EXPECT_EQ(m.host.writes, (std::vector<MemWrite>{Mem(1825, 0)}));

    // MUTE writes 0 or 1: a stored 2 counts as muted and becomes 0.
    for (const auto& [before, after] : {std::pair<uint8_t, uint8_t>{2, 0}, {0, 1}, {1, 0}}) {
        m.host.Clear();
        m.At(1418, 2659) = before;
        m.console.ImageInMute_Click();
        EXPECT_EQ(m.At(1418, 2659), after);
        EXPECT_EQ(m.host.sent, (std::vector<Sent>{Cmd(2, 33, after)}));
        EXPECT_EQ(m.console.Look().muteOn, after != 0);
    }
}

// Filling shows the record and applies no rule: a source or routing that would force the link
// leaves it off, the faders show their own levels and the aux pair keeps its own. Only the
// routing "L+R" locks the LINK switch. Nothing is sent.
TEST(Monitor, FillingShowsTheRecordAndAppliesNoRule)
{
    for (int family : {0, 1}) {
        for (const uint8_t route : {uint8_t{1}, uint8_t{2}}) {
            SCOPED_TRACE(testing::Message() << family << " route " << int(route));
            MonitorRig m(family);
            m.Route() = route;
            m.Source() = static_cast<uint8_t>(family == 1 ? 7 : 5); // "Main Bus"
            m.Link() = 0;
            m.Left() = 140;
            m.Right() = 20;
            m.AuxOut(m.big ? 4 : 2) = 33;
            m.AuxOut(m.big ? 5 : 3) = 44;
            const std::vector<uint8_t> before(m.host.Record(family).begin(), m.host.Record(family).end());
            m.console.InitFrmFaderMonitor();
            EXPECT_EQ(std::vector<uint8_t>(m.host.Record(family).begin(), m.host.Record(family).end()), before);
            EXPECT_TRUE(m.host.sent.empty());
            EXPECT_TRUE(m.host.writes.empty());
            EXPECT_FALSE(m.console.Look().linkLit);
            EXPECT_EQ(m.console.Look().linkEnabled, route != 2);
            EXPECT_EQ(m.console.Faders().Look(0).position, 191 - 140);
            EXPECT_EQ(m.console.Faders().Look(1).position, 191 - 20);
        }
    }
    // Levels beyond the faders' range show at the top.
    MonitorRig m(0);
    m.Left() = 230;
    m.console.InitFrmFaderMonitor();
    EXPECT_EQ(m.Left(), 230);
    EXPECT_EQ(m.console.Faders().Look(0).position, 0);

    // Options the family does not have light nothing.
    m.Source() = 20;
    m.Route() = 9;
    m.console.InitFrmFaderMonitor();
    EXPECT_EQ(m.console.Look().sourceLit, -1);
    EXPECT_EQ(m.console.Look().routingLit, -1);
}

TEST(Monitor, ALostLinkWriteEndsTheRoutingRule)
{
    MonitorRig m(0);
    m.console.InitFrmFaderMonitor();
    m.host.results = {0, 0, -1}; // the two level commands, then the link write
    m.console.ImageCheckMontoAux_Click(2);
    EXPECT_TRUE(m.console.Look().linkEnabled);
    EXPECT_EQ(m.Link(), 1);
    EXPECT_EQ(m.host.sent.back(), Cmd(25, 0, 0, 2));
}
