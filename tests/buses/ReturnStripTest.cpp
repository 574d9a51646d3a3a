// The effect-return strips: levels and pans by view, the repeat on a linked effect pair, MUTE
// and SOLO, group memberships and their table writes, and the 28-channel pages and order.
#include "FakeBusHost.h"
#include "screens/buses/ReturnConsole.h"

#include <gtest/gtest.h>

using namespace qz::buses;

namespace {

struct ReturnRig {
    ReturnRig(int family, int view) : console(host, family)
    {
        host.UseFamily(family);
        host.views[0] = view;
    }

    FakeBusHost host;
    ReturnConsole console;
};

} // namespace

TEST(ReturnStrips, PanToolTipFollowsThePanLaw)
{
    ReturnRig r(0, 0);
    r.console.InitFrmBusEfx();
    const struct {
        int pan;
        const char* tip;
    } cases[] = {{30, "Panorama: L=-6dB R=-6dB"}, {0, "Panorama: L=0dB R=-inf"}, {60, "Panorama: L=-inf R=0dB"}};
    for (const auto& c : cases) {
        r.console.PanUserMoved(1, c.pan);
        EXPECT_EQ(r.console.Look().strips[1].panToolTip, c.tip);
        EXPECT_EQ(r.host.image->DeviceState16[0].EfxRtnPan[1], c.pan);
        ASSERT_FALSE(r.host.sent.empty());
        EXPECT_EQ(r.host.sent.back(), Cmd(1, 12, c.pan, 1));
    }
    EXPECT_DOUBLE_EQ(r.console.Look().strips[1].panKnobLeft, 480.0);
}

TEST(ReturnStrips, LevelsGoToTheBusOfTheView)
{
    ReturnRig r(0, 3); // aux 3
    r.console.InitFrmBusEfx();
    EXPECT_FALSE(r.console.Look().strips[0].panShown);
    r.console.FaderUserMoved(2, 0); // double click: 0 dB
    EXPECT_EQ(r.host.image->DeviceState16[0].EfxRtnAux(2, 2), 131);
    EXPECT_EQ(r.host.sent, (std::vector<Sent>{Cmd(1, 13, 131, 2, 2)}));
    // The pan belongs to the main view.
    r.console.PanUserMoved(2, 10);
    EXPECT_EQ(r.host.sent.size(), 1u);
    EXPECT_EQ(r.host.image->DeviceState16[0].EfxRtnPan[2], 0);

    r.host.views[0] = 6; // an effect-send view: the strips are empty and edit nothing
    r.console.InitFrmBusEfx();
    EXPECT_FALSE(r.console.Look().strips[2].shown);
    r.console.FaderUserMoved(2, 10);
    EXPECT_EQ(r.host.sent.size(), 1u);

    r.host.views[0] = 0;
    r.console.FaderUserMoved(0, 0);
    EXPECT_EQ(r.host.image->DeviceState16[0].EfxRtn[0], 131);
    ASSERT_FALSE(r.host.sent.empty());
    EXPECT_EQ(r.host.sent.back(), Cmd(1, 11, 131, 0));
}

// Family 1, FX2 and FX6 linked, aux view 2: FX6's level goes to FX6 and then to FX2.
TEST(ReturnStrips, LinkedPairRepeatsBothWays)
{
    ReturnRig r(1, 2);
    auto& record = r.host.image->DeviceState28[0];
    record.EfxLinkMask = 0x02;
    r.console.InitFrmBusEfx();
    r.console.FaderUserMoved(5, 131 - 100);
    EXPECT_EQ(r.host.sent, (std::vector<Sent>{Cmd(1, 13, 100, 5, 1), Cmd(1, 13, 100, 1, 1)}));
    const auto bytes = r.host.Record(1);
    EXPECT_EQ(bytes[2101], 100);
    EXPECT_EQ(bytes[2077], 100);
    EXPECT_EQ(r.console.Faders().Look(1).text, r.console.Faders().Look(5).text);

    r.host.Clear();
    r.host.results = {-1};
    r.console.FaderUserMoved(1, 131 - 90);
    EXPECT_EQ(r.host.sent.size(), 1u);
    EXPECT_EQ(bytes[2101], 100);
}

TEST(ReturnStrips, FillingALinkedPairShowsEachMemberAndSendsNothing)
{
    ReturnRig r(1, 0);
    auto& record = r.host.image->DeviceState28[0];
    record.EfxLinkMask = 0x01;
    record.EfxRtn[0] = 120;
    record.EfxRtn[4] = 40;
    record.EfxRtnPan[0] = 10;
    record.EfxRtnPan[4] = 75; // beyond hard right
    const std::vector<uint8_t> before(r.host.Record(1).begin(), r.host.Record(1).end());
    r.console.InitFrmBusEfx();
    EXPECT_EQ(std::vector<uint8_t>(r.host.Record(1).begin(), r.host.Record(1).end()), before);
    EXPECT_EQ(r.console.Faders().Look(4).position, 131 - 40);
    EXPECT_EQ(r.console.Look().strips[4].panPosition, 60);
    EXPECT_EQ(r.console.Look().strips[0].panPosition, 10);
    EXPECT_TRUE(r.host.sent.empty());
}

