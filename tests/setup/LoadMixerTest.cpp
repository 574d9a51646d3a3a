// Connecting and disconnecting a mixer from the setup grid, against the simulated mixer.

#include "SetupFixture.h"

#include "link/connect/DeviceGrid.h"
#include "setup/FrmSetup.h"
#include "state/DeviceKeys.h"
#include "state/NameTables.h"
#include "state/RecordField.h"
#include "state/StatePacking.h"

#include <QString>
#include <array>
#include <QTableWidget>
#include <algorithm>

namespace qz::test {
namespace {

using connect::ColMode;
using connect::ColModel;
using connect::ColName;
using connect::ColStatus;
using connect::ColUniqueId;

// The id the grid shows for the simulator once it has been identified: six bytes as two hex digits
// each.
constexpr const char* kSimUniqueId = "00515A000001";


class LoadMixerTest : public SetupTest {
protected:
    // The click has to come first, since it selects the slot and only the row clicked last is
    // connected. Action 2 is the connect item of the row menu.
    void ConnectRow(int row)
    {
        setup->MSFlexGrid1Click(row);
        setup->SendCommandToFrmSetup(2);
    }
    void DisconnectRow(int row)
    {
        setup->MSFlexGrid1Click(row);
        setup->SendCommandToFrmSetup(3);
    }
    void MakeSetupWindow() { setup = std::make_unique<FrmSetup>(ctx); }

    // Every status the grid row showed while the connect ran.
    void RecordStatuses(int row)
    {
        // Must be set before the connect. It notes the row's status at each grid change, so a
        // status that is replaced later is still on record.
        screens.onGridChanged = [this, row] { statuses.push_back(connect.Grid.Cell(row, ColStatus)); };
    }
    // Finds an on-line status that showed only for a moment, which the final cell could not reveal
    // after a failed connect.
    bool EverOnLine() const
    {
        return std::find(statuses.begin(), statuses.end(), connect::kOnLine) != statuses.end();
    }

    std::unique_ptr<FrmSetup> setup;
    std::vector<std::string> statuses;
};

class LoadMixerFamilyTest : public LoadMixerTest, public testing::WithParamInterface<int> {
protected:
    int Family() const { return GetParam(); }
    bool Is28() const { return GetParam() == 28; }

