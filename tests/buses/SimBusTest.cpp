// The bus screens against the simulated mixer: the frames on the wire, and every code and
// sub-code they send landing where the mixer keeps the value (the mixer's mix block equals the
// slot's record in device order afterwards).
#include "screens/SimStripFixture.h"
#include "screens/buses/DcaConsole.h"
#include "screens/buses/GroupConsole.h"
#include "screens/buses/MainOutConsole.h"
#include "screens/buses/MasterConsole.h"
#include "screens/buses/MonitorConsole.h"
#include "screens/buses/OutputConsole.h"
#include "screens/buses/ReturnConsole.h"

using Bytes = std::vector<uint8_t>;
using Kind = qzsim::LogEntry::Kind;
using namespace qz::buses;

namespace {

// Builds the 14-byte ordinary frame: three fixed bytes, the code at index 3, four arguments at 4
// to 7, five zeros and 0xF7. In the fader frames below, a1 picks the kind of fader, a2 is the
// value and a3 the index, so Frame(1, 16, 0x51, 1) sets side 1 of the main output to 81. Code 17
// frames have another layout and are spelled out.
Bytes Frame(uint8_t code, uint8_t a1, uint8_t a2, uint8_t a3 = 0, uint8_t a4 = 0)
{
    return {0xF0, 0x16, 0x01, code, a1, a2, a3, a4, 0, 0, 0, 0, 0xF7};
}

} // namespace

// Adds to the strip fixture what the bus tests share: choosing the view, giving the mixer the same
// bytes as the record, and comparing the two afterwards. A test arranges the record, shares it,
// fills a console, clicks, then compares.
class SimBusTest : public SimStripTest {
protected:
    void SetView(int view) { ctx.Connect.SelectedBus[kSlot] = static_cast<int16_t>(view); }
    int FrameCount() const { return sim->CountOf(Kind::Frame); }
    // The mixer takes the record as the test arranged it.
    void ShareRecordWithMixer()
    {
        // The mixer's mix block starts right behind its setup block, hence this address. Clearing
        // the log afterwards makes FrameCount and FramesOf cover only what the consoles send from
        // here on.
        sim->WriteMemory(qz::kSetupBlockSize, RecordInDeviceOrder());
        sim->ClearLog();
    }
    // The span views the live record of the slot, so a write through it changes what the consoles
    // read. Any family other than 1 gets the 16-channel record.
    std::span<uint8_t> SlotRecord(int family)
    {
        if (family == 1)
            return qz::RecordBytes(ctx.Image.DeviceState28[kSlot]);
        return qz::RecordBytes(ctx.Image.DeviceState16[kSlot]);
    }
    // Every frame answered, then the mixer's memory compared with the record.
    void ExpectMixerHoldsTheRecord()
    {
        // Frames are answered asynchronously, so memory read before the last acknowledgement could
        // still hold old bytes.
        WaitForAcks(FrameCount());
        const Bytes mixer = MixerMixBlock();
        const Bytes record = RecordInDeviceOrder();
        // A size mismatch ends this helper here, which keeps the loop from indexing past the
        // shorter block.
        ASSERT_EQ(mixer.size(), record.size());
        for (size_t i = 0; i < mixer.size(); ++i)
            EXPECT_EQ(mixer[i], record[i]) << "device address " << qz::kSetupBlockSize + i;
    }
};

TEST_F(SimBusTest, DcaDoubleClickFrame)
{
    StartMixer(0);
    DcaConsole dca(ctx.Buses);
    dca.InitFrmBusGroup();
    dca.FaderUserMoved(3, 60);
    // The fader position runs against the value: 191 - 60 = 131, which is 0x83. The byte after it
    // is the index of the fader, 3.
    EXPECT_EQ(FramesOf(1), (std::vector<Bytes>{{0xF0, 0x16, 0x01, 0x01, 0x1C, 0x83, 0x03, 0, 0, 0, 0, 0, 0xF7}}));
    sim->ClearLog();
    dca.FaderUserMoved(2, 60);
    EXPECT_EQ(FramesOf(1), (std::vector<Bytes>{{0xF0, 0x16, 0x01, 0x01, 0x1C, 0x83, 0x02, 0, 0, 0, 0, 0, 0xF7}}));
    WaitForAcks(1);
    // The faders lie one byte apart from address 1723, so index 2 is at 1725.
    EXPECT_EQ(sim->MemoryAt(1723 + 2), 131);
}

