/*
 * Feeds discovery messages straight into the announcement handler and checks the grid row, the
 * device table entry and the prompts that follow. The handler checks the message, finds or takes a
 * row, and then may show a notice or offer to connect. The tests rely on that order: a mixer can
 * be listed without being offered, and a refused message reaches neither step. The handler
 * remembers declined and deleted mixers in the image, so the order of the announcements within a
 * test matters.
 */
#include "ConnectRig.h"

#include "link/connect/DeviceAnnounce.h"

#include <gtest/gtest.h>

using namespace qz;
using namespace qz::test;
using connect::ColIpAddress;
using connect::ColModel;
using connect::ColName;
using connect::ColStatus;
using connect::ColUniqueId;
using ui::PromptAnswer;
using ui::ScopedPromptAnswers;

namespace {

// The two ids differ only in their last byte, so a comparison that stopped short would take them
// for one mixer. In the grid an id appears as twelve hexadecimal digits, here 000AFF1001B2.
const std::array<uint8_t, 6> kIdA{0x00, 0x0A, 0xFF, 0x10, 0x01, 0xB2};
const std::array<uint8_t, 6> kIdB{0x00, 0x0A, 0xFF, 0x10, 0x01, 0xB3};
const char* kHostA = "192.0.2.7";  // never opened: the offers below are declined
// For tests that answer Yes: nothing listens there, so a wrong connect fails at once.
const char* kQuietHost = "127.0.0.9";

}  // namespace

TEST(DeviceAnnounce, MalformedAnnouncementsChangeNothing)
{
    ConnectRig rig;
    ScopedPromptAnswers answers(AnswerAll(PromptAnswer::No));
    const QByteArray good = Announcement(0, 0, kIdA, "Booth");
    QByteArray badCheck = good;
    // Byte 25 is the last of the 26 and holds the check sum, so adding 1 makes it wrong while the
    // rest stays valid.
    badCheck[25] = static_cast<char>(badCheck[25] + 1);
    QByteArray shorter = good.left(25);
    // The extra zero byte would not change a sum, so this message can only be refused for its
    // length.
    QByteArray longer = good + QByteArray(1, 0);

    for (QByteArray* msg : {&badCheck, &shorter, &longer})
        UDP_DeviceAnnounce(rig.ctx, kHostA, *msg, true);
    EXPECT_TRUE(rig.ctx.Grid.Cell(1, ColIpAddress).empty());
    EXPECT_EQ(rig.image->DeviceTable[0].InUse, 0);
    EXPECT_TRUE(ui::PromptService::instance().history().empty());

    // The unchanged message is accepted, which shows that the three before it failed for their one
    // defect and not for something they share.
    UDP_DeviceAnnounce(rig.ctx, kHostA, good, true);
    EXPECT_EQ(rig.ctx.Grid.Cell(1, ColIpAddress), kHostA);
}