    // The slot's mix block in device order, as the mixer's memory holds it.
    std::vector<uint8_t> PackedMixBlock()
    {
        if (Is28())
            PackState28(image, 0);
        else
            PackState16(image, 0);
        const int end = Is28() ? 3360 : 2048;
        return {image.MemoryBuffer.begin() + 256, image.MemoryBuffer.begin() + end};
    }
    // Runs to the end of the simulator's memory. An equal comparison with PackedMixBlock therefore
    // also needs that memory to end at 3360 or 2048.
    std::vector<uint8_t> MixerMixBlock() const
    {
        const auto memory = sim->MemorySnapshot();
        return {memory.begin() + 256, memory.end()};
    }
};

TEST_P(LoadMixerFamilyTest, ReadDirectionTakesTheMixerOverAndShowsTheRowOnLine)
{
    StartMixer(Family());
    AddRow(1, kMixerHost, Is28() ? 1 : 0);
    MakeSetupWindow();
    ConnectRow(1);

    EXPECT_EQ(connect.Grid.Cell(1, ColStatus), connect::kOnLine);
    EXPECT_EQ(connect.Grid.Cell(1, ColMode), "LAN");
    EXPECT_EQ(connect.Grid.Cell(1, ColUniqueId), kSimUniqueId);
    EXPECT_EQ(connect.Grid.Cell(1, ColModel), Is28() ? "QZ28A" : "QZ16A");
    EXPECT_EQ(connect.Grid.Cell(1, ColName), "Stage Left");
    EXPECT_EQ(setup->MSFlexGrid1()->item(1, ColStatus)->text(), QStringLiteral("On-line"));
    const DeviceEntry& entry = image.DeviceTable[0];
    EXPECT_EQ(entry.Connected, -1);
    EXPECT_EQ(entry.Name, "Stage Left");
    EXPECT_EQ(image.SelectedDevice, 0);
    EXPECT_EQ(image.SelectedFamily, Is28() ? MixerFamily::Family28 : MixerFamily::Family16);
    EXPECT_FALSE(link.SyncPaused);
    EXPECT_FALSE(link.MeterPaused);

    // Compares the complete mix, so a block that was skipped or unpacked to the wrong place shows
    // up here.
    EXPECT_EQ(PackedMixBlock(), MixerMixBlock());
    // Taking over the mixer's settings must not change the mixer: no block is written (17) and
    // nothing is applied (22).
    EXPECT_EQ(FramesOf(17), 0);
    EXPECT_EQ(FramesOf(22), 0);
    EXPECT_EQ(screens.caption, "QZ Test - P01:" + image.PresetNames[0].Current);
    EXPECT_NE(std::find(screens.calls.begin(), screens.calls.end(), "InitFrmFaderMonitor"), screens.calls.end());
}

TEST_P(LoadMixerFamilyTest, WriteDirectionReadsTheSetupThenWritesTheMixBlockAndApplies)
{
    StartMixer(Family());
    AddRow(1, kMixerHost, Is28() ? 1 : 0);
    // Marks the first mix byte on the application's side. Finding 'K' at address 256 of the mixer
    // later proves which way the data went.
    if (Is28())
        image.DeviceState28[0].InName(0, 0) = 'K';
    else
        image.DeviceState16[0].InName(0, 0) = 'K';
    screens.direction = 1;
    MakeSetupWindow();
    ConnectRow(1);

    EXPECT_EQ(connect.Grid.Cell(1, ColStatus), connect::kOnLine);
    EXPECT_EQ(sim->MemoryAt(256), 'K');
    EXPECT_EQ(PackedMixBlock(), MixerMixBlock());
    EXPECT_EQ(FramesOf(22), 1);
    // Only the mix is written. The setup is still read from the mixer, which is why its own device
    // name arrives here in this direction as well.
    const auto& name = Is28() ? image.DeviceSetup28[0].DevName : image.DeviceSetup16[0].DevName;
    EXPECT_EQ(std::string(name.begin(), name.end()), "Stage Left      ");
    // The monitor screen is not re-initialised in this direction.
    EXPECT_EQ(std::find(screens.calls.begin(), screens.calls.end(), "InitFrmFaderMonitor"), screens.calls.end());
}

TEST_P(LoadMixerFamilyTest, FailedWriteNeverAppliesTheImageNorShowsOnLine)
{
    StartMixer(Family());
    AddRow(1, kMixerHost, Is28() ? 1 : 0);
    screens.direction = 1;
    // The link is lost on the first block and cannot be opened again.
    link.IsAltKeyDown = [] { return true; };
    // The faults are set when the sync dialog appears, after the identify and the version read.
    // Set earlier, they would end the connect before a block was written.
    screens.onSyncDialog = [this] {
        sim->SetRefuseConnections(true);
        sim->SetFault(17, {qzsim::FaultKind::CloseConnection});
    };
    RecordStatuses(1);
    MakeSetupWindow();
    ConnectRow(1);

    // Applying a partly written image would make the mixer use a mixture of old and new settings,
    // so a lost block must stop the apply.
    EXPECT_EQ(FramesOf(22), 0);
    EXPECT_FALSE(EverOnLine());
    EXPECT_EQ(connect.Grid.Cell(1, ColStatus), connect::kOffLine);
    EXPECT_EQ(image.DeviceTable[0].Connected, 0);
    EXPECT_FALSE(client.IsLinkOpen(0));
    EXPECT_TRUE(Prompted(QStringLiteral("Can't connect device")));
    EXPECT_FALSE(link.SyncPaused);
}

// A write or apply answered without its end byte reached the mixer: the connect goes on.
TEST_P(LoadMixerFamilyTest, GarbledWriteOrApplyAnswerStillWritesEveryBlockAndGoesOnLine)
{
    // Each pass garbles one kind of answer: first that of a block write (17), then that of the
    // apply (22).
    for (int code : {17, 22}) {
        StartMixer(Family());
        AddRow(1, kMixerHost, Is28() ? 1 : 0);
        const std::span<uint8_t> own = Is28() ? std::span<uint8_t>(RecordBytes(image.DeviceState28[0]))
                                              : std::span<uint8_t>(RecordBytes(image.DeviceState16[0]));
        // Fills the state with 1 to 5 in turn and never 0. The first byte becomes 1, which is
        // checked at address 256 below.
        for (std::size_t k = 0; k < own.size(); ++k)
            own[k] = static_cast<uint8_t>(k % 5 + 1);
        screens.direction = 1;
        screens.onSyncDialog = [this, code] { sim->SetFault(code, {qzsim::FaultKind::NoEndByte, 1}); };
        MakeSetupWindow();
        ConnectRow(1);

        // The counts fit blocks of 256 bytes: 1792 / 256 = 7, and 3104 / 256 = 12.1 needs 13. A
        // block sent again after the garbled answer would raise the count.
        EXPECT_EQ(FramesOf(17), Is28() ? 13 : 7) << code;
        EXPECT_EQ(FramesOf(22), 1) << code;
        EXPECT_EQ(sim->MemoryAt(256), 1) << code;
        EXPECT_EQ(PackedMixBlock(), MixerMixBlock()) << code;
        EXPECT_EQ(connect.Grid.Cell(1, ColStatus), connect::kOnLine) << code;
        EXPECT_EQ(image.DeviceTable[0].Connected, -1) << code;
        EXPECT_TRUE(PromptTexts().empty()) << code;

        DisconnectRow(1);
        // Frees the slot so that the second pass adds its row afresh and inherits nothing from the
        // first mixer.
        image.DeviceTable[0] = {};
    }
}

TEST_P(LoadMixerFamilyTest, GarbledIdentifyCannotConnect)
{
    StartMixer(Family());
    AddRow(1, kMixerHost, Is28() ? 1 : 0);
    // Code 0 is the identify, so the fault is set before the connect begins. Without a client id
    // nothing further can be asked, and not even the version read is sent.
    sim->SetFault(0, {qzsim::FaultKind::NoEndByte});
    MakeSetupWindow();
    ConnectRow(1);

    EXPECT_EQ(link.ClientId, kNoClientId);
    EXPECT_EQ(connect.Grid.Cell(1, ColStatus), connect::kOffLine);
    EXPECT_EQ(image.DeviceTable[0].Connected, 0);
    EXPECT_FALSE(client.IsLinkOpen(0));
    EXPECT_EQ(PromptTexts(), std::vector<QString>{QStringLiteral("Can't connect device")});
    EXPECT_EQ(FramesOf(16), 0);
}

TEST_P(LoadMixerFamilyTest, FailedReadUnpacksNothingAndEndsOffLine)
{
    StartMixer(Family());
    AddRow(1, kMixerHost, Is28() ? 1 : 0);
    // The firmware check also reads with code 16. Setting the fault only when the dialog appears
    // lets that read succeed and garbles the settings read instead.
    screens.onSyncDialog = [this] { sim->SetFault(16, {qzsim::FaultKind::NoEndByte}); };
    RecordStatuses(1);
    const auto before = PackedMixBlock();
    MakeSetupWindow();
    ConnectRow(1);

    EXPECT_FALSE(EverOnLine());
    EXPECT_EQ(connect.Grid.Cell(1, ColStatus), connect::kOffLine);
    EXPECT_EQ(image.DeviceTable[0].Connected, 0);
    EXPECT_FALSE(client.IsLinkOpen(0));
    EXPECT_TRUE(Prompted(QStringLiteral("Can't connect device")));
    // A failed read must leave the slot's mix exactly as it was before the connect, with no part
    // of the blocks unpacked.
    EXPECT_EQ(PackedMixBlock(), before);
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, LoadMixerFamilyTest, testing::Values(16, 28));

TEST_F(LoadMixerTest, DisconnectSendsLeaveClosesTheLinkAndRecordsTheRowsKey)
{
    StartMixer(16);
    AddRow(1, kMixerHost, 0);
    MakeSetupWindow();
    ConnectRow(1);
    ASSERT_EQ(connect.Grid.Cell(1, ColStatus), connect::kOnLine);
    // The connect may have sent this code as well, so the disconnect is measured as one more than
    // before.
    const int leavesBefore = FramesOf(15);
    image.DeviceTable[0].UniqueId = "FFFFFFFFFFFF";  // the key comes from the row's cells

    DisconnectRow(1);

    EXPECT_EQ(FramesOf(15), leavesBefore + 1);
    EXPECT_EQ(connect.Grid.Cell(1, ColStatus), connect::kOffLine);
    EXPECT_EQ(image.DeviceTable[0].Connected, 0);
    EXPECT_TRUE(ContainsDeviceKey(image.DisconnectedDevices, {kSimUniqueId, "LAN"}));
    EXPECT_FALSE(ContainsDeviceKey(image.DisconnectedDevices, {"FFFFFFFFFFFF", "LAN"}));
    // The simulator handles the leave in its own time, so its client list is polled until it is
    // empty instead of being read once.
    EXPECT_TRUE(sim->WaitFor([this] { return sim->ClientIds().empty(); }));
}

TEST_F(LoadMixerTest, TheIdentifiedModeChoosesMaskAndGateway)
{
    StartMixer(16, 1);
    // Each write holds a four byte mask followed by a four byte gateway: 33 to 36 and 37 to 40
    // here, 47 to 50 and 51 to 54 below.
    sim->WriteMemory(33, {255, 255, 0, 0, 10, 0, 0, 1});          // LAN mask, gateway
    sim->WriteMemory(47, {255, 255, 255, 128, 10, 0, 0, 254});    // WLAN mask, gateway
    AddRow(1, kMixerHost, 0, {}, "LAN");
    MakeSetupWindow();
    ConnectRow(1);

    ASSERT_EQ(connect.Grid.Cell(1, ColStatus), connect::kOnLine);
    // The row said LAN, but the identified mode replaces it, and the mask and gateway are then
    // taken from the WLAN addresses.
    EXPECT_EQ(image.DeviceTable[0].Mode, "WLAN");
    EXPECT_EQ(image.DeviceTable[0].Mask, "255.255.255.128");
    EXPECT_EQ(image.DeviceTable[0].Gateway, "10.0.0.254");
}

TEST_F(LoadMixerTest, AnUnreachableMixerEndsOffLineWithItsScreensStartedOffLine)
{
    AddRow(1, "127.0.0.9", 1);
    net::SetCommandPort(1);  // nothing listens there
    MakeSetupWindow();
    ConnectRow(1);

    EXPECT_TRUE(Prompted(QStringLiteral("Can't connect device")));
    EXPECT_EQ(connect.Grid.Cell(1, ColStatus), connect::kOffLine);
    EXPECT_EQ(image.DeviceTable[0].Connected, 0);
    EXPECT_FALSE(client.IsLinkOpen(0));
    // The family comes from the row, not from the mixer, so the screens can start off line for the
    // right model although nothing answered.
    EXPECT_EQ(image.SelectedFamily, MixerFamily::Family28);
    EXPECT_EQ(std::find(screens.calls.begin(), screens.calls.end(), "InitFrmFaderMonitor"), screens.calls.end());
    EXPECT_NE(std::find(screens.calls.begin(), screens.calls.end(), "InitFrmEditEFX"), screens.calls.end());
}

TEST_F(LoadMixerTest, DecliningAUniqueIdMismatchLeavesTheMixerOffLineWithoutAKey)
{
    StartMixer(16);
    // The row holds another id than the simulator reports, which raises the question. The answer
    // No is prepared before the connect asks it.
    AddRow(1, kMixerHost, 0, "FFFFFFFFFFFF", "LAN");
    answerAsks = ui::PromptAnswer::No;
    MakeSetupWindow();
    ConnectRow(1);

    EXPECT_TRUE(Prompted(QStringLiteral("Device UDID mismatch.\r\nDo you want to connect anyway?")));
    EXPECT_EQ(connect.Grid.Cell(1, ColStatus), connect::kOffLine);
    EXPECT_EQ(image.DeviceTable[0].Connected, 0);
    EXPECT_FALSE(client.IsLinkOpen(0));
    // Declining ends the connect but is not a disconnect chosen by the user, so the mixer is not
    // put on the list of disconnected devices.
    EXPECT_FALSE(ContainsDeviceKey(image.DisconnectedDevices, {kSimUniqueId, "LAN"}));
    EXPECT_EQ(FramesOf(16), 1);  // only the firmware gate's version read
}

TEST_F(LoadMixerTest, ABootLoaderRowIsNeverConnected)
{
    StartMixer(16);
    AddRow(1, kMixerHost, 0);
    // Set before the window is made, because the grid takes the model from the table as it loads.
    image.DeviceTable[0].ModelName = "QZ BOOTLOADER";
    MakeSetupWindow();
    ASSERT_EQ(connect.Grid.Cell(1, ColModel), "QZ BOOTLOADER");
    ConnectRow(1);

    EXPECT_TRUE(Prompted(QStringLiteral("Please update the Firmware.")));
    // The refusal comes before any link is opened: the simulator has not even seen a connection.
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Connected), 0);
    EXPECT_EQ(image.DeviceTable[0].Connected, 0);
}