TEST_F(SimBusTest, MainLinkFrames)
{
    StartMixer(0);
    auto& record = ctx.Image.DeviceState16[kSlot];
    // The two sides differ, so the test can tell which one wins when they are linked: the left,
    // 81.
    record.MainOut = {81, 61};
    record.MainOutLink = 0;
    MainOutConsole mainOut(ctx.Buses);
    mainOut.InitFrmMainOut();
    mainOut.LabelLinkMain_Click();
    // Linking sends both sides at the left value, 0x51 = 81, even though the left has not changed.
    EXPECT_EQ(FramesOf(1), (std::vector<Bytes>{Frame(1, 16, 0x51, 0), Frame(1, 16, 0x51, 1)}));
    // Code 17 writes a block: address high and low byte, length high and low byte, then the data.
    // Here 0x050A = 1290, length 1, value 1, which is the link flag.
    EXPECT_EQ(FramesOf(17), (std::vector<Bytes>{{0xF0, 0x16, 0x01, 0x11, 0x05, 0x0A, 0x00, 0x01, 0x01, 0xF7}}));
    WaitForAcks(3);
    // The right side, which the record held as 61 before the click.
    EXPECT_EQ(sim->MemoryAt(1289), 81);
    EXPECT_EQ(sim->MemoryAt(1290), 1);
    sim->ClearLog();
    mainOut.LabelLinkMain_Click();
    // Unlinking moves no fader; only the flag goes out, now 0.
    EXPECT_EQ(FrameCount(), 1);
    EXPECT_EQ(FramesOf(17), (std::vector<Bytes>{{0xF0, 0x16, 0x01, 0x11, 0x05, 0x0A, 0x00, 0x01, 0x00, 0xF7}}));
}

TEST_F(SimBusTest, MonitorSourceAndRoutingFrames)
{
    {
        StartMixer(0);
        auto& record = ctx.Image.DeviceState16[kSlot];
        record.MonLink = 0;
        record.MonSrc = 1;
        record.MonToAux = 0;
        record.MonFaderL = 131;
        ShareRecordWithMixer();
        MonitorConsole monitor(ctx.Buses, 0);
        monitor.InitFrmFaderMonitor();
        monitor.ImageCheckMonSrc_Click(5);
        // Picking source 5 with the link off also turns the link on: both faders go out at the
        // left's 131, and the block write below puts 1 at 0x0721 = 1825.
        EXPECT_EQ(FramesOf(1), (std::vector<Bytes>{Frame(1, 26, 131, 0), Frame(1, 26, 131, 1)}));
        EXPECT_EQ(FramesOf(17), (std::vector<Bytes>{{0xF0, 0x16, 0x01, 0x11, 0x07, 0x21, 0x00, 0x01, 0x01, 0xF7}}));
        // This frame has 13 bytes, one fewer than Frame builds, and carries the source number at
        // index 6.
        EXPECT_EQ(FramesOf(44), (std::vector<Bytes>{{0xF0, 0x16, 0x01, 0x2C, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7}}));
        ExpectMixerHoldsTheRecord();
        EXPECT_EQ(sim->MemoryAt(1677), 5);
        StopMixer();
    }
    {
        StartMixer(1);
        auto& record = ctx.Image.DeviceState28[kSlot];
        record.MonLink = 0;
        record.MonSrc = 1;
        record.MonToAux = 0;
        // Aux 4 starts at 90 and muted (bit 4 of 0x10), so its level and mute can be seen moving
        // to its partner, aux 5.
        record.AuxOut[4] = 90;
        record.AuxOutMuteMask = 0x10;
        ShareRecordWithMixer();
        MonitorConsole monitor(ctx.Buses, 1);
        monitor.InitFrmFaderMonitor();
        monitor.ImageCheckMontoAux_Click(1);
        const auto log = sim->Log();
        std::vector<std::pair<int, int>> codes; // code, and a3 of the ordinary frames
        for (const auto& entry : log)
            if (entry.kind == Kind::Frame)
                codes.emplace_back(entry.bytes[3], entry.bytes[3] == 17 ? -1 : entry.bytes[6]);
        // The order is checked too: both monitor faders, the link flag, then the level and the
        // mute of aux 5, and code 25 last. Block writes show as -1 because their byte 6 belongs to
        // the length, not to an index.
        EXPECT_EQ(codes, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {17, -1}, {1, 5}, {2, 5}, {25, 1}}));
        // Bytes 4 and 5 are the address, 0x0C65 = 3173.
        EXPECT_EQ(FramesOf(17)[0][4], 0x0C);
        EXPECT_EQ(FramesOf(17)[0][5], 0x65);
        ExpectMixerHoldsTheRecord();
        EXPECT_EQ(sim->MemoryAt(2917), 1);
        // Aux 5 now holds the 90 taken from aux 4.
        EXPECT_EQ(sim->MemoryAt(2545), 90);
        StopMixer();
    }
}

