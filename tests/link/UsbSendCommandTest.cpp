/*
 * Checks the USB command path: how a command and its name are framed, what suppression and a lost
 * link do, and how answers longer than 13 bytes are read. Most tests talk to the simulator through
 * the SimLinkTest fixture and must identify first, which also clears the simulator's log. The test
 * of two-part answers uses a ScriptedPeer with prepared bytes instead, so it sets the client id
 * and timeout itself.
 */
#include "ScriptedPeer.h"
#include "SimLink.h"

#include "link/FrmTestCmd.h"
#include "link/UsbFrames.h"
#include "link/UsbSendCommand.h"
#include "support/LoopbackSim.h"

using namespace qz;
using namespace qz::test;
using Bytes = std::vector<uint8_t>;
using Kind = qzsim::LogEntry::Kind;

namespace {

// A 13-byte first part carrying `name` from byte `at`; the rest of the name and `tail` follow
// in the same write, as the mixer sends them.
Bytes NameAnswer(uint8_t code, std::size_t at, const std::string& name, std::size_t tail)
{
    Bytes answer{0xF0, 0x16, 1, code};
    // Fills the gap between the four header bytes and the name with ones; `at` must be at least 4,
    // or the header would be cut.
    answer.resize(at, 1);
    answer.insert(answer.end(), name.begin(), name.end());
    // At least 12 bytes precede the closing F7, so even a short name gives 13 in all. "Song.mp3"
    // at 7 with a tail of 12 makes 27, and 28 with F7.
    answer.resize(std::max<std::size_t>(answer.size() + tail, 12), 0x20);
    answer.push_back(0xF7);
    return answer;
}

}  // namespace

class UsbSendCommandTest : public SimLinkTest {};

TEST_F(UsbSendCommandTest, NameFramesReachTheMixerAndTheTrace)
{
    StartMixer(16);
    Identify();
    FrmTestCmd trace(link);
    const std::string name = "Live";
    // The name travels through SendBuffer, not the argument list. In the frame it follows the
    // three arguments at bytes 7 to 10, then come a zero and F7.
    std::copy(name.begin(), name.end(), link.SendBuffer.begin());
    EXPECT_EQ(UsbSendCommand(link, kSlot, 48, {2, 0, 4}), 0);
    const uint8_t id = link.ClientId;
    EXPECT_EQ(FramesOf(48), (std::vector<Bytes>{{0xF0, 0x16, id, 48, 2, 0, 4, 'L', 'i', 'v', 'e', 0, 0xF7}}));
    ASSERT_TRUE(sim->WaitFor([&] { return sim->CountOf(Kind::Ack) == 1; }));

    {
        const ScopedFlag setup(link.SetupSendingSuppressed);  // does not stop USB commands
        EXPECT_EQ(UsbSendCommand(link, kSlot, 50, {0}), 0);
    }
    {
        const ScopedFlag suppressed(link.SendingSuppressed);
        // A marker value, so that any write to the reply buffer by the unsent command would show.
        link.ReplyBuffer.fill(0xAB);
        EXPECT_EQ(ExchangeUsbCommand(link, kSlot, 49, {1}), SendResult::NotSent);
        EXPECT_EQ(link.ReplyBuffer[0], 0xAB);
    }
    EXPECT_EQ(FramesOf(50).size(), 1u);
    EXPECT_TRUE(FramesOf(49).empty());
    EXPECT_EQ(trace.Lines().size(), 3);
}

