// The master strip of the selected bus: what each view shows and edits, the repeat onto the
// second effect of a linked pair, and the bus's group memberships.
#include "FakeBusHost.h"
#include "screens/buses/MasterConsole.h"

#include <gtest/gtest.h>

using namespace qz::buses;

namespace {

// The host stands in for the mixer link: it holds the record image and logs what the console sends
// and writes, so a test can compare both sides of an edit.
struct MasterRig {
    MasterRig(int family, int view) : console(host, family)
    {
        // Family and view are set after the console is built, which works because the console
        // looks up the selected view when it fills or edits.
        host.UseFamily(family);
        host.views[0] = view;
    }
    std::span<uint8_t> Record() { return host.Record(console.Family()); }

    // Must stay declared before console: members are built in this order, and the console's
    // constructor is given the host.
    FakeBusHost host;
    MasterConsole console;
};

} // namespace

TEST(MasterStrip, EachViewShowsItsBus)
{
    // View 0 is the main bus, then come the auxes, then the effects. Family 0 has four auxes, so
    // view 7 is FX3 (7 - 5 = index 2); family 1 has six, so view 14 is FX8 (14 - 7 = index 7).
    const struct {
        int family;
        int view;
        const char* caption;
        bool phaseShown, muteGroupsShown, soloShown, twoMeters;
    } cases[] = {
        {0, 0, "MAIN", true, false, false, true}, {0, 3, "AUX3", true, true, false, false},
        {0, 7, "FX3", false, true, true, false},  {1, 6, "AUX6", true, true, false, false},
        {1, 14, "FX8", false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.family << " view " << c.view);
        MasterRig m(c.family, c.view);
        auto& names = m.host.Image();
        names.AuxNames16 = {"AUX1", "AUX2", "AUX3", "AUX4"};
        names.FxNames16 = {"FX1", "FX2", "FX3", "FX4"};
        names.AuxNames28 = {"AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6"};
        names.FxNames28 = {"FX1", "FX2", "FX3", "FX4", "FX5", "FX6", "FX7", "FX8"};
        // The names have to be in the image before this call, since the caption is taken from them
        // during filling.
        m.console.InitFrmFaderSelect();
        const MasterLook& look = m.console.Look();
        EXPECT_EQ(look.caption, c.caption);
        EXPECT_EQ(look.phaseShown, c.phaseShown);
        EXPECT_EQ(look.muteGroupsShown, c.muteGroupsShown);
        EXPECT_EQ(look.soloShown, c.soloShown);
        EXPECT_EQ(look.soloGroupsShown, c.soloShown);
        EXPECT_EQ(look.twoMeters, c.twoMeters);
        EXPECT_TRUE(m.host.sent.empty());
    }
}

TEST(MasterStrip, MainViewMutePhaseAndTypedLevels)
{
    MasterRig m(0, 0);
    auto& record = m.host.image->DeviceState16[0];
    // A stored 3 shows as phase on, so the display does not depend on the byte being exactly 1.
    record.MainPhase = 3;
    m.console.InitFrmFaderSelect();
    EXPECT_TRUE(m.console.Look().phaseOn);
    record.MainPhase = 0;
    m.console.InitFrmFaderSelect();
    EXPECT_FALSE(m.console.Look().phaseOn);

    m.console.ImageInMute_Click();
    m.console.ImageInMute_Click();
    EXPECT_EQ(m.host.sent, (std::vector<Sent>{Cmd(2, 19, 1, 0), Cmd(2, 19, 0, 0)}));
    EXPECT_EQ(record.MainMasterMute, 0);
    // A byte with more bits than bit 0 becomes the byte sent.
    m.host.Clear();
    // 241 is 0xF1: bit 0 is set, so the click sends 0, and the record takes that whole byte rather
    // than keeping the upper bits as 240.
    record.MainMasterMute = 241;
    m.console.ImageInMute_Click();
    EXPECT_EQ(m.host.sent, (std::vector<Sent>{Cmd(2, 19, 0, 0)}));
    EXPECT_EQ(record.MainMasterMute, 0);
    EXPECT_FALSE(m.console.Look().muteOn);

    m.host.Clear();
    // Key 13 is Enter, which commits the text. 20 is above the fader's range and stops at level
    // 191, shown as 12; -95 below stops at level 0, shown as -00.
    m.console.FaderKeyPress(0, 13, "20");
    EXPECT_EQ(record.MainMaster, 191);
    EXPECT_EQ(m.console.Faders().Look(0).text, "12");
    m.console.FaderKeyPress(0, 13, "-95");
    EXPECT_EQ(record.MainMaster, 0);
    EXPECT_EQ(m.console.Faders().Look(0).text, "-00");
    EXPECT_EQ(m.host.sent, (std::vector<Sent>{Cmd(1, 15, 191, 0), Cmd(1, 15, 0, 0)}));
}

TEST(MasterStrip, AuxAndEffectViewsEditTheirBus)
{
    MasterRig aux(0, 2);
    aux.console.InitFrmFaderSelect();
    // Positions count down from the top, levels up from the bottom: 191 - 60 gives level 131. View
    // 2 is the second aux, hence index 1 in the record and the command.
    aux.console.FaderUserMoved(0, 60); // the double-click position
    EXPECT_EQ(aux.host.image->DeviceState16[0].AuxMaster[1], 131);
    EXPECT_EQ(aux.host.sent, (std::vector<Sent>{Cmd(1, 18, 131, 1)}));

    MasterRig fx(0, 7); // FX3
    fx.console.InitFrmFaderSelect();
    fx.console.ImageInSolo_Click();
    // FX3 has index 2, so its solo bit is 1 << 2 = 4. The click changes the record and sends the
    // command, but soloOn in the look stays false.
    EXPECT_EQ(fx.host.image->DeviceState16[0].EfxSoloMask, 4);
    EXPECT_FALSE(fx.console.Look().soloOn);
    EXPECT_EQ(fx.host.sent, (std::vector<Sent>{Cmd(2, 18, 1, 2)}));
}

