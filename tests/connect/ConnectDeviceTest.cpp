/*
 * Drives UDP_DeviceAnnounce, ConnectDevice and the firmware gate against simulated mixers and
 * checks both ends: the frames and memory on the mixer's side, and the prompts, grid row, device
 * records and link on the program's side. The SimGroup has to be started before a connect, since
 * it sets the command port. In the frame codes 0 is identify, 15 disconnect, 16 a memory read, 17
 * a memory write and 22 the apply that follows the writes. Slot n is shown in grid row n + 1.
 */
#include "ConnectRig.h"

#include "link/connect/ConnectDevice.h"
#include "link/connect/DeviceAnnounce.h"
#include "link/connect/FirmwareGate.h"
#include "state/MemoryImage.h"
#include "state/SetupPacking.h"
#include "state/StatePacking.h"

#include <gtest/gtest.h>

#include <thread>

using namespace qz;
using namespace qz::test;
using connect::ColStatus;
using connect::ColUniqueId;
using ui::PromptAnswer;
using ui::ScopedPromptAnswers;

namespace {

// SimGroup gives this address to the first mixer of a group.
const QString kFirstHost = QStringLiteral("127.0.0.2");

// The frames the mixer received, in order, as their command codes.
std::vector<int> FrameCodes(const qzsim::Simulator& sim)
{
    std::vector<int> codes;
    // The command code is the byte at index 3, so a frame of three bytes or fewer has none and is
    // left out. A frame that begins F0 16 xx 11 is listed as 17.
    for (const auto& entry : sim.Log())
        if (entry.kind == qzsim::LogEntry::Kind::Frame && entry.bytes.size() > 3)
            codes.push_back(entry.bytes[3]);
    return codes;
}

// Memory image of what the slot's records hold, through the packing.
std::vector<uint8_t> PackedSlot(const DeviceImage& image, int family, int slot)
{
    // Starting from zeros makes bytes that neither packer writes compare as 0. The block end
    // constants are the address of the last byte, hence the + 1 when the image is cut to the
    // length of the mixer's own memory.
    MemoryImage packed{};
    if (family == 28) {
        PackSetupRecord28(image.DeviceSetup28[slot], packed);
        PackStateRecord28(image.DeviceState28[slot], packed);
        return {packed.begin(), packed.begin() + kMixBlockEnd28 + 1};
    }
    PackSetupRecord16(image.DeviceSetup16[slot], packed);
    PackStateRecord16(image.DeviceState16[slot], packed);
    return {packed.begin(), packed.begin() + kMixBlockEnd16 + 1};
}

// Fills the width with spaces and cuts longer text, so Text("Kick", 8) is the four letters and
// four spaces.
std::vector<uint8_t> Text(const char* text, std::size_t width)
{
    std::vector<uint8_t> bytes(width, ' ');
    for (std::size_t i = 0; i < width && text[i] != '\0'; ++i)
        bytes[i] = static_cast<uint8_t>(text[i]);
    return bytes;
}

}  // namespace