TEST_F(UsbSendCommandTest, LostLinkHasItsOwnWordingAndClosesOnlyThePlaylistWindows)
{
    RecordingScreens screens;
    StartMixer(16);
    Identify();
    link.Screens = &screens;
    // Takes over from the fixture's answerer so that the message lands in the same list as the
    // screen calls, which makes their order testable.
    ui::ScopedPromptAnswers recordMessage(screens.MessageAnswerer());
    KillPeerOn(49);
    EXPECT_EQ(UsbSendCommand(link, kSlot, 49, {1}), -1);
    ASSERT_EQ(PromptTexts(), std::vector<QString>{"Command Timeout Expired.\r\nConnection will be closed."});
    EXPECT_EQ(ui::PromptService::instance().history().front().title, "Communication Error");
    // The comparison is exact, so the missing "usb" entry also proves that CloseUsbWindow was not
    // called.
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"message", "remote 0", "off-line 0", "playlists"}));
    EXPECT_EQ(retryWindow.texts.size(), 10u);
    EXPECT_EQ(image.DeviceTable[kSlot].Connected, 0);
}

TEST_F(UsbSendCommandTest, TwoPartAnswersAreReadWholeSoTheNextAnswerStaysInStep)
{
    const std::string longName = "RECORDING_0001.WAV";  // 18 characters
    const Bytes fileName = NameAnswer(50, 5, longName, 0);          // name length at byte 4
    Bytes status = fileName;
    // The answer is 5 + 18 + 1 = 24 bytes, so 11 remain after the first 13. Left unread, they
    // would be taken for the start of the next answer.
    status[4] = static_cast<uint8_t>(longName.size());
    const Bytes entry = [&] {
        Bytes a = NameAnswer(48, 7, "Song.mp3", 12);                // entry: name and six words
        a[4] = 1;
        a[5] = 1;
        a[6] = 8;
        return a;
    }();
    const Bytes plain{0xF0, 0x16, 1, 52, 224, 0, 0, 0, 0, 0, 0, 0, 0xF7};
    // The exchanges below must keep this order: 50, 48, 52.
    ScriptedPeer peer({status, entry, plain});
    ASSERT_NE(peer.Port(), 0);

    ASSERT_NO_FATAL_FAILURE(OpenSlot("127.0.0.3", peer.Port()));
    // Matches byte 2 of the scripted answers, as no identify exchange sets it here.
    link.ClientId = 1;
    link.ReceiveTimeout = testsupport::kAnswerWaitMs;

    // Not playing: the name is still read whole, as its length byte says.
    ASSERT_EQ(ExchangeUsbCommand(link, kSlot, 50, {1}), SendResult::Done);
    EXPECT_EQ(Bytes(link.ReplyBuffer.begin(), link.ReplyBuffer.begin() + status.size()), status);
    ASSERT_EQ(ExchangeUsbCommand(link, kSlot, 48, {1}), SendResult::Done);
    ASSERT_EQ(entry.size(), 28u);
    EXPECT_EQ(Bytes(link.ReplyBuffer.begin(), link.ReplyBuffer.begin() + 28), entry);
    ASSERT_EQ(ExchangeUsbCommand(link, kSlot, 52, {}), SendResult::Done);
    EXPECT_EQ(link.ReplyBuffer[3], 52);
    EXPECT_EQ(link.ReplyBuffer[4], 224);
    client.CloseLink(kSlot);
    peer.Finish();
    // Each exchange ended with a single zero byte, the acknowledgement, and nothing else.
    EXPECT_EQ(peer.AfterAnswers(), (std::vector<Bytes>{{0}, {0}, {0}}));
}

TEST_F(UsbSendCommandTest, AnswerCarryingAnotherClientsIdRequestsAResync)
{
    StartMixer(16);
    Identify();
    EXPECT_EQ(UsbSendCommand(link, kSlot, CmdUsbTransport, {1}), 0);
    EXPECT_FALSE(link.ResyncRequested);
    // If the client already had id 99, the answer would not look foreign and the test would prove
    // nothing.
    ASSERT_NE(link.ClientId, 99);
    sim->SetForeignClientId(1, 99);
    EXPECT_EQ(UsbSendCommand(link, kSlot, CmdUsbTransport, {1}), 0);
    EXPECT_TRUE(link.ResyncRequested);
}