TEST(ReturnStrips, MuteAndSoloOnTheShownBusAndTheLinkedPartner)
{
    {
        ReturnRig r(0, 2);
        auto& record = r.host.image->DeviceState16[0];
        record.EfxRtnMuteMask = 0x0F;
        r.console.InitFrmBusEfx();
        r.console.ImageInMute_Click(3);
        EXPECT_EQ(record.EfxRtnAuxMuteMask, (std::array<uint8_t, 4>{0, 0x08, 0, 0}));
        EXPECT_EQ(record.EfxRtnMuteMask, 0x0F);
        EXPECT_EQ(r.host.sent, (std::vector<Sent>{Cmd(2, 14, 1, 3, 1)}));
        r.console.ImageInSolo_Click(0);
        ASSERT_FALSE(r.host.sent.empty());
        EXPECT_EQ(r.host.sent.back(), Cmd(2, 18, 1, 0));
    }
    {
        ReturnRig r(1, 0);
        auto& record = r.host.image->DeviceState28[0];
        record.EfxLinkMask = 0x06; // FX2/FX6 and FX3/FX7
        record.EfxRtnMuteMask = 0x02; // FX2 muted, FX6 not
        r.console.InitFrmBusEfx();
        r.console.ImageInMute_Click(1);
        EXPECT_EQ(r.host.sent, (std::vector<Sent>{Cmd(2, 13, 0, 1), Cmd(2, 13, 0, 5)}));
        EXPECT_EQ(record.EfxRtnMuteMask, 0x00);
        r.host.Clear();
        r.console.ImageInMute_Click(6);
        EXPECT_EQ(r.host.sent, (std::vector<Sent>{Cmd(2, 13, 1, 6), Cmd(2, 13, 1, 2)}));
        EXPECT_TRUE(r.console.Look().strips[2].muteOn);
        r.host.Clear();
        record.EfxSoloMask = 0xFF;
        r.console.ImageInSolo_Click(7); // FX4/FX8 not linked
        EXPECT_EQ(r.host.sent, (std::vector<Sent>{Cmd(2, 18, 0, 7)}));
        EXPECT_TRUE(r.console.Look().strips[7].soloOn);
    }
}

TEST(ReturnStrips, GroupMembershipWritesTheWholeTable)
{
    {
        // Family 0, aux view 2, mute group 3 of FX4: record byte 1434 + 1 + 8, written as byte
        // 4 * 1 + 2 of the 16-byte table at 1690.
        ReturnRig r(0, 2);
        r.console.InitFrmBusEfx();
        r.console.MuteGroup_Click(3, 2);
        EXPECT_EQ(r.host.Record(0)[1443], 0x08);
        ASSERT_EQ(r.host.writes.size(), 1u);
        EXPECT_EQ(r.host.writes[0].address, 1690);
        std::vector<uint8_t> table(16, 0);
        table[6] = 0x08;
        EXPECT_EQ(r.host.writes[0].bytes, table);
        EXPECT_TRUE(r.console.Look().strips[3].muteGroup[2]);
    }
    {
        // Family 1, aux view 6: 24 bytes at 2939, the last four aux 6's groups.
        ReturnRig r(1, 6);
        r.console.InitFrmBusEfx();
        r.console.MuteGroup_Click(0, 3);
        ASSERT_EQ(r.host.writes.size(), 1u);
        EXPECT_EQ(r.host.writes[0].address, 2939);
        std::vector<uint8_t> table(24, 0);
        table[23] = 0x01;
        EXPECT_EQ(r.host.writes[0].bytes, table);
    }
    {
        // Family 1, FX3/FX7 linked: solo group 2 on FX7 with bit 6 set and bit 2 clear ends
        // with both clear, in one write of four bytes.
        ReturnRig r(1, 0);
        auto& record = r.host.image->DeviceState28[0];
        record.EfxLinkMask = 0x04;
        record.EfxSoloGroupMask[1] = 0x40;
        r.console.InitFrmBusEfx();
        r.console.SoloGroup_Click(6, 1);
        EXPECT_EQ(record.EfxSoloGroupMask[1], 0x00);
        EXPECT_EQ(r.host.writes, (std::vector<MemWrite>{{3238, {0, 0, 0, 0}}}));
        // Main-view mute groups: the four bytes at 2935.
        r.host.Clear();
        r.console.MuteGroup_Click(0, 0);
        EXPECT_EQ(r.host.writes, (std::vector<MemWrite>{{2935, {0x01, 0, 0, 0}}}));
    }
    {
        // Aux views show the effects' solo groups as the main view does.
        ReturnRig r(0, 1);
        r.host.image->DeviceState16[0].EfxSoloGroupMask[2] = 0x04;
        r.console.InitFrmBusEfx();
        EXPECT_TRUE(r.console.Look().strips[2].soloGroup[2]);
        EXPECT_FALSE(r.console.Look().strips[1].soloGroup[2]);
    }
}

