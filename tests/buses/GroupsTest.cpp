// The mute and solo groups of the status panel: switching a group writes its on byte, then
// switches each member it changes with the member's own command, in block order.
#include "FakeBusHost.h"
#include "screens/buses/GroupConsole.h"

#include <gtest/gtest.h>

using namespace qz::buses;

namespace {

struct GroupRig {
    explicit GroupRig(int family) : console(host)
    {
        host.UseFamily(family);
    }
    qz::StateRecord16& R16() { return host.image->DeviceState16[0]; }
    qz::StateRecord28& R28() { return host.image->DeviceState28[0]; }

    FakeBusHost host;
    GroupConsole console;
};

} // namespace

// Family 0, group 2 switched on: channel 3 is muted already and gets no command; every other
// member that is not muted is muted.
TEST(Groups, SwitchingOnMutesTheUnmutedMembers)
{
    GroupRig g(0);
    auto& r = g.R16();
    r.InMuteGroupMask(1, 1) = 0b0010'1010; // group 2: channels 1, 3, 5
    r.InMuteMask = {0, 0b0000'1000};        // channel 3 muted
    g.console.LabelMuteGrpChn_Click(1);
    EXPECT_EQ(g.host.writes, (std::vector<MemWrite>{{1714, {0x02}}}));
    EXPECT_EQ(g.host.sent, (std::vector<Sent>{Cmd(2, 0, 1, 1), Cmd(2, 0, 1, 5)}));
    EXPECT_EQ(r.InMuteMask[1], 0b0010'1010);
    EXPECT_TRUE(g.console.Look().muteGroupOn[1]);
    // The MAIN view repaints each strip; the overview follows every member.
    EXPECT_EQ(g.host.CallsOf("LoadInputMuteVal").size(), 2u);
    EXPECT_EQ(g.host.CallsOf("InitStatusInfo").size(), 2u);
}

// Switching off releases a member unless another active group holds it, and also a member that
// was muted by hand.
TEST(Groups, SwitchingOffKeepsMembersOfOtherActiveGroups)
{
    for (bool group3On : {true, false}) {
        SCOPED_TRACE(group3On);
        GroupRig g(0);
        auto& r = g.R16();
        r.MuteGroupOnMask = group3On ? 0b0101 : 0b0001;
        r.InMuteGroupMask(0, 1) = 0b0101'0000; // group 1: channels 4 and 6
        r.InMuteGroupMask(2, 1) = 0b0001'0000; // group 3: channel 4
        r.InMuteMask = {0, 0b0101'0000};
        g.host.views[0] = 2; // not the MAIN view: the strips are not repainted
        g.console.LabelMuteGrpChn_Click(0);
        EXPECT_EQ(g.host.writes, (std::vector<MemWrite>{{1714, {static_cast<uint8_t>(group3On ? 0b0100 : 0)}}}));
        std::vector<Sent> expected;
        if (!group3On)
            expected.push_back(Cmd(2, 0, 0, 4));
        expected.push_back(Cmd(2, 0, 0, 6));
        EXPECT_EQ(g.host.sent, expected);
        EXPECT_TRUE(g.host.CallsOf("LoadInputMuteVal").empty());
    }
}

// Members are visited block by block: inputs, returns on the main bus, returns on each aux bus,
// aux masters, FX masters; each with its own switch command.
TEST(Groups, EveryKindOfMemberInBlockOrder)
{
    GroupRig g(0);
    auto& r = g.R16();
    r.InMuteGroupMask(3, 0) = 0x01;         // channel 8
    r.EfxRtnMuteGroupMask[3] = 0x02;        // return FX2 on the main bus
    r.EfxRtnAuxMuteGroupMask(1, 3) = 0x08;  // return FX4 on aux 2 only
    r.AuxMasterMuteGroupMask[3] = 0x04;     // aux 3 master
    r.EfxMasterMuteGroupMask[3] = 0x01;     // FX1 master
    g.host.views[0] = 2;
    g.console.LabelMuteGrpChn_Click(3);
    EXPECT_EQ(g.host.sent, (std::vector<Sent>{Cmd(2, 0, 1, 8), Cmd(2, 13, 1, 1), Cmd(2, 14, 1, 3, 1),
                                              Cmd(2, 23, 1, 2), Cmd(2, 12, 1, 0)}));
    EXPECT_EQ(r.EfxRtnAuxMuteMask, (std::array<uint8_t, 4>{0, 0x08, 0, 0}));
    EXPECT_EQ(r.AuxMasterMuteMask, 0x04);
    EXPECT_EQ(r.EfxMasterMuteMask, 0x01);
    // Only what the view shows is repainted: aux 2's return strips.
    EXPECT_EQ(g.host.CallsOf("LoadReturnMuteVal"), (std::vector<std::string>{"LoadReturnMuteVal 0 8 3"}));
    EXPECT_TRUE(g.host.CallsOf("LoadMasterMuteVal").empty());
}

TEST(Groups, AGroupWithoutMembersWritesOnlyItsOnByte)
{
    GroupRig g(1);
    g.console.LabelMuteGrpChn_Click(2);
    g.console.ImageSoloGrpChn_Click(0);
    EXPECT_EQ(g.host.writes, (std::vector<MemWrite>{{2971, {0x04}}, {3242, {0x01}}}));
    EXPECT_TRUE(g.host.sent.empty());
}

TEST(Groups, SoloGroupsUseTheInvertedSoloBits)
{
    GroupRig g(0);
    auto& r = g.R16();
    r.InSoloGroupMask(0, 1) = 0b0000'0110; // channels 1 and 2
    r.EfxSoloGroupMask[0] = 0x01;          // FX1
    r.InSoloMask = {0xFF, 0b1111'1011};    // channel 2 soloed, channel 1 not
    r.EfxSoloMask = 0x0F;
    g.console.ImageSoloGrpChn_Click(0);
    EXPECT_EQ(g.host.writes, (std::vector<MemWrite>{{1878, {0x01}}}));
    EXPECT_EQ(g.host.sent, (std::vector<Sent>{Cmd(2, 8, 0, 1), Cmd(2, 18, 0, 0)}));
    EXPECT_EQ(r.InSoloMask[1], 0b1111'1001);
    EXPECT_EQ(g.host.CallsOf("LoadInputSolo").size(), 1u);

    g.host.Clear();
    g.console.ImageSoloGrpChn_Click(0);
    EXPECT_EQ(g.host.sent, (std::vector<Sent>{Cmd(2, 8, 1, 1), Cmd(2, 8, 1, 2), Cmd(2, 18, 1, 0)}));
}

// The effect's SOLO is repainted on the master strip in its own view, on the return strips in
// the main and aux views, and nowhere in another effect's view.
TEST(Groups, EffectSoloRepaintFollowsTheView)
{
    const struct {
        int view;
        const char* call;
    } cases[] = {{0, "LoadReturnSolo"}, {4, "LoadReturnSolo"}, {6, "LoadMasterSolo"}, {7, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        GroupRig g(0);
        g.R16().EfxSoloGroupMask[2] = 0x02; // FX2
        g.R16().EfxSoloMask = 0x0F;
        g.host.views[0] = c.view;
        g.console.ImageSoloGrpChn_Click(2);
        const auto repaints = g.host.CallsOf("LoadReturnSolo").size() + g.host.CallsOf("LoadMasterSolo").size();
        EXPECT_EQ(repaints, std::string(c.call).empty() ? 0u : 1u);
        if (repaints == 1) {
            EXPECT_EQ(g.host.CallsOf(c.call).size(), 1u);
        }
    }
}

// Family 1: channels 30 and 31 are never switched, and switching keeps every other bit of the
// 4-byte mask, the top bit included.
TEST(Groups, TwentyEightChannelMasksKeepTheirOtherBits)
{
    GroupRig g(1);
    auto& r = g.R28();
    r.InMuteGroupMask(0, 0) = 0xC0; // channels 30 and 31 (and bit 31)
    r.InMuteGroupMask(0, 3) = 0x01; // channel 0
    r.InMuteMask = {0x80, 0, 0, 0};
    g.console.LabelMuteGrpChn_Click(0);
    EXPECT_EQ(g.host.sent, (std::vector<Sent>{Cmd(2, 0, 1, 0)}));
    EXPECT_EQ(r.InMuteMask, (std::array<uint8_t, 4>{0x80, 0, 0, 0x01}));
}

TEST(Groups, ALostOnByteWriteTouchesNoMemberAndOtherIndexesNothing)
{
    GroupRig g(0);
    auto& r = g.R16();
    r.InMuteGroupMask(0, 1) = 0x01;
    g.host.results = {-1};
    g.console.LabelMuteGrpChn_Click(0);
    EXPECT_EQ(r.MuteGroupOnMask, 0x01);
    EXPECT_TRUE(g.console.Look().muteGroupOn[0]);
    EXPECT_TRUE(g.host.sent.empty());
    EXPECT_EQ(r.InMuteMask[1], 0);

    g.host.Clear();
    for (int index : {-1, 4}) {
        g.console.LabelMuteGrpChn_Click(index);
        g.console.ImageSoloGrpChn_Click(index);
        g.console.SendAllMuteGroup(1, index);
    }
    EXPECT_TRUE(g.host.writes.empty());
    EXPECT_EQ(r.MuteGroupOnMask, 0x01);
}

TEST(Groups, OffLineTheRecordAndButtonsChangeAndNothingIsSent)
{
    GroupRig g(0);
    auto& r = g.R16();
    r.InMuteGroupMask(1, 1) = 0x01;
    g.host.sendingSuppressed = true; // as off line: the send routine reports done, sends nothing
    g.console.LabelMuteGrpChn_Click(1);
    EXPECT_TRUE(g.host.writes.empty());
    EXPECT_TRUE(g.host.sent.empty());
    EXPECT_EQ(r.InMuteMask[1], 0x01);
    EXPECT_EQ(g.host.CallsOf("LoadInputMuteVal").size(), 1u);
}