// Tries each family just below and exactly at its minimum, 1.1.8 and 1.1.9 for the 16, 0.0.7 and
// 0.0.8 for the 28. Every case has its own mixer and rig, so the mixer lands in slot 0 and row 1
// each time.
TEST(FirmwareGate, RefusesOldFirmwareWithItsTextAndKey)
{
    struct Case { int family; std::array<uint8_t, 3> fw; const char* refusal; };
    const Case cases[] = {
        {16, {1, 1, 8}, "Detected Fw version 1.1.8.\r\nThe software supports version v1.1.9 or higher,\r\nplease update the Fw."},
        {16, {1, 1, 9}, nullptr},
        {28, {0, 0, 7}, "Detected Fw version 0.0.7.\r\nThe software supports version v0.0.8 or higher,\r\nplease update the Fw."},
        {28, {0, 0, 8}, nullptr},
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.family) + " " + std::to_string(c.fw[2]);
        SimGroup sims({MixerConfig(c.family, c.fw)});
        ASSERT_TRUE(sims.started());
        ConnectRig rig;
        ScopedPromptAnswers answers(AnswerAll(PromptAnswer::Yes));
        const QByteArray announcement = AnnouncementOf(sims[0].Config());
        UDP_DeviceAnnounce(rig.ctx, kFirstHost, announcement, true);

        const bool refused = c.refusal != nullptr;
        // An accepted version is checked with the words both refusals begin with, so any version
        // notice at all would fail it.
        EXPECT_EQ(CountPrompts(c.refusal ? c.refusal : "Detected Fw version"), refused ? 1 : 0) << what;
        if (refused) {
            ASSERT_FALSE(ui::PromptService::instance().history().empty());
            EXPECT_EQ(ui::PromptService::instance().history().back().title, QStringLiteral("Can't connect device"));
            EXPECT_TRUE(ContainsDeviceKey(rig.image->DisconnectedDevices, {"00515A000001", "LAN"})) << what;
            EXPECT_FALSE(rig.client.IsLinkOpen(0)) << what;
            EXPECT_EQ(rig.image->DeviceTable[0].Connected, 0) << what;
            EXPECT_EQ(rig.ctx.FirmwareOk[0], 0) << what;
            // Refused for the rest of the run: no further offer.
            const auto before = ui::PromptService::instance().history().size();
            UDP_DeviceAnnounce(rig.ctx, kFirstHost, announcement, true);
            EXPECT_EQ(ui::PromptService::instance().history().size(), before) << what;
        } else {
            // These flags use -1 for yes and 0 for no, as do Connected and InUse in the device
            // table.
            EXPECT_EQ(rig.ctx.FirmwareOk[0], -1) << what;
            EXPECT_EQ(rig.ctx.Grid.Cell(1, ColStatus), "On-line") << what;
            EXPECT_TRUE(rig.client.IsLinkOpen(0)) << what;
        }
        // Identify, version read and disconnect come first in both verdicts.
        const auto codes = FrameCodes(sims[0]);
        ASSERT_GE(codes.size(), 3u) << what;
        // An accepted mixer receives more frames after these, so only the first three are
        // compared. The size check above keeps begin() + 3 inside the vector.
        EXPECT_EQ(std::vector<int>(codes.begin(), codes.begin() + 3), (std::vector<int>{0, 16, 15})) << what;
    }
}

TEST(FirmwareGate, UnknownModelIsJudgedByTheFamilyAlreadySelected)
{
    // Version 0.0.9 tells the two rules apart: it passes the 28 family's minimum of 0.0.8 but
    // would fail the 16 family's 1.1.9. The mixer is built as a 16 and its model code is then
    // replaced, so acceptance shows that the selected family decided.
    auto config = MixerConfig(16, {0, 0, 9});
    config.modelCode = 255;
    SimGroup sims({config});
    ASSERT_TRUE(sims.started());
    ConnectRig rig;
    rig.image->SelectedFamily = MixerFamily::Family28;
    // The gate is called directly here, so the test itself opens the link and marks the slot
    // connected. Using slot 3 shows that the version goes to the slot passed in and not simply to
    // the first.
    ASSERT_EQ(rig.client.OpenLink(3, kFirstHost, kCommandPortRequest, kConnectTimeoutMs), 0);
    rig.image->DeviceTable[3].Connected = -1;

    EXPECT_EQ(CheckFirmwareVersion(rig.ctx, 3), -1);
    EXPECT_EQ(rig.image->SelectedFamily, MixerFamily::Family28);
    EXPECT_EQ(rig.image->DeviceSetup28[3].FwVersion, (std::array<uint8_t, 3>{0, 0, 9}));
    EXPECT_EQ(rig.image->DeviceSetup16[3].FwVersion, (std::array<uint8_t, 3>{}));
    // The gate's last frame is a disconnect, yet the link is open when it returns, so a connect
    // can go on with its own identify.
    EXPECT_TRUE(rig.client.IsLinkOpen(3));
    EXPECT_EQ(FrameCodes(sims[0]), (std::vector<int>{0, 16, 15}));
}