// Family 1, FX2 linked with FX6: every edit in the FX2 view is repeated on FX6 once the first
// command went through; FX6's own view never repeats.
TEST(MasterStrip, LinkedEffectPairRepeats)
{
    MasterRig m(1, 8);
    auto& record = m.host.image->DeviceState28[0];
    // Bit 1 links FX2 with the effect four places on, FX6, so repeats carry index 5.
    record.EfxLinkMask = 0x02;
    m.console.InitFrmFaderSelect();
    m.console.FaderUserMoved(0, 191 - 150);
    EXPECT_EQ(m.host.sent, (std::vector<Sent>{Cmd(1, 10, 150, 1), Cmd(1, 10, 150, 5)}));
    EXPECT_EQ(record.EfxMaster[5], 150);

    m.host.Clear();
    // The repeat copies FX2's new state instead of toggling FX6: FX2 goes from 0 to 1, FX6 is sent
    // 1 although already muted, and the mask ends as 0x20 | 0x02 = 0x22.
    record.EfxMasterMuteMask = 0x20; // FX6 muted, FX2 not
    m.console.ImageInMute_Click();
    EXPECT_EQ(m.host.sent, (std::vector<Sent>{Cmd(2, 12, 1, 1), Cmd(2, 12, 1, 5)}));
    EXPECT_EQ(record.EfxMasterMuteMask, 0x22);
    m.host.Clear();
    m.console.ImageInSolo_Click();
    EXPECT_EQ(m.host.sent, (std::vector<Sent>{Cmd(2, 18, 1, 1), Cmd(2, 18, 1, 5)}));

    m.host.Clear();
    // The first command fails, so no repeat follows and FX6 keeps the 150 from the earlier move.
    m.host.results = {-1};
    m.console.FaderUserMoved(0, 191 - 100);
    EXPECT_EQ(m.host.sent, (std::vector<Sent>{Cmd(1, 10, 100, 1)}));
    EXPECT_EQ(record.EfxMaster[5], 150);

    m.host.Clear();
    // The view changes without refilling, and the next move still goes to index 5.
    m.host.views[0] = 12; // FX6
    m.console.FaderUserMoved(0, 191 - 90);
    EXPECT_EQ(m.host.sent, (std::vector<Sent>{Cmd(1, 10, 90, 5)}));
}

TEST(MasterStrip, FillingALinkedPairShowsTheRecordAndSendsNothing)
{
    MasterRig m(1, 7);
    auto& record = m.host.image->DeviceState28[0];
    // Bit 0 pairs FX1, the bus of view 7, with FX5 at index 4. Their levels differ on purpose: if
    // filling the fader counted as a move, FX5's 30 would be overwritten with 120.
    record.EfxLinkMask = 0x01;
    record.EfxMaster[0] = 120;
    record.EfxMaster[4] = 30;
    m.console.InitFrmFaderSelect();
    EXPECT_EQ(record.EfxMaster[4], 30);
    EXPECT_EQ(m.console.Faders().Look(0).position, 191 - 120);
    EXPECT_TRUE(m.host.sent.empty());
    // Suppression must not outlast the filling, or it would still be on for the engineer's next
    // edit.
    EXPECT_FALSE(m.host.sendingSuppressed);
}

TEST(MasterStrip, GroupMembershipWritesTheWholeTable)
{
    MasterRig m(1, 8); // FX2, linked with FX6
    auto& record = m.host.image->DeviceState28[0];
    record.EfxLinkMask = 0x02;
    m.console.InitFrmFaderSelect();
    m.console.MuteGroup_Click(0);
    // Each byte of the table is a group and each bit an effect, so joining group 0 sets bits 1 and
    // 5 for the linked pair.
    EXPECT_EQ(record.EfxMasterMuteGroupMask[0], 0x22);
    EXPECT_TRUE(m.console.Look().muteGroup[0]);
    ASSERT_EQ(m.host.writes.size(), 1u);
    // Both members change in a single memory write of all four group bytes, not one write per
    // effect.
    EXPECT_EQ(m.host.writes[0], (MemWrite{2963, {0x22, 0, 0, 0}}));

    m.host.Clear();
    // FX8 is already in this group, and its bit must survive: 0x80 | 0x22 = 0xA2.
    record.EfxSoloGroupMask[3] = 0x80;
    m.console.SoloGroup_Click(3);
    EXPECT_EQ(m.host.writes, (std::vector<MemWrite>{{3238, {0, 0, 0, 0xA2}}}));

    MasterRig aux(0, 3);
    aux.console.InitFrmFaderSelect();
    aux.console.MuteGroup_Click(1);
    aux.console.SoloGroup_Click(1); // no solo groups for an aux bus
    // Aux 3 has index 2, so its bit is 0x04, in the second byte for group 1. The single write also
    // shows that the solo group click added nothing.
    EXPECT_EQ(aux.host.image->DeviceState16[0].AuxMasterMuteGroupMask[1], 0x04);
    EXPECT_EQ(aux.host.writes, (std::vector<MemWrite>{{1710, {0, 0x04, 0, 0}}}));

    // The main bus belongs to no groups, so neither click may write.
    MasterRig main(0, 0);
    main.console.MuteGroup_Click(0);
    main.console.SoloGroup_Click(0);
    EXPECT_TRUE(main.host.writes.empty());
}
