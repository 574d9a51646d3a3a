/*
 * Drives the USB operations against a simulated mixer, or a scripted peer, and checks the exact
 * frames sent, the return value, the status left behind and the messages shown. An operation
 * returns -1 when it succeeded and 0 when it failed. Status 255 stands after a busy or lost
 * exchange and 254 after a request that was never sent; otherwise the status comes from the
 * answer. Most tests run for both families, with a fresh mixer start for each.
 */
#include "UsbSimFixture.h"
#include "link/ScriptedPeer.h"

#include "usb/logic/UsbOperations.h"

namespace qz::test {
namespace {

class UsbOperationsTest : public UsbSimTest {};

const int kFamilies[] = {16, 28};

TEST_F(UsbOperationsTest, NamedAndStampedRequestsTakeTheirFrames)
{
    for (int family : kFamilies) {
        SCOPED_TRACE(family);
        StartMixer(family);
        const uint8_t id = ctx.Link.ClientId;

        EXPECT_EQ(Ops().UsbRecord(1), -1);  // 14:30:08 on 15 March 2024
        Ops().UsbEnterFolder("ABCD");
        Ops().UsbEnterFolder("ABCDE");
        Ops().UsbEnterFolder("ABCDEF");
        Ops().UsbPlay("Song123", 1);
        Ops().UsbAddPlaylistEntry("a\\b");
        Ops().UsbSetLoop(1);
        Ops().UsbSetLoop(0);

        const std::vector<Bytes> transport = FramesOf(49);
        ASSERT_EQ(transport.size(), 4u);
        // The time word goes first and the date word second, each low byte first: 0x73C4 travels
        // as C4 73 and 0x586F as 6F 58.
        EXPECT_EQ(transport[0], (Bytes{0xF0, 0x16, id, 0x31, 0x01, 0xC4, 0x73, 0x6F, 0x58, 0, 0, 0, 0xF7}));
        ASSERT_EQ(transport[1].size(), 14u);
        // The play frame carries its text length in byte 5, one place earlier than the browse
        // frames below.
        EXPECT_EQ(transport[1][5], 7);
        EXPECT_EQ(transport[2][4], 7);
        EXPECT_EQ(transport[3][4], 8);
        const std::vector<Bytes> browse = FramesOf(48);
        ASSERT_EQ(browse.size(), 3u);
        // Browse texts shorter than five bytes are filled up with zeros, so "ABCD" and "ABCDE"
        // both make 13-byte frames. The length byte still says 4. The playlist frame further down
        // is not filled up.
        EXPECT_EQ(browse[0], (Bytes{0xF0, 0x16, id, 0x30, 0x02, 0x00, 0x04, 'A', 'B', 'C', 'D', 0x00, 0xF7}));
        EXPECT_EQ(browse[1], (Bytes{0xF0, 0x16, id, 0x30, 0x02, 0x00, 0x05, 'A', 'B', 'C', 'D', 'E', 0xF7}));
        EXPECT_EQ(browse[2].size(), 14u);
        EXPECT_EQ(FramesOf(54), (std::vector<Bytes>{{0xF0, 0x16, id, 0x36, 0x01, 0x00, 0x03, 'a', '\\', 'b', 0xF7}}));
        StopMixer();
    }
}

TEST_F(UsbOperationsTest, BusyAnswersAreRepeatedAtMost201Times)
{
    for (int family : kFamilies) {
        SCOPED_TRACE(family);
        StartMixer(family);

        // 201 busy answers use up the whole allowance: each of the 201 sends is followed by a wait
        // of 50, and the status stays 255. Reading a folder shows no message of its own.
        Stick([](qzsim::UsbStick& stick) { stick.SetBusyAnswers(201); });
        EXPECT_EQ(Ops().UsbReadFolder(0), 0);
        EXPECT_EQ(Ops().UsbStatus, 255);
        EXPECT_EQ(FramesOf(48).size(), 201u);
        EXPECT_EQ(waits, std::vector<int>(201, 50));
        EXPECT_TRUE(Messages().empty());

        // A transport operation says so itself, once.
        Stick([](qzsim::UsbStick& stick) { stick.SetBusyAnswers(201); });
        EXPECT_EQ(Ops().UsbSetLoop(1), 0);
        EXPECT_EQ(FramesOf(49).size(), 201u);
        EXPECT_EQ(Messages(), std::vector<std::string>{"USB: USB busy, please retry"});

        sim->ClearLog();
        waits.clear();
        // Two busy answers cost two waits, and the third send gets the real answer, whose 224
        // becomes the status.
        Stick([](qzsim::UsbStick& stick) { stick.SetBusyAnswers(2); });
        EXPECT_EQ(Ops().UsbClosePlaylistRead(), -1);
        EXPECT_EQ(Ops().UsbStatus, 224);
        EXPECT_EQ(FramesOf(53).size(), 3u);
        EXPECT_EQ(waits.size(), 2u);
        // Without this the next family would start with the messages and waits of this one and
        // fail its first checks.
        ui::PromptService::instance().clearHistory();
        waits.clear();
        StopMixer();
    }
}

TEST_F(UsbOperationsTest, EntriesOfAnotherTypeCarryNoText)
{
    // A listing entry of type 3, then a playlist entry that is a folder.
    const Bytes type3{0xF0, 0x16, 1, 48, 1, 3, 5, 'a', 'b', 'c', 'd', 'e', 0xF7};
    // Byte 5 is the entry type and becomes the status. Both answers do carry "abcde", but neither
    // type brings a text in its kind of read, so UsbText stays empty and Words keep their old
    // values.
    const Bytes folder{0xF0, 0x16, 1, 53, 1, 0, 5, 'a', 'b', 'c', 'd', 'e', 0xF7};
    ScriptedPeer peer({type3, folder});
    ASSERT_NE(peer.Port(), 0);
    ASSERT_NO_FATAL_FAILURE(OpenLinkTo("127.0.0.3", peer.Port()));
    const usb::UsbEntryWords before{1, 2, 3, 4, 5, 6};
    Ops().Words = before;

    EXPECT_EQ(Ops().UsbReadFolder(1), -1);
    EXPECT_EQ(Ops().UsbStatus, 3);
    EXPECT_EQ(Ops().UsbText, "");
    EXPECT_EQ(Ops().Words, before);
    EXPECT_EQ(Ops().UsbReadPlaylistEntry(), -1);
    EXPECT_EQ(Ops().UsbStatus, 0);
    EXPECT_EQ(Ops().UsbText, "");
    ctx.TcpLink->CloseLink(kSlot);
    peer.Finish();
}

TEST_F(UsbOperationsTest, NamesTheMixerCannotTakeAreNotSent)
{
    StartMixer(16);
    // 256 bytes are one more than a name may have, and the second name starts with a Greek capital
    // omega, which Windows-1252 lacks.
    for (const std::string& name : {std::string(256, 'a'), std::string("\xCE\xA9mega")}) {
        EXPECT_EQ(Ops().UsbEnterFolder(name), 0);
        EXPECT_EQ(Ops().UsbStatus, 254);
        EXPECT_EQ(Ops().UsbPlay(name, 1), 0);
        EXPECT_EQ(Ops().UsbAddPlaylistEntry(name), 0);
        EXPECT_EQ(Ops().UsbStatus, 254);
    }
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);