TEST(ConnectDevice, ReadDirectionLeavesTheRecordsEqualToTheMixer)
{
    SimGroup sims({MixerConfig(16, {1, 2, 0}), MixerConfig(28, {0, 1, 0}, 2)});
    ASSERT_TRUE(sims.started());
    // The mixers' memory is changed before the connect, so these names can reach the records only
    // by being read from the mixer.
    sims[0].WriteMemory(256, Text("Kick", 8));
    // Input names take eight bytes each from address 256, so the last of 32 starts at 256 + 8 * 31
    // = 504.
    sims[1].WriteMemory(256 + 8 * 31, Text("Spare32", 8));
    // Lies in the setup block, the first 256 bytes. The value has to survive unpacking and packing
    // unchanged for the snapshot comparison below to hold.
    sims[1].WriteMemory(222, {0x82});

    ConnectRig rig;
    ScopedPromptAnswers answers(AnswerAll(PromptAnswer::Yes));
    for (std::size_t i = 0; i < 2; ++i) {
        const int family = i == 0 ? 16 : 28;
        // Only a mixer seen while none is on line is offered: the first one goes off line first.
        if (i == 1)
            rig.ctx.Grid.SetCell(1, ColStatus, "Off-line");
        UDP_DeviceAnnounce(rig.ctx, QStringLiteral("127.0.0.%1").arg(i + 2), AnnouncementOf(sims[i].Config()), true);
        const int slot = static_cast<int>(i);
        EXPECT_EQ(rig.image->SelectedDevice, slot);
        // The loop index serves as slot and as family value: the first mixer is a 16, which is 0,
        // and the second a 28, which is 1.
        EXPECT_EQ(static_cast<int>(rig.image->SelectedFamily), static_cast<int>(i));
        // Packs the unpacked records again and compares them with the mixer's whole memory, so a
        // field lost or moved on the way shows up without a check for each one.
        EXPECT_EQ(PackedSlot(*rig.image, family, slot), sims[i].MemorySnapshot()) << family;
        EXPECT_EQ(rig.ctx.Grid.Cell(slot + 1, ColStatus), "On-line");
        // The ids the mixers were given (MixerConfig: 00 51 5A 00 00, then 1 and 2), from the
        // identify answer; the announcement carried the same, so nothing asked about a mismatch.
        const std::string uniqueId = i == 0 ? "00515A000001" : "00515A000002";
        EXPECT_EQ(rig.ctx.Grid.Cell(slot + 1, ColUniqueId), uniqueId);
        EXPECT_EQ(rig.image->DeviceTable[slot].UniqueId, uniqueId);
        EXPECT_EQ(CountPrompts("Device UDID mismatch"), 0);
        EXPECT_TRUE(rig.screens.Called("InitFrmFaderMonitor/" + std::to_string(i)));
        EXPECT_FALSE(rig.link.MeterPaused);
        EXPECT_FALSE(rig.ctx.ConnectInProgress);
    }
    EXPECT_EQ(rig.image->DeviceTable[1].ModelName, "QZ28A");
    EXPECT_EQ(rig.image->DeviceTable[1].Name, "Stage 28");
    // The padding spaces written to the mixer are gone from the stored name.
    EXPECT_EQ(rig.image->InputNames28[31], "Spare32");
    EXPECT_EQ(rig.image->InputNames16[0], "Kick");
    // The remote labels show the mixer connected last, here the second one with firmware 0.1.0.
    EXPECT_EQ(rig.ctx.Bus.LabelRemoteVersion, "FW 0.1.0");
    EXPECT_EQ(rig.ctx.Bus.LabelRemoteInfo, "On-line");
    // Connecting one mixer leaves the other's link open.
    EXPECT_TRUE(rig.client.IsLinkOpen(0));
    EXPECT_TRUE(rig.client.IsLinkOpen(1));
}