// Follows one mixer from its first announcement through a declined offer to a later one from a new
// address.
TEST(DeviceAnnounce, NewMixerIsListedAndOfferedUntilDeclined)
{
    ConnectRig rig;
    ScopedPromptAnswers answers(AnswerAll(PromptAnswer::No));
    // The first argument selects the connection, 1 for WLAN and 0 for LAN. Model 17 is shown as
    // QZ28D and puts the mixer in family 1.
    const QByteArray msg = Announcement(1, 17, kIdA, "Stage");

    UDP_DeviceAnnounce(rig.ctx, kHostA, msg, true);
    // This refers to the live history, so the sizes checked further down include prompts added by
    // later announcements.
    const auto& history = ui::PromptService::instance().history();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].text.toStdString(),
              "Found Stage@192.0.2.7 (UDID:000AFF1001B2).\r\nDo you want to connect?");
    EXPECT_EQ(history[0].title, QStringLiteral("WLAN Device Discovery"));

    const auto& grid = rig.ctx.Grid;
    EXPECT_EQ(grid.Cell(1, ColModel), "QZ28D");
    EXPECT_EQ(grid.Cell(1, ColName), "Stage");
    EXPECT_EQ(grid.Cell(1, ColUniqueId), "000AFF1001B2");
    EXPECT_EQ(grid.Cell(1, ColStatus), "Off-line");
    const DeviceEntry& entry = rig.image->DeviceTable[0];
    EXPECT_EQ(entry.InUse, -1);
    EXPECT_EQ(entry.Family, 1);
    EXPECT_EQ(entry.Mode, "WLAN");
    EXPECT_EQ(entry.Mask, "255.255.255.0");
    // The decline is stored under the unique id together with the connection, not under the
    // address, which is why it still holds when the address changes below.
    EXPECT_TRUE(ContainsDeviceKey(rig.image->DisconnectedDevices, {"000AFF1001B2", "WLAN"}));

    // Declined: the next announcement refreshes the row and asks nothing.
    UDP_DeviceAnnounce(rig.ctx, "192.0.2.8", msg, true);
    EXPECT_EQ(history.size(), 1u);
    EXPECT_EQ(grid.Cell(1, ColIpAddress), "192.0.2.8");
    // The refresh changes the address in the grid only; the table entry keeps the host from the
    // first announcement.
    EXPECT_EQ(entry.Host, kHostA);

    // A second mixer takes the next row and is offered.
    UDP_DeviceAnnounce(rig.ctx, "192.0.2.9", Announcement(0, 0, kIdB, "Booth"), true);
    EXPECT_EQ(history.size(), 2u);
    EXPECT_EQ(grid.Cell(2, ColUniqueId), "000AFF1001B3");
}

// A mixer in its boot loader, or one that cannot be reached, is listed and reported but must not
// be connected.
TEST(DeviceAnnounce, NoticesAppearOnceAndNeverOffer)
{
    struct Case { const char* what; uint8_t model; bool reachable; const char* fragment; };
    const Case cases[] = {
        {"boot loader", 255, true, "Found Fw@127.0.0.9 (UDID:000AFF1001B2)."},
        {"unreachable", 0, false, "The device is UNREACHABLE!\r\nPlease check your network settings."},
    };
    for (const auto& c : cases) {
        ConnectRig rig;
        // Yes would accept an offer if one were made, so Connected staying 0 shows that only a
        // notice was given.
        ScopedPromptAnswers answers(AnswerAll(PromptAnswer::Yes));
        const QByteArray msg = Announcement(0, c.model, kIdA, "Fw");
        // The same message comes three times, as a mixer repeats its announcement, and the notice
        // must not come back.
        for (int i = 0; i < 3; ++i)
            UDP_DeviceAnnounce(rig.ctx, kQuietHost, msg, c.reachable);
        const auto& history = ui::PromptService::instance().history();
        ASSERT_EQ(history.size(), 1u) << c.what;
        EXPECT_NE(history[0].text.toStdString().find(c.fragment), std::string::npos) << c.what;
        EXPECT_EQ(history[0].buttons, ui::PromptButtons::Ok) << c.what;
        EXPECT_EQ(history[0].title, QStringLiteral("LAN Device Discovery")) << c.what;
        EXPECT_EQ(rig.ctx.Grid.Cell(1, ColUniqueId), "000AFF1001B2") << c.what;
        EXPECT_EQ(rig.image->DeviceTable[0].Connected, 0) << c.what;
    }
}