TEST_F(LoadMixerTest, ConnectingAnotherRowFirstDisconnectsTheOneOnLine)
{
    StartMixer(16);
    qzsim::SimConfig config;
    config.host = QStringLiteral("127.0.0.3");
    config.port = sim->Port();  // both mixers answer on the one command port
    config.firmware = {1, 2, 0};
    config.uniqueId = {0, 0, 0, 0, 0, 0x33};
    // A second mixer with its own address and id, so the cells of row 3 show which of the two was
    // reached.
    qzsim::Simulator second(config);
    ASSERT_TRUE(second.Start());
    AddRow(1, kMixerHost, 0);
    AddRow(3, "127.0.0.3", 0);
    MakeSetupWindow();
    ConnectRow(1);
    ASSERT_EQ(connect.Grid.Cell(1, ColStatus), connect::kOnLine);
    const int leaves = FramesOf(15);

    ConnectRow(3);

    // The count is taken at the first simulator, so the leave really reached the mixer that was
    // being left.
    EXPECT_EQ(FramesOf(15), leaves + 1);
    EXPECT_EQ(connect.Grid.Cell(1, ColStatus), connect::kOffLine);
    EXPECT_EQ(image.DeviceTable[0].Connected, 0);
    EXPECT_TRUE(ContainsDeviceKey(image.DisconnectedDevices, {kSimUniqueId, "LAN"}));
    EXPECT_EQ(connect.Grid.Cell(3, ColStatus), connect::kOnLine);
    EXPECT_EQ(connect.Grid.Cell(3, ColUniqueId), "000000000033");
    // Row 3 is slot 2, since the header takes row 0.
    EXPECT_EQ(image.SelectedDevice, 2);
}