TEST(ConnectDevice, WriteDirectionWritesTheMixBlockThenAppliesIt)
{
    for (int family : {16, 28}) {
        SimGroup sims({MixerConfig(family, {1, 2, 0})});
        ASSERT_TRUE(sims.started());
        ConnectRig rig;
        // Direction 1 sends the program's mix state to the mixer; the rig's default of 0 reads the
        // mixer instead.
        rig.screens.direction = 1;
        ScopedPromptAnswers answers(AnswerAll(PromptAnswer::Yes));
        // The program's own state: a record that differs from the mixer's.
        const std::span<uint8_t> own = family == 28 ? std::span<uint8_t>(RecordBytes(rig.image->DeviceState28[0]))
                                                    : std::span<uint8_t>(RecordBytes(rig.image->DeviceState16[0]));
        // The span is a view of the record inside the image, so this loop sets the very state the
        // connect has to send. The cycle of 0 to 6 makes neighbouring bytes differ, which would
        // reveal a shifted block.
        for (std::size_t k = 0; k < own.size(); ++k)
            own[k] = static_cast<uint8_t>(k % 7);
        // Both snapshots must be taken before the connect: the expected mix block after the fill
        // above, and the mixer's setup before any write could touch it.
        const auto expected = PackedSlot(*rig.image, family, 0);
        const auto setupBefore = sims[0].ReadMemory(0, 256);

        UDP_DeviceAnnounce(rig.ctx, kFirstHost, AnnouncementOf(sims[0].Config()), true);
        const int end = family == 28 ? kMixBlockEnd28 + 1 : kMixBlockEnd16 + 1;
        // Only addresses from 256 on are written. The setup block below that still travels from
        // the mixer to the program, even in the write direction.
        EXPECT_EQ(sims[0].ReadMemory(256, end - 256), std::vector<uint8_t>(expected.begin() + 256, expected.end()))
            << family;
        // The mixer's setup block became the slot's record.
        const auto packedSetup = PackedSlot(*rig.image, family, 0);
        EXPECT_EQ(std::vector<uint8_t>(packedSetup.begin(), packedSetup.begin() + 256), setupBefore) << family;

        const auto codes = FrameCodes(sims[0]);
        ASSERT_FALSE(codes.empty());
        EXPECT_EQ(codes.back(), 22) << family;
        EXPECT_EQ(codes[codes.size() - 2], 17) << family;
        // The fader monitor is set up in the read direction only, while the effect editor is set
        // up here too.
        EXPECT_FALSE(rig.screens.Called("InitFrmFaderMonitor/" + std::to_string(family == 28 ? 1 : 0)));
        EXPECT_TRUE(rig.screens.Called("InitFrmEditEFX/" + std::to_string(family == 28 ? 1 : 0)));
        EXPECT_EQ(rig.ctx.Grid.Cell(1, ColStatus), "On-line");
    }
}

TEST(ConnectDevice, DeclinedUniqueIdMismatchDisconnectsAndCloses)
{
    SimGroup sims({MixerConfig(16, {1, 1, 9})});
    ASSERT_TRUE(sims.started());
    ConnectRig rig;
    ScopedPromptAnswers answers(AnswerAll(PromptAnswer::No));
    // ConnectDevice takes the address from the row and compares the row's unique id with the
    // identify answer. The mixer answers 00515A000001, so this id cannot match.
    rig.ctx.Grid.SetCell(1, connect::ColIpAddress, "127.0.0.2");
    rig.ctx.Grid.SetCell(1, ColUniqueId, "FFFFFFFFFFFF");
    rig.image->DeviceTable[0].InUse = -1;

    ConnectDevice(rig.ctx, 1);

    ASSERT_EQ(CountPrompts("Device UDID mismatch.\r\nDo you want to connect anyway?"), 1);
    EXPECT_EQ(ui::PromptService::instance().history().size(), 1u);
    const auto codes = FrameCodes(sims[0]);
    // The first three frames belong to the gate. The second 0 is the identify whose answer raises
    // the question, and the last 15 is the disconnect after No, with no memory read or write
    // between them.
    EXPECT_EQ(codes, (std::vector<int>{0, 16, 15, 0, 15}));
    EXPECT_FALSE(rig.client.IsLinkOpen(0));
    EXPECT_EQ(rig.image->DeviceTable[0].Connected, 0);
    EXPECT_EQ(rig.ctx.Grid.Cell(1, ColStatus), "Off-line");
    EXPECT_FALSE(rig.screens.Called("FrmSycronize"));
    // A No to this question does not enter the mixer in DisconnectedDevices, whereas a firmware
    // refusal does.
    EXPECT_FALSE(ContainsDeviceKey(rig.image->DisconnectedDevices, {"00515A000001", "LAN"}));
}