    // 255 bytes still go, and a name in Windows-1252 travels in its single bytes.
    Ops().UsbEnterFolder(std::string(255, 'a'));
    Ops().UsbEnterFolder("Caf\xC3\xA9");
    const std::vector<Bytes> frames = FramesOf(48);
    ASSERT_EQ(frames.size(), 2u);
    // Seven bytes precede the text and one F7 ends the frame. The two UTF-8 bytes of the accented
    // e below shrink to the single byte E9.
    EXPECT_EQ(frames[0].size(), 255u + 8u);
    EXPECT_EQ(Bytes(frames[1].begin() + 7, frames[1].begin() + 11), (Bytes{'C', 'a', 'f', 0xE9}));
}

TEST_F(UsbOperationsTest, UnsentRequestsReadAsNoStickAndTheStatusAsIdle)
{
    StartMixer(28);
    Ops().Report.FileSpan = 7;
    Ops().Report.Playing = 1;
    {
        const ScopedFlag suppressed(ctx.Link.SendingSuppressed);
        // A suppressed request gets no answer, so data still lying in the buffer must not be read
        // as one.
        ctx.Link.ReplyBuffer[4] = 1;  // an earlier answer's data
        EXPECT_EQ(Ops().UsbReadFolder(0), 0);
        EXPECT_EQ(Ops().UsbStatus, 254);
    }
    ctx.Image.DeviceTable[kSlot].Connected = 0;
    // With the slot disconnected, a status read still returns -1 and clears the report to idle,
    // and ending a listing succeeds too. Creating a playlist and recording fail instead.
    EXPECT_EQ(Ops().UsbReadStatus(0), -1);
    EXPECT_EQ(Ops().Report.Playing, 0);
    EXPECT_EQ(Ops().Report.FileSpan, 0);
    EXPECT_EQ(Ops().UsbEndListing(), -1);
    EXPECT_EQ(Ops().UsbCreatePlaylist("0:\\x.lst"), 0);
    EXPECT_EQ(Ops().UsbStatus, 254);
    EXPECT_EQ(Ops().UsbRecord(1), 0);
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
}

TEST_F(UsbOperationsTest, LostLinkFailsWithTheBusyPreset)
{
    StartMixer(16);
    KillPeerOn(48);
    EXPECT_EQ(Ops().UsbReadFolder(0), 0);
    EXPECT_EQ(Ops().UsbStatus, 255);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Communication Error: Command Timeout Expired.\r\nConnection will be closed."});
    EXPECT_EQ(ctx.Image.DeviceTable[kSlot].Connected, 0);
    // The meters must not stay paused after an exchange that failed.
    EXPECT_FALSE(ctx.Link.MeterPaused);
}

}  // namespace
}  // namespace qz::test