TEST(DeviceAnnounce, DeletedMixerWithoutRowIsIgnoredAndFullGridTakesNoMore)
{
    ConnectRig rig;
    ScopedPromptAnswers answers(AnswerAll(PromptAnswer::No));
    // The key names LAN, the connection the announcement below also gives, so the mixer counts as
    // deleted and gets no row.
    AddDeviceKey(rig.image->DeletedDevices, "000AFF1001B2", "LAN");
    UDP_DeviceAnnounce(rig.ctx, kHostA, Announcement(0, 0, kIdA, "Gone"), true);
    EXPECT_TRUE(rig.ctx.Grid.Cell(1, ColIpAddress).empty());

    // Every row gets an address different from the mixer's, so the handler finds neither a match
    // nor a free row. It then drops the mixer without a prompt.
    for (int row = 1; row <= connect::DeviceGrid::kLastRow; ++row)
        rig.ctx.Grid.SetCell(row, ColIpAddress, "192.0.2." + std::to_string(100 + row));
    UDP_DeviceAnnounce(rig.ctx, kHostA, Announcement(0, 0, kIdB, "Late"), true);
    EXPECT_TRUE(ui::PromptService::instance().history().empty());

    // A row entered by hand for the mixer's address takes it.
    rig.ctx.Grid.SetCell(5, ColIpAddress, kHostA);
    UDP_DeviceAnnounce(rig.ctx, kHostA, Announcement(0, 0, kIdB, "Late"), true);
    EXPECT_EQ(rig.ctx.Grid.Cell(5, ColUniqueId), "000AFF1001B3");
}

// A mixer on line suppresses the offer, but a new one is still entered in the list.
TEST(DeviceAnnounce, NothingIsOfferedWhileAMixerIsOnLine)
{
    ConnectRig rig;
    ScopedPromptAnswers answers(AnswerAll(PromptAnswer::Yes));
    rig.ctx.Grid.SetCell(3, ColIpAddress, "192.0.2.50");
    // The status in the grid is enough to count as on line; no link is opened here and the table
    // entry for that row stays untouched.
    rig.ctx.Grid.SetCell(3, ColStatus, "On-line");
    // Yes is the installed answer, so an offer made by mistake would show in the history and try
    // to connect.
    UDP_DeviceAnnounce(rig.ctx, kQuietHost, Announcement(0, 2, kIdA, "New"), true);
    EXPECT_EQ(rig.ctx.Grid.Cell(1, ColModel), "QZ16E");
    EXPECT_EQ(rig.image->DeviceTable[0].InUse, -1);
    EXPECT_TRUE(ui::PromptService::instance().history().empty());

    // Known mixer while another row is on line: not even its address changes.
    UDP_DeviceAnnounce(rig.ctx, "192.0.2.99", Announcement(0, 2, kIdA, "New"), true);
    EXPECT_EQ(rig.ctx.Grid.Cell(1, ColIpAddress), kQuietHost);
}

// Two mixers behind one address (or a mixer replaced by another there): the newcomer takes a row
// of its own and the row that holds the first mixer's unique id keeps it.
TEST(DeviceAnnounce, AMixerFromTheAddressOfAnotherTakesARowOfItsOwn)
{
    ConnectRig rig;
    ScopedPromptAnswers answers(AnswerAll(PromptAnswer::No));
    UDP_DeviceAnnounce(rig.ctx, kHostA, Announcement(0, 0, kIdA, "First"), true);
    ASSERT_EQ(rig.ctx.Grid.Cell(1, ColUniqueId), "000AFF1001B2");

    UDP_DeviceAnnounce(rig.ctx, kHostA, Announcement(0, 1, kIdB, "Second"), true);
    const auto& grid = rig.ctx.Grid;
    // The address alone is no match when the row already holds another unique id. A row without an
    // id would have been taken over, as the row entered by hand is in the full grid test.
    EXPECT_EQ(grid.Cell(1, ColUniqueId), "000AFF1001B2");
    EXPECT_EQ(grid.Cell(1, ColName), "First");
    EXPECT_EQ(rig.image->DeviceTable[0].UniqueId, "000AFF1001B2");
    EXPECT_EQ(grid.Cell(2, ColIpAddress), kHostA);
    EXPECT_EQ(grid.Cell(2, ColUniqueId), "000AFF1001B3");
    EXPECT_EQ(grid.Cell(2, ColModel), "QZ16D");
    EXPECT_EQ(rig.image->DeviceTable[1].UniqueId, "000AFF1001B3");
}