TEST(ReturnStrips, PagesAndOrderOfTheTwentyEightChannelFamily)
{
    ReturnRig r(1, 0);
    r.host.order.efx = {4, 5, 6, 7, 0, 1, 2, 3};
    r.console.InitilaizePosition();
    EXPECT_EQ(r.console.Look().strips[4].left, 0.0);
    EXPECT_EQ(r.console.Look().strips[0].left, 4 * 720.0);

    r.console.PageButton_MouseDown();
    EXPECT_EQ(r.console.Look().pageCaption, "Pg. 2/2");
    EXPECT_EQ(r.console.Look().mobileLeft, -2880.0);
    // A new order keeps the page shown.
    r.host.order.efx = {0, 1, 2, 3, 4, 5, 6, 7};
    r.console.PlaceAgain();
    EXPECT_EQ(r.console.Look().mobileLeft, -2880.0);
    EXPECT_EQ(r.console.Look().strips[0].left, 0.0);
    r.console.PageButton_MouseDown();
    EXPECT_EQ(r.console.Look().pageCaption, "Pg. 1/2");
    EXPECT_EQ(r.console.Look().mobileLeft, 0.0);

    bool litWhileOpen = false;
    r.console.SetRepaint([&] { litWhileOpen = r.console.Look().configLit; });
    r.console.ConfigButton_MouseDown();
    EXPECT_TRUE(litWhileOpen);
    EXPECT_FALSE(r.console.Look().configLit);
    EXPECT_EQ(r.host.CallsOf("ShowOrderEditor"), (std::vector<std::string>{"ShowOrderEditor 1"}));
}

// Each return's type caption names the effect its unit runs, as the effects editor names it:
// the reverb and delay units by name, the modulation and room units by the type of their own
// member, a stored type beyond its list by the list's last entry.
TEST(ReturnStrips, TypeCaptionsNameTheEffectEachUnitRuns)
{
    const char* const modulation[] = {"Chorus",           "Flanger",           "Phaser",          "Tremolo",
                                      "Chorus + Tremolo", "Flanger + Tremolo", "Phaser + Tremolo", "Phaser + Tremolo",
                                      "Phaser + Tremolo"};
    const char* const room[] = {"Small Room", "Mid Room", "Large Room", "Large Room", "Large Room"};
    for (const int family : {0, 1}) {
        SCOPED_TRACE(family == 1 ? "28-channel family" : "16-channel family");
        ReturnRig r(family, 0);
        const auto set = [&](int mod0, int mod1, int room0, int room1) {
            if (family == 1) {
                r.host.image->DeviceState28[0].ModType = {static_cast<uint8_t>(mod0), static_cast<uint8_t>(mod1)};
                r.host.image->DeviceState28[0].RoomType = {static_cast<uint8_t>(room0), static_cast<uint8_t>(room1)};
            } else {
                r.host.image->DeviceState16[0].ModType = static_cast<uint8_t>(mod0);
                r.host.image->DeviceState16[0].RoomType = static_cast<uint8_t>(room0);
            }
            r.console.InitFrmBusEfx();
        };
        const auto caption = [&](int fx) { return r.console.Look().strips[static_cast<size_t>(fx)].typeCaption; };
        for (int type = 0; type < 9; ++type) {
            SCOPED_TRACE("type " + std::to_string(type));
            const int other = (type + 4) % 9;
            set(type, other, type % 5, other % 5);
            EXPECT_EQ(caption(0), "Reverb");
            EXPECT_EQ(caption(1), "Delay");
            EXPECT_EQ(caption(2), modulation[type]);
            EXPECT_EQ(caption(3), room[type % 5]);
            if (family == 1) {
                EXPECT_EQ(caption(4), "Reverb");
                EXPECT_EQ(caption(5), "Delay");
                EXPECT_EQ(caption(6), modulation[other]);
                EXPECT_EQ(caption(7), room[other % 5]);
            }
        }
        // A type of 255, as a corrupt record may hold.
        set(255, 255, 255, 255);
        EXPECT_EQ(caption(2), "Phaser + Tremolo");
        EXPECT_EQ(caption(3), "Large Room");
    }
    ReturnRig f1(1, 0);
    EXPECT_EQ(f1.console.Look().strips[7].fixedCaption, "FX8");
}
