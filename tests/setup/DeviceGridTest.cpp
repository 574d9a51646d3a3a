// The setup grid: its load from the device table, the row menu, the refusals, the network
// search merge and deleting a device.

#include "SetupFixture.h"

#include "setup/DeviceMenu.h"
#include "setup/FrmSetup.h"
#include "state/DeviceKeys.h"

#include "platform/ui/ShapeSwitch.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QTableWidget>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace qz::test {
namespace {

using connect::ColIpAddress;
using connect::ColMode;
using connect::ColModel;
using connect::ColName;
using connect::ColStatus;
using connect::ColUniqueId;

// Builds a search result that claims to be in use and connected, both as -1. Tests that need an
// off-line slot must set Connected back to 0 themselves.
DeviceEntry Found(const std::string& host, const std::string& uniqueId)
{
    DeviceEntry e;
    e.InUse = -1;
    e.Connected = -1;
    e.Host = host;
    e.Mask = "255.255.255.0";
    e.Gateway = "192.168.0.1";
    e.Mode = "LAN";
    e.UniqueId = uniqueId;
    e.ModelName = "QZ16A";
    e.Name = "Found " + host;
    return e;
}

// The order of the items matters: their positions 0 to 3 are also the action numbers that
// SendCommandToFrmSetup takes, so 1 deletes and 2 connects.
TEST(DeviceMenuTest, CaptionsAndStatesFollowTheRowsSlot)
{
    struct Case {
        int16_t inUse;
        int16_t connected;
        std::vector<DeviceMenuItem> items;
    };
    const std::string ip = "127.0.0.5";
    // A free slot ignores the address it is given and keeps the bare captions with their trailing
    // blank. A connected slot offers only the disconnect, so it cannot be deleted while on line.
    const Case cases[] = {
        {0, 0, {{"Add new ", true}, {"Delete ", false}, {"Connect ", false}, {"Disconnect ", false}}},
        {-1, -1, {{"Add new ", false}, {"Delete " + ip, false}, {"Connect " + ip, false}, {"Disconnect " + ip, true}}},
        {-1, 0, {{"Add new ", false}, {"Delete " + ip, true}, {"Connect " + ip, true}, {"Disconnect " + ip, false}}},
    };
    for (const Case& c : cases) {
        DeviceEntry entry;
        entry.InUse = c.inUse;
        entry.Connected = c.connected;
        const auto menu = DeviceMenuFor(entry, ip);
        ASSERT_TRUE(menu.has_value());
        EXPECT_EQ(std::vector<DeviceMenuItem>(menu->begin(), menu->end()), c.items) << c.inUse << " " << c.connected;
    }
    DeviceEntry odd;
    // Only 0 and -1 are slot states here. Another value such as 1 yields no menu at all instead of
    // being taken as "in use".
    odd.InUse = 1;
    EXPECT_FALSE(DeviceMenuFor(odd, ip).has_value());
}

class DeviceGridTest : public SetupTest {
protected:
    void MakeSetupWindow()
    {
        setup = std::make_unique<FrmSetup>(ctx);
        setup->SetDeviceMenu(&menu);
    }
    std::unique_ptr<FrmSetup> setup;
    QMenu menu;
    // The four actions must exist before a row is clicked, because the tests read them by index.
    // Their letters are placeholders that the click replaces with real captions.
    DeviceGridTest()
    {
        for (const char* item : {"a", "b", "c", "d"})
            menu.addAction(QString::fromLatin1(item));
    }
};

TEST_F(DeviceGridTest, LoadShowsUsedSlotsOffLineAndFreesTheOthers)
{
    // The table has to be filled before the window is made, since making the window loads the grid
    // from it.
    image.DeviceTable[0] = Found("127.0.0.5", "0A0B0C0D0E0F");
    image.DeviceTable[0].Connected = 0;
    // 7 is neither 0 nor -1, so the load treats the slot as free: row 2 stays blank in spite of
    // its host, and InUse is written back as 0.
    image.DeviceTable[1].InUse = 7;
    image.DeviceTable[1].Host = "127.0.0.6";
    MakeSetupWindow();

    const QTableWidget* grid = setup->MSFlexGrid1();
    // One header row and eleven device rows. Row r shows slot r - 1, so the entry in slot 0
    // appears in row 1.
    EXPECT_EQ(grid->rowCount(), 12);
    EXPECT_EQ(grid->columnCount(), 6);
    EXPECT_EQ(grid->item(0, ColUniqueId)->text(), QStringLiteral("Unique iD"));
    EXPECT_EQ(grid->item(1, ColIpAddress)->text(), QStringLiteral("127.0.0.5"));
    EXPECT_EQ(grid->item(1, ColName)->text(), QStringLiteral("Found 127.0.0.5"));
    EXPECT_EQ(grid->item(1, ColStatus)->text(), QStringLiteral("Off-line"));
    EXPECT_TRUE(grid->item(2, ColIpAddress)->text().isEmpty());
    EXPECT_EQ(image.DeviceTable[1].InUse, 0);
    EXPECT_TRUE(setup->LblSubSetup(0)->isActive());
    EXPECT_TRUE(setup->FrameSubSetup(0)->isEnabled());
    EXPECT_FALSE(setup->FrameSubSetup(3)->isEnabled());
}

TEST_F(DeviceGridTest, ARowClickSetsTheMenuOfItsSlotAndTheHeaderRowDoesNothing)
{
    AddRow(3, "127.0.0.5", 0);
    image.DeviceTable[3] = Found("127.0.0.6", "0A0B0C0D0E0F");  // connected row 4
    MakeSetupWindow();
    // The status is set after the window is made because the load shows used slots as off-line and
    // would replace it.
    connect.Grid.SetCell(4, ColStatus, connect::kOnLine);

    setup->MSFlexGrid1Click(3);
    EXPECT_EQ(connect.GridSlot, 2);
    ASSERT_TRUE(setup->LastDeviceMenu());
    EXPECT_EQ(menu.actions()[2]->text(), QStringLiteral("Connect 127.0.0.5"));
    EXPECT_TRUE(menu.actions()[2]->isEnabled());
    EXPECT_FALSE(menu.actions()[3]->isEnabled());

    setup->MSFlexGrid1Click(4);
    EXPECT_EQ(menu.actions()[3]->text(), QStringLiteral("Disconnect 127.0.0.6"));
    EXPECT_TRUE(menu.actions()[3]->isEnabled());
    EXPECT_FALSE(menu.actions()[1]->isEnabled());

    setup->MSFlexGrid1Click(5);
    EXPECT_EQ(menu.actions()[0]->text(), QStringLiteral("Add new "));
    EXPECT_TRUE(menu.actions()[0]->isEnabled());
    EXPECT_FALSE(menu.actions()[2]->isEnabled());

    // The header has no slot, so the click must leave the selection at slot 4, chosen by the click
    // on row 5.
    setup->MSFlexGrid1Click(0);
    EXPECT_EQ(connect.GridSlot, 4);
    menu.hide();
}

TEST_F(DeviceGridTest, EveryActionIsRefusedWhileTheAnalyserOrUsbWindowIsOpen)
{
    struct Case {
        bool rta;
        bool usb;
        const char* text;
    };
    const Case cases[] = {
        {true, true, "Before to continue, please close the RTA and USB window"},
        {true, false, "Before to continue, please close the RTA window"},
        {false, true, "Before to continue, please close the USB window"},
    };
    AddRow(1, "127.0.0.5", 0);
    MakeSetupWindow();
    setup->MSFlexGrid1Click(1);
    for (const Case& c : cases)
        for (int action = 0; action < 4; ++action) {
            host.rtaOpen = c.rta;
            host.usbOpen = c.usb;
            // Clearing the history before each action makes the count of one prove that this very
            // action was refused, with a single prompt.
            ui::PromptService::instance().clearHistory();
            setup->SendCommandToFrmSetup(action);
            ASSERT_EQ(ui::PromptService::instance().history().size(), 1u);
            EXPECT_EQ(ui::PromptService::instance().history()[0].text, QString::fromLatin1(c.text));
            EXPECT_EQ(ui::PromptService::instance().history()[0].title, QStringLiteral("Warning"));
        }
    // After twelve refusals, four actions in each of three cases, no add window has opened and the
    // slot is still in use, so the delete did not run either.
    EXPECT_EQ(host.addShown, 0);
    EXPECT_EQ(image.DeviceTable[0].InUse, -1);
}

TEST_F(DeviceGridTest, SearchMergesNewAddressesIntoTheFirstEmptyRows)
{
    AddRow(1, "127.0.0.5", 0);
    MakeSetupWindow();
    // Takes the place of the network search and runs inside LabelScanClick, which is why the pause
    // of the sync can be checked from here.
    host.search = [this] {
        EXPECT_TRUE(link.SyncPaused);
        connect.SearchResults[0] = Found("127.0.0.5", "111111111111");  // listed already
        connect.SearchResults[1] = Found("127.0.0.6", "222222222222");
        connect.SearchResults[2] = Found("127.0.0.7", "333333333333");
        connect.SearchFound = true;
    };
    setup->LabelScanClick();

    EXPECT_FALSE(link.SyncPaused);
    EXPECT_EQ(image.DeviceTable[0].UniqueId, "");
    EXPECT_EQ(connect.Grid.Cell(2, ColIpAddress), "127.0.0.6");
    EXPECT_EQ(connect.Grid.Cell(2, ColStatus), connect::kOffLine);
    EXPECT_EQ(connect.Grid.Cell(2, ColModel), "QZ16A");
    // The result itself said -1. The merge stores 0, because a mixer that was merely found is not
    // connected.
    EXPECT_EQ(image.DeviceTable[1].Connected, 0);
    EXPECT_EQ(image.DeviceTable[1].UniqueId, "222222222222");
    EXPECT_EQ(connect.Grid.Cell(3, ColUniqueId), "333333333333");
    EXPECT_EQ(setup->MSFlexGrid1()->item(3, ColIpAddress)->text(), QStringLiteral("127.0.0.7"));
    EXPECT_TRUE(PromptTexts().empty());
}

TEST_F(DeviceGridTest, SearchForgetsEarlierResultsAndSaysWhenTheListIsFull)
{
    // Ten of the eleven device rows are taken, so the first result fills row 11 and the second
    // finds no room and causes the prompt.
    for (int row = 1; row <= 10; ++row)
        AddRow(row, "127.0.1." + std::to_string(row), 0);
    MakeSetupWindow();
    // The search below writes only results 0 and 1. Unless the old results are dropped before it
    // runs, this one would be merged as if it had just been found.
    connect.SearchResults[5] = Found("127.0.0.99", "999999999999");  // left from an earlier search
    host.search = [this] {
        connect.SearchResults[0] = Found("127.0.0.6", "222222222222");
        connect.SearchResults[1] = Found("127.0.0.7", "333333333333");
        connect.SearchFound = true;
    };
    setup->LabelScanClick();

    EXPECT_EQ(connect.Grid.Cell(11, ColIpAddress), "127.0.0.6");
    for (int row = 1; row <= 11; ++row) {
        EXPECT_NE(connect.Grid.Cell(row, ColIpAddress), "127.0.0.99");
        EXPECT_NE(connect.Grid.Cell(row, ColIpAddress), "127.0.0.7");
    }
    ASSERT_EQ(PromptTexts().size(), 1u);
    EXPECT_TRUE(PromptTexts()[0].contains(QStringLiteral("full")));
}

TEST_F(DeviceGridTest, DeleteRecordsTheKeyClearsTheRowAndReloadsTheSlotsOwnFactoryState)
{
    // Every byte of the factory file is 0x28, so a single byte of the slot's state is enough to
    // show that this file was loaded.
    std::vector<uint8_t> factory28(3104, 0x28);
    std::ofstream(std::filesystem::path(folder.path().toStdString()) / "FactoryPreset28.ini", std::ios::binary)
        .write(reinterpret_cast<const char*>(factory28.data()), 3104);
    AddRow(2, "127.0.0.5", 1, "0A0B0C0D0E0F", "WLAN");
    // The selected family deliberately differs from the row's family 1. The delete must follow the
    // slot, or it would reload the state of the wrong family.
    image.SelectedFamily = MixerFamily::Family16;
    MakeSetupWindow();

    setup->MSFlexGrid1Click(2);
    setup->SendCommandToFrmSetup(1);

    ASSERT_FALSE(ui::PromptService::instance().history().empty());
    EXPECT_EQ(ui::PromptService::instance().history()[0].title, QStringLiteral("Delete 127.0.0.5"));
    EXPECT_TRUE(ContainsDeviceKey(image.DeletedDevices, {"0A0B0C0D0E0F", "WLAN"}));
    for (int c = 0; c < 6; ++c)
        EXPECT_TRUE(connect.Grid.Cell(2, c).empty());
    const DeviceEntry& entry = image.DeviceTable[1];
    EXPECT_EQ(entry.InUse, 0);
    // A freed slot keeps a single blank as host and gateway, while its unique id is truly empty.
    // Code that looks for a free slot should rely on InUse, not on an empty host.
    EXPECT_EQ(entry.Host, " ");
    EXPECT_EQ(entry.Gateway, " ");
    EXPECT_EQ(entry.UniqueId, "");
    EXPECT_EQ(entry.Family, 0);
    EXPECT_EQ(image.DeviceState28[1].InName(0, 0), 0x28);

    setup->MSFlexGrid1Click(2);
    EXPECT_EQ(menu.actions()[0]->text(), QStringLiteral("Add new "));
    menu.hide();
}

TEST_F(DeviceGridTest, DeclinedDeleteAndKeylessRowsAddNoKey)
{
    AddRow(1, "127.0.0.5", 0, "0A0B0C0D0E0F", "LAN");
    // This row has neither a unique id nor a mode, so there is no key to record. The delete still
    // frees the slot but leaves the key list as new.
    AddRow(2, "127.0.0.6", 0);
    MakeSetupWindow();
    answerAsks = ui::PromptAnswer::No;
    setup->MSFlexGrid1Click(1);
    setup->SendCommandToFrmSetup(1);
    EXPECT_EQ(image.DeviceTable[0].InUse, -1);
    EXPECT_FALSE(ContainsDeviceKey(image.DeletedDevices, {"0A0B0C0D0E0F", "LAN"}));

    answerAsks = ui::PromptAnswer::Yes;
    setup->MSFlexGrid1Click(2);
    setup->SendCommandToFrmSetup(1);
    EXPECT_EQ(image.DeviceTable[1].InUse, 0);
    EXPECT_EQ(image.DeletedDevices, NewDeviceKeyList());
    menu.hide();
}

}  // namespace
}  // namespace qz::test