// A monitor whose source and routing would force its link while LINK is off: the fill changes
// nothing; the user's choice of a routing then forces the link, and the mixer holds every byte
// the rule stored.
TEST_F(SimBusTest, MonitorRulesActOnTheUsersChoiceAndTheMixerHoldsWhatTheyStore)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        StartMixer(family);
        const BusFamily& f = BusFamilyFor(family);
        const std::span<uint8_t> record = SlotRecord(family);
        // Returns a reference, so the assignments below write into the record. The offsets come
        // from the family's table, which lets one body serve both layouts.
        const auto at = [&](int offset) -> uint8_t& { return record[static_cast<size_t>(offset)]; };
        at(f.monLink) = 0;
        at(f.monSrc) = static_cast<uint8_t>(f.linkForcingSources[1]);
        // The routing is already 1, so the click below picks the stored value again; the rule must
        // act on the click, not on a change of value.
        at(f.monToAux) = 1;
        at(f.monFaderL) = 152;
        at(f.monFaderR) = 159;
        at(f.auxOut + f.firstPairAux) = 70;
        at(f.auxOut + f.secondPairAux) = 20;
        ShareRecordWithMixer();
        MonitorConsole monitor(ctx.Buses, family);
        monitor.InitFrmFaderMonitor();
        // The fill meets a state the rule would alter, yet it must neither send nor store; the
        // next line checks the record against the mixer's untouched copy.
        EXPECT_EQ(FrameCount(), 0);
        EXPECT_EQ(RecordInDeviceOrder(), MixerMixBlock());

        monitor.ImageCheckMontoAux_Click(1);
        // The left's 152 goes to both sides, and the second aux of the pair takes the first one's
        // 70 in place of its 20. The first aux needs no frame.
        EXPECT_EQ(FramesOf(1), (std::vector<Bytes>{Frame(1, 26, 152, 0), Frame(1, 26, 152, 1),
                                                   Frame(1, 19, 70, static_cast<uint8_t>(f.secondPairAux))}));
        EXPECT_EQ(at(f.monLink), 1);
        EXPECT_EQ(at(f.monFaderR), 152);
        ExpectMixerHoldsTheRecord();
        StopMixer();
    }
}

// The main bus and main output mutes: the mixer keeps the byte sent, and so does the record.
TEST_F(SimBusTest, MainMutesStoreTheByteTheySend)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        StartMixer(family);
        const BusFamily& f = BusFamilyFor(family);
        const std::span<uint8_t> record = SlotRecord(family);
        // 241 is neither 0 nor 1, so it shows how the byte is treated: any odd leftover bits count
        // as muted here, and the click must store a plain 0, where flipping the lowest bit would
        // leave 240.
        record[static_cast<size_t>(f.mainOutMute)] = 241;
        record[static_cast<size_t>(f.mainMasterMute)] = 241;
        ShareRecordWithMixer();
        MainOutConsole mainOut(ctx.Buses);
        mainOut.InitFrmMainOut();
        // The master console works on the selected view, so the view is set before its fill. View
        // 0 is the main bus.
        SetView(0);
        MasterConsole master(ctx.Buses, family);
        master.InitFrmFaderSelect();
        EXPECT_TRUE(mainOut.Look().muteOn);
        EXPECT_TRUE(master.Look().muteOn);
        mainOut.ImageInMute_Click();
        master.ImageInMute_Click();
        EXPECT_EQ(FramesOf(2), (std::vector<Bytes>{Frame(2, 20, 0), Frame(2, 19, 0)}));
        EXPECT_EQ(record[static_cast<size_t>(f.mainOutMute)], 0);
        EXPECT_EQ(record[static_cast<size_t>(f.mainMasterMute)], 0);
        ExpectMixerHoldsTheRecord();
        // The second click starts from 0 and stores 1; the old 241 does not come back.
        mainOut.ImageInMute_Click();
        master.ImageInMute_Click();
        EXPECT_EQ(record[static_cast<size_t>(f.mainOutMute)], 1);
        EXPECT_EQ(record[static_cast<size_t>(f.mainMasterMute)], 1);
        ExpectMixerHoldsTheRecord();
        StopMixer();
    }
}