TEST_F(LoadMixerTest, TooOldFirmwareIsRefusedWithItsVersionAndStartsOffLine)
{
    struct Case {
        int family;
        std::array<uint8_t, 3> firmware;
        const char* text;
    };
    // Each version is one step below the lowest one accepted for its family, 1.1.8 against 1.1.9
    // and 0.0.7 against 0.0.8, which checks the limit itself.
    const Case cases[] = {
        {16, {1, 1, 8}, "Detected Fw version 1.1.8.\r\nThe software supports version v1.1.9 or higher,\r\nplease update the Fw."},
        {28, {0, 0, 7}, "Detected Fw version 0.0.7.\r\nThe software supports version v0.0.8 or higher,\r\nplease update the Fw."},
    };
    for (const Case& c : cases) {
        StartMixer(c.family, 0, c.firmware);
        AddRow(1, kMixerHost, c.family == 28 ? 1 : 0);
        MakeSetupWindow();
        ui::PromptService::instance().clearHistory();
        // Dropping the earlier calls makes sure that the screen start found below belongs to this
        // pass.
        screens.calls.clear();
        ConnectRow(1);

        EXPECT_TRUE(Prompted(QString::fromLatin1(c.text))) << c.family;
        EXPECT_EQ(image.DeviceTable[0].Connected, 0);
        EXPECT_EQ(connect.FirmwareOk[0], 0);
        EXPECT_EQ(connect.Grid.Cell(1, ColStatus), connect::kOffLine);
        EXPECT_EQ(image.SelectedFamily, c.family == 28 ? MixerFamily::Family28 : MixerFamily::Family16);
        // The single read is the one that fetched the version. No settings are read from a mixer
        // that is refused.
        EXPECT_EQ(FramesOf(16), 1);
        EXPECT_NE(std::find(screens.calls.begin(), screens.calls.end(), "InitFrmEditEFX"), screens.calls.end());
        // Ends this simulator before the next pass starts one of the other family.
        sim.reset();
    }
}