TEST(ConnectDevice, LinkDroppedDuringTheReadUnpacksNothing)
{
    SimGroup sims({MixerConfig(28, {0, 0, 9})});
    ASSERT_TRUE(sims.started());
    qzsim::Simulator& sim = sims[0];
    ConnectRig rig;
    std::thread dropper;
    // Runs before the direction is clicked, so the gate and the identify finish undisturbed and
    // the faults hit only the memory read that follows.
    rig.screens.whileDirectionDialogOpen = [&] {
        // Blocks arrive slowly; once a few of them have been read the mixer goes away.
        sim.SetFault(16, {qzsim::FaultKind::Delay, -1, 300});
        // Reads made by the gate are counted first, so the wait below looks at new ones only. With
        // one gate read it ends at the fourth frame of code 16.
        const std::size_t gateReads = sim.FramesWithCode(16).size();
        // The connect keeps the test's thread busy, so the drop needs a thread of its own. The
        // count is captured by value because the enclosing lambda has returned by the time it is
        // used.
        dropper = std::thread([&sim, gateReads] {
            sim.WaitFor([&] { return sim.FramesWithCode(16).size() >= gateReads + 3; });
            // Refusing comes before closing; the other way round the program could reopen the link
            // in between and finish the read.
            sim.SetRefuseConnections(true);
            sim.SetFault(16, {qzsim::FaultKind::CloseConnection});
        });
    };
    ScopedPromptAnswers answers(AnswerAll(PromptAnswer::Yes));
    // This is a view that follows the record, so the copy on the next line is what keeps the old
    // bytes for the comparison after the connect.
    const auto untouched = RecordBytes(rig.image->DeviceState28[0]);
    const std::vector<uint8_t> before(untouched.begin(), untouched.end());
    const MemoryImage bufferBefore = rig.image->MemoryBuffer;

    UDP_DeviceAnnounce(rig.ctx, kFirstHost, AnnouncementOf(sim.Config()), true);
    // Joining is required before the thread object is destroyed, as a std::thread that is still
    // joinable then ends the whole process.
    dropper.join();

    EXPECT_GE(sim.FramesWithCode(16).size(), 4u);
    EXPECT_EQ(CountPrompts("Connection lost."), 1);
    EXPECT_EQ(std::vector<uint8_t>(untouched.begin(), untouched.end()), before);
    // The blocks that did arrive must not show in the shared buffer either, so a broken read
    // leaves no half-filled image behind.
    EXPECT_EQ(rig.image->MemoryBuffer, bufferBefore);
    EXPECT_FALSE(rig.screens.Called("InitFrmInputMix/1"));
    EXPECT_EQ(rig.image->DeviceTable[0].Connected, 0);
    EXPECT_EQ(rig.ctx.Grid.Cell(1, ColStatus), "Off-line");
    EXPECT_FALSE(rig.client.IsLinkOpen(0));
    EXPECT_FALSE(rig.link.MeterPaused);
}

TEST(ConnectDevice, FailedIdentifyOrVersionReadEndsTheConnect)
{
    struct Case { int code; qzsim::FaultKind fault; };
    const Case cases[] = {{0, qzsim::FaultKind::NoEndByte}, {16, qzsim::FaultKind::NoEndByte},
                          {0, qzsim::FaultKind::AllZeroAnswer}};
    for (const auto& c : cases) {
        SimGroup sims({MixerConfig(16, {1, 1, 9})});
        ASSERT_TRUE(sims.started());
        sims[0].SetFault(c.code, {c.fault});
        sims[0].SetRefuseConnections(c.fault == qzsim::FaultKind::AllZeroAnswer);
        ConnectRig rig;
        ScopedPromptAnswers answers(AnswerAll(PromptAnswer::Yes));
        rig.ctx.Grid.SetCell(1, connect::ColIpAddress, "127.0.0.2");
        ConnectDevice(rig.ctx, 1);

        const std::string what = std::to_string(c.code) + "/" + std::to_string(static_cast<int>(c.fault));
        EXPECT_FALSE(rig.screens.Called("FrmSycronize")) << what;
        EXPECT_EQ(rig.image->DeviceSetup16[0].FwVersion, (std::array<uint8_t, 3>{})) << what;
        EXPECT_EQ(rig.ctx.FirmwareOk[0], 0) << what;
        EXPECT_EQ(rig.image->DeviceTable[0].Connected, 0) << what;
        EXPECT_EQ(rig.ctx.Grid.Cell(1, ColStatus), "Off-line") << what;
        EXPECT_FALSE(rig.client.IsLinkOpen(0)) << what;
        // Either message will do, since it depends on where the connect failed, but the sum
        // demands exactly one notice in all.
        EXPECT_EQ(CountPrompts("Connection failed ...") + CountPrompts("Connection lost."), 1) << what;
        EXPECT_TRUE(sims[0].FramesWithCode(22).empty()) << what;
    }
}