TEST_F(SimBusTest, LinkedEffectMasterAndALostFirstFrame)
{
    StartMixer(1);
    auto& record = ctx.Image.DeviceState28[kSlot];
    // Bit 1 links effect 1 with effect 5, four places on, so one move has to reach both.
    record.EfxLinkMask = 0x02;
    SetView(8);
    MasterConsole master(ctx.Buses, 1);
    master.InitFrmFaderSelect();
    master.FaderUserMoved(0, 191 - 150);
    // The moved effect goes first and its partner second. The position 41 gives 191 - 41 = 150.
    EXPECT_EQ(FramesOf(1), (std::vector<Bytes>{Frame(1, 10, 150, 1), Frame(1, 10, 150, 5)}));
    WaitForAcks(2);
    EXPECT_EQ(sim->MemoryAt(2295), 150);
    EXPECT_EQ(sim->MemoryAt(2299), 150);

    sim->ClearLog();
    // With the connection closed and new ones refused, the second move cannot get past its first
    // frame.
    sim->SetRefuseConnections(true);
    sim->SetFault(1, {qzsim::FaultKind::CloseConnection});
    master.FaderUserMoved(0, 191 - 100);
    EXPECT_EQ(FramesOf(1).size(), 1u);
    // The moved effect keeps the new 100 in the record, while its partner stays at 150: the
    // partner's value is neither sent nor stored once the first frame has failed.
    EXPECT_EQ(record.EfxMaster[1], 100);
    EXPECT_EQ(record.EfxMaster[5], 150);
}

TEST_F(SimBusTest, LinkedReturnSendLandsAtBothAddresses)
{
    StartMixer(1);
    ctx.Image.DeviceState28[kSlot].EfxLinkMask = 0x02;
    SetView(2);
    ReturnConsole returns(ctx.Buses, 1);
    returns.InitFrmBusEfx();
    // Return sends count down from 131, not from 191 as the masters do, so this position means 70.
    returns.FaderUserMoved(5, 131 - 70);
    // Here the higher effect is moved, so 5 goes first and its partner 1 follows. The last
    // argument is the aux, counted from 0: view 2 is aux 1.
    EXPECT_EQ(FramesOf(1), (std::vector<Bytes>{Frame(1, 13, 70, 5, 1), Frame(1, 13, 70, 1, 1)}));
    WaitForAcks(2);
    EXPECT_EQ(sim->MemoryAt(2339), 70);
    EXPECT_EQ(sim->MemoryAt(2335), 70);
}