TEST_F(LoadMixerTest, AnArmedMemoryResetIsOfferedOnTheFirstConnectOnly)
{
    StartMixer(16);
    AddRow(1, kMixerHost, 0);
    connect.ResetMemoryRequest = true;
    MakeSetupWindow();
    ConnectRow(1);
    DisconnectRow(1);
    ConnectRow(1);
    // Two connects lead to one offer, because the first one uses up the request. The slot it was
    // made for, 0, is remembered.
    EXPECT_EQ(screens.resetOffers, 1);
    EXPECT_FALSE(connect.ResetMemoryRequest);
    EXPECT_EQ(connect.ResetMemoryDevice, 0);
}

TEST_F(LoadMixerTest, OnlyTheRowClickedLastIsConnected)
{
    StartMixer(16);
    AddRow(1, kMixerHost, 0);
    // Both rows lead to the same mixer, so a connect of row 2 would succeed and be counted. That
    // none is seen shows the row was ignored and not merely out of reach.
    AddRow(2, kMixerHost, 0);
    MakeSetupWindow();
    setup->MSFlexGrid1Click(1);
    setup->LoadMixer(2);
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Connected), 0);
    setup->LoadMixer(1);
    EXPECT_EQ(connect.Grid.Cell(1, ColStatus), connect::kOnLine);
}

}  // namespace
}  // namespace qz::test