TEST(ConnectDevice, OneConnectAtATime)
{
    SimGroup sims({MixerConfig(16, {1, 1, 9}), MixerConfig(28, {0, 0, 8}, 2)});
    ASSERT_TRUE(sims.started());
    ConnectRig rig;
    ScopedPromptAnswers answers(AnswerAll(PromptAnswer::Yes));
    // The rows get an address but no unique id. The history stays empty to the end, so a row
    // without an id raises no mismatch question.
    rig.ctx.Grid.SetCell(1, connect::ColIpAddress, "127.0.0.2");
    rig.ctx.Grid.SetCell(2, connect::ColIpAddress, "127.0.0.3");
    // While the first connect waits in its dialog, the second mixer is tried both ways, by
    // announcement and by a direct connect. Neither may ask anything, send a frame or fill in its
    // row.
    rig.screens.whileDirectionDialogOpen = [&] {
        UDP_DeviceAnnounce(rig.ctx, QStringLiteral("127.0.0.3"), AnnouncementOf(sims[1].Config()), true);
        ConnectDevice(rig.ctx, 2);
    };
    ConnectDevice(rig.ctx, 1);
    EXPECT_TRUE(ui::PromptService::instance().history().empty());
    EXPECT_TRUE(sims[1].Log().empty());
    EXPECT_TRUE(rig.ctx.Grid.Cell(2, ColUniqueId).empty());
    EXPECT_EQ(rig.ctx.Grid.Cell(1, ColStatus), "On-line");
}

TEST(ConnectDevice, ArmedResetIsOfferedOnceAndWritesTheMark)
{
    SimGroup sims({MixerConfig(16, {1, 1, 9})});
    ASSERT_TRUE(sims.started());
    ConnectRig rig;
    rig.ctx.ResetMemoryRequest = true;
    rig.screens.clickReset = true;
    ScopedPromptAnswers answers(AnswerAll(PromptAnswer::Yes));
    rig.ctx.Grid.SetCell(1, connect::ColIpAddress, "127.0.0.2");

    ConnectDevice(rig.ctx, 1);
    EXPECT_EQ(CountPrompts("Please reboot the device to complete the reset procedure"), 1);
    const auto writes = sims[0].FramesWithCode(17);
    ASSERT_FALSE(writes.empty());
    // Byte 2 is copied from the captured frame and so is not checked. 0x11 is code 17, and the
    // 0xFF before the end byte is the value found at address 0 afterwards.
    const std::vector<uint8_t> resetFrame{0xF0, 0x16, writes.front().bytes[2], 0x11, 0, 0, 0, 1, 0xFF, 0xF7};
    EXPECT_EQ(writes.front().bytes, resetFrame);
    EXPECT_EQ(sims[0].MemoryAt(0), 0xFF);
    EXPECT_FALSE(rig.ctx.ResetMemoryRequest);

    // Clearing the calls makes the next check see the second connect alone. The first one used up
    // the request, so the dialog must not come back.
    rig.screens.calls.clear();
    ConnectDevice(rig.ctx, 1);
    EXPECT_FALSE(rig.screens.Called("FrmResetMemory"));
}

TEST(ConnectDevice, UnreachableHostEndsWithConnectionFailed)
{
    SimGroup sims({MixerConfig(16, {1, 1, 9})});
    ASSERT_TRUE(sims.started());
    // The mixer is started first so that the group sets the command port, and only then turns
    // connections away.
    sims[0].SetRefuseConnections(true);
    ConnectRig rig;
    ScopedPromptAnswers answers(AnswerAll(PromptAnswer::Yes));
    rig.ctx.Grid.SetCell(1, connect::ColIpAddress, "127.0.0.2");
    ConnectDevice(rig.ctx, 1);
    EXPECT_EQ(CountPrompts("Connection failed ..."), 1);
    ASSERT_FALSE(ui::PromptService::instance().history().empty());
    EXPECT_EQ(ui::PromptService::instance().history().back().title, QStringLiteral("Connect"));
    EXPECT_EQ(rig.ctx.Grid.Cell(1, ColStatus), "Off-line");
    EXPECT_FALSE(rig.client.IsLinkOpen(0));
    EXPECT_EQ(rig.image->DeviceTable[0].Connected, 0);
}