TEST_F(SimBusTest, GroupAndMembershipFrames)
{
    {
        StartMixer(0);
        auto& record = ctx.Image.DeviceState16[kSlot];
        record.MuteGroupOnMask = 0;
        record.InMuteGroupMask(1, 0) = 0;
        record.InMuteGroupMask(1, 1) = 0b0010'1010; // channels 1, 3, 5
        // Channel 3 is already muted. The last byte of the mask holds the lowest channels.
        record.InMuteMask = {0, 0b0000'1000};
        ShareRecordWithMixer();
        GroupConsole groups(ctx.Buses);
        groups.LabelMuteGrpChn_Click(1);
        // Group 1 is bit 1 of the mask, so 0x02 is written at 0x06B2 = 1714.
        EXPECT_EQ(FramesOf(17), (std::vector<Bytes>{{0xF0, 0x16, 0x01, 0x11, 0x06, 0xB2, 0x00, 0x01, 0x02, 0xF7}}));
        // Channel 3 gets no frame: only members whose mute has to change are switched.
        EXPECT_EQ(FramesOf(2), (std::vector<Bytes>{Frame(2, 0, 1, 1), Frame(2, 0, 1, 5)}));
        ExpectMixerHoldsTheRecord();

        sim->ClearLog();
        SetView(2);
        ReturnConsole returns(ctx.Buses, 0);
        returns.InitFrmBusEfx();
        returns.MuteGroup_Click(3, 2);
        const auto writes = FramesOf(17);
        ASSERT_EQ(writes.size(), 1u);
        // The whole table goes out for one changed bit: 8 header bytes, 16 data bytes and the
        // closing 0xF7.
        ASSERT_EQ(writes[0].size(), 16u + 9);
        EXPECT_EQ(Bytes(writes[0].begin(), writes[0].begin() + 8), (Bytes{0xF0, 0x16, 0x01, 0x11, 0x06, 0x9A, 0x00, 0x10}));
        // The table holds four groups for each aux, so aux 1, group 2 sits at 1 * 4 + 2 = 6 within
        // the data.
        EXPECT_EQ(writes[0][8 + 6], ctx.Image.DeviceState16[kSlot].EfxRtnAuxMuteGroupMask(1, 2));
        ExpectMixerHoldsTheRecord();
        StopMixer();
    }
    {
        StartMixer(1);
        auto& record = ctx.Image.DeviceState28[kSlot];
        record.EfxLinkMask = 0x02;
        record.EfxMasterMuteGroupMask = {0, 0, 0, 0};
        ShareRecordWithMixer();
        SetView(8);
        MasterConsole master(ctx.Buses, 1);
        master.InitFrmFaderSelect();
        master.MuteGroup_Click(0);
        // The link puts both effects into group 0: bit 1 and bit 5 give 0x22. All four group bytes
        // are written, from 0x0B93 = 2963.
        EXPECT_EQ(FramesOf(17), (std::vector<Bytes>{{0xF0, 0x16, 0x01, 0x11, 0x0B, 0x93, 0x00, 0x04, 0x22, 0, 0, 0, 0xF7}}));
        ExpectMixerHoldsTheRecord();
    }
}

// A hundred members of a 28-channel mute group: every switch lands where the mixer keeps it.
TEST_F(SimBusTest, EveryMemberOfALargeGroupLands)
{
    StartMixer(1);
    auto& record = ctx.Image.DeviceState28[kSlot];
    record.MuteGroupOnMask = 0;
    for (int j = 0; j < 4; ++j)
        record.InMuteGroupMask(0, j) = 0xFF;
    record.EfxRtnMuteGroupMask[0] = 0xFF;
    for (int a = 0; a < 6; ++a)
        record.EfxRtnAuxMuteGroupMask(a, 0) = 0xFF;
    record.AuxMasterMuteGroupMask[0] = 0x3F;
    record.EfxMasterMuteGroupMask[0] = 0xFF;
    // All mutes start off, because a member that is already muted would send no frame and lower
    // the count.
    record.InMuteMask = {};
    record.EfxRtnMuteMask = 0;
    record.EfxRtnAuxMuteMask = {};
    record.AuxMasterMuteMask = 0;
    record.EfxMasterMuteMask = 0;
    ShareRecordWithMixer();
    GroupConsole groups(ctx.Buses);
    groups.LabelMuteGrpChn_Click(0);
    // 30 channels, 8 effect returns, 6 auxes times 8 return sends, 6 aux masters and 8 effect
    // masters make 100.
    EXPECT_EQ(FramesOf(2).size(), 100u);
    ExpectMixerHoldsTheRecord();
    // Channels 30 and 31 are never switched.
    EXPECT_EQ(record.InMuteMask, (std::array<uint8_t, 4>{0x3F, 0xFF, 0xFF, 0xFF}));
}

// One edit of every kind, on both families: whatever each sends lands where the mixer keeps it.
TEST_F(SimBusTest, EveryCodeAndSubCodeLandsAtTheMixersAddress)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        StartMixer(family);
        BusHost& host = ctx.Buses;
        const BusFamily& f = BusFamilyFor(family);
        DcaConsole dca(host);
        dca.InitFrmBusGroup();
        dca.FaderUserMoved(1, 20);
        dca.ImageInMute_Click(2);
        dca.ImageInSolo_Click(3);
        MainOutConsole mainOut(host);
        mainOut.InitFrmMainOut();
        mainOut.FaderUserMoved(1, 33);
        mainOut.ImageInMute_Click();
        mainOut.LabelLinkMain_Click();
        OutputConsole output(host);
        output.InitFrmOutput();
        output.FaderUserMoved(2, 44);
        // The index just past the auxes, which have 0 to auxBuses - 1.
        output.ImageInMute_Click(f.auxBuses);
        MonitorConsole monitor(host, family);
        monitor.InitFrmFaderMonitor();
        monitor.FaderUserMoved(1, 50);
        monitor.ImageInMute_Click();
        monitor.ImageCheckMonSrc_Click(3);
        monitor.ImageCheckMontoAux_Click(1);
        monitor.LabelLinkMain_Click();
        MasterConsole master(host, family);
        ReturnConsole returns(host, family);
        GroupConsole groups(host);
        // One view of each kind: the main bus, an aux and the last effect.
        for (int view : {0, 2, f.FxView(f.effects - 1)}) {
            SetView(view);
            master.InitFrmFaderSelect();
            master.FaderUserMoved(0, 70 + view);
            master.ImageInMute_Click();
            master.ImageInSolo_Click();
            master.MuteGroup_Click(1);
            master.SoloGroup_Click(2);
            returns.InitFrmBusEfx();
            returns.FaderUserMoved(1, 10 + view);
            returns.PanUserMoved(1, 12);
            returns.ImageInMute_Click(f.effects - 1);
            returns.ImageInSolo_Click(0);
            returns.MuteGroup_Click(2, 3);
            returns.SoloGroup_Click(2, 0);
        }
        // Channels 0 and 5 join solo group 1. The lowest channels are in the last mask byte, which
        // is index 1 of two here and index 3 of four in the larger record.
        ctx.Image.DeviceState16[kSlot].InSoloGroupMask(1, 1) = 0x21;
        ctx.Image.DeviceState28[kSlot].InSoloGroupMask(1, 3) = 0x21;
        const int sent = FrameCount();
        WaitForAcks(sent);
        // The solo masks above were set straight in the record, so no frame carried them and the
        // mixer gets them here. The log is not cleared, so the count below still includes the
        // earlier edits.
        sim->WriteMemory(qz::kSetupBlockSize, RecordInDeviceOrder());
        groups.LabelMuteGrpChn_Click(3);
        groups.ImageSoloGrpChn_Click(1);
        EXPECT_GT(FrameCount(), 40);
        ExpectMixerHoldsTheRecord();
        StopMixer();
    }
}

TEST_F(SimBusTest, FillingSendsNothingAndLeavesARaisedFlagRaised)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        StartMixer(family);
        const BusFamily& f = BusFamilyFor(family);
        // Fills every bus screen once; the master and return consoles are reused over all views,
        // as their fill depends on the selected one.
        auto run = [&] {
            DcaConsole(ctx.Buses).InitFrmBusGroup();
            MainOutConsole(ctx.Buses).InitFrmMainOut();
            OutputConsole(ctx.Buses).InitFrmOutput();
            MonitorConsole(ctx.Buses, family).InitFrmFaderMonitor();
            MasterConsole master(ctx.Buses, family);
            ReturnConsole returns(ctx.Buses, family);
            for (int view = 0; view < f.views; ++view) {
                SetView(view);
                master.InitFrmFaderSelect();
                returns.InitFrmBusEfx();
            }
        };
        // The first run starts with the flag down, so the fills themselves must keep quiet. The
        // second starts with it up and shows that they put back the caller's state instead of
        // simply clearing it.
        run();
        EXPECT_FALSE(ctx.Link.SendingSuppressed);
        ctx.Link.SendingSuppressed = true;
        run();
        EXPECT_TRUE(ctx.Link.SendingSuppressed);
        ctx.Link.SendingSuppressed = false;
        EXPECT_EQ(FrameCount(), 0);
        StopMixer();
    }
}
