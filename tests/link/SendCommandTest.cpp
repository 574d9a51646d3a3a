/*
 * Runs the send routines over a live link, against the simulated mixer or, for answers it does not
 * give, a ScriptedPeer. A typical test starts the mixer, identifies, plants a fault and makes one
 * call. It then compares three views: the result and flags in link, the frames and
 * acknowledgements the mixer logged, and the retry texts and prompts the user would see. Faults
 * are planted after Identify so that they strike the exchange under test. A fault with a count of
 * 1 hits one answer; without a count it persists.
 */
#include "ScriptedPeer.h"
#include "SimLink.h"

#include "link/FrmTestCmd.h"
#include "link/SyncPoll.h"
#include "link/UsbSendCommand.h"

using namespace qz;
using namespace qz::test;
using Bytes = std::vector<uint8_t>;
using qzsim::FaultKind;
using Kind = qzsim::LogEntry::Kind;

namespace {

// A whole identify answer giving `id`, with `marker` at byte 4 (the mixer's is 0x16).
Bytes IdentifyAnswer(uint8_t id, uint8_t marker)
{
    // Thirty bytes is the full length of an identify answer. The filler is not zero, so the answer
    // cannot pass for an all-zero one.
    Bytes answer(30, 0x41);
    answer[0] = 0xF0;
    answer[1] = 0x16;
    answer[2] = id;
    answer[3] = 0;
    answer[4] = marker;
    answer[29] = 0xF7;
    return answer;
}

// One exchange of an ordinary command through either send routine.
struct Routine {
    const char* what;
    SendResult (*exchange)(LinkContext&, int, int, const CommandArgs&);
    int code;
    CommandArgs args;
};
// The shared signature lets the reconnection tests put both routines through the same steps. The
// code is kept with the routine because the tests count frames by it.
const Routine kBothRoutines[] = {
    {"send routine", ExchangeCommand, 1, {0, 10, 2}},
    {"USB send routine", ExchangeUsbCommand, 49, {1}},
};

// The first failed attempt shows nothing, so 11 attempts give 10 texts, numbered from 1.
std::vector<std::string> RetryTexts(int count)
{
    std::vector<std::string> texts;
    for (int n = 1; n <= count; ++n)
        texts.push_back("Reconnection retry " + std::to_string(n) + " of 10");
    return texts;
}

}  // namespace

class SendCommandTest : public SimLinkTest {};

TEST_F(SendCommandTest, FramesOnTheWireAndInTheTrace)
{
    // This family takes the payload of codes 40 and 51 from the send buffer, which is why 12 bytes
    // of it are filled below.
    StartMixer(28);
    Identify();
    FrmTestCmd trace(link);
    // Set after Identify, which would otherwise leave an id chosen by the mixer in the expected
    // bytes.
    link.ClientId = 5;
    for (std::size_t i = 0; i < 12; ++i)
        link.SendBuffer[i] = static_cast<uint8_t>(0xA0 + i);

    EXPECT_EQ(SendCommand(link, kSlot, 1, {1, 100, 3, 0, 0, 0, 0, 0}), 0);
    EXPECT_EQ(SendCommand(link, kSlot, 17, {0x01, 0x00, 0, 1}), 0);
    EXPECT_EQ(SendCommand(link, kSlot, 17, {0x01, 0x00, 0, 2}), 0);
    EXPECT_EQ(SendCommand(link, kSlot, 17, {0x01, 0x00, 0, 3}), 0);
    EXPECT_EQ(SendCommand(link, kSlot, 40, {}), 0);
    EXPECT_EQ(SendCommand(link, kSlot, 51, {7}), 0);
    EXPECT_EQ(SendCommand(link, kSlot, 26, {}), 0);  // the meter poll is never listed

    EXPECT_EQ(FramesOf(1), (std::vector<Bytes>{{0xF0, 0x16, 5, 1, 1, 100, 3, 0, 0, 0, 0, 0, 0xF7}}));
    EXPECT_EQ(FramesOf(17), (std::vector<Bytes>{
                                {0xF0, 0x16, 5, 17, 1, 0, 0, 1, 0xA0, 0xF7},
                                {0xF0, 0x16, 5, 17, 1, 0, 0, 2, 0xA0, 0xA1, 0xF7},
                                {0xF0, 0x16, 5, 17, 1, 0, 0, 3, 0xA0, 0xA1, 0xA2, 0xF7},
                            }));
    EXPECT_EQ(FramesOf(40), (std::vector<Bytes>{{0xF0, 0x16, 5, 40, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5,
                                                 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xF7}}));
    EXPECT_EQ(FramesOf(51), (std::vector<Bytes>{{0xF0, 0x16, 5, 51, 7, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5,
                                                 0xA6, 0xA7, 0xF7}}));
    EXPECT_EQ(FramesOf(26).size(), 1u);
    // Seven sends give six lines. The two long forms are cut at 13 bytes here, although the mixer
    // received them whole, as checked above.
    EXPECT_EQ(trace.Lines(), (QStringList{
                                 "TX:  F0 16 5 1 1 64 3 0 0 0 0 0 F7",
                                 "TX:  F0 16 5 11 1 0 0 1 A0 F7",
                                 "TX:  F0 16 5 11 1 0 0 2 A0 A1 F7",
                                 "TX:  F0 16 5 11 1 0 0 3 A0 A1 A2 F7",
                                 "TX:  F0 16 5 28 A0 A1 A2 A3 A4 A5 A6 A7 A8",
                                 "TX:  F0 16 5 33 7 A0 A1 A2 A3 A4 A5 A6 A7",
                             }));
    trace.Clear();
    EXPECT_TRUE(trace.Lines().isEmpty());
    // Closing the window also switches tracing off in the link, so the next send adds no line.
    trace.close();
    SendCommand(link, kSlot, 1, {});
    EXPECT_FALSE(link.TraceOn);
    EXPECT_TRUE(trace.Lines().isEmpty());
}

TEST_F(SendCommandTest, ExactlyOneAcknowledgementPerValidAnswer)
{
    StartMixer(16);
    Identify();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(SendCommand(link, kSlot, 2, {0, 1, uint8_t(i)}), 0);
    sim->SetFault(1, {FaultKind::NoEndByte, 1});
    // A garbled answer is not acknowledged. The five sends before and the poll after make six
    // acknowledgements for seven frames.
    EXPECT_EQ(ExchangeCommand(link, kSlot, 1, {}), SendResult::Garbled);
    EXPECT_TRUE(link.GarbledReply);
    EXPECT_EQ(SendCommand(link, kSlot, 26, {}), 0);
    // The acknowledgement travels to the mixer after the call has returned, so the count has to be
    // waited for. The exact comparison that follows catches a surplus one.
    ASSERT_TRUE(sim->WaitFor([&] { return sim->CountOf(Kind::Ack) >= 6; }));
    EXPECT_EQ(sim->CountOf(Kind::Ack), 6);
    EXPECT_EQ(sim->CountOf(Kind::Frame), 7);
}

TEST_F(SendCommandTest, IdentifyAdoptsTheClientIdOnlyFromAWholeAnswer)
{
    StartMixer(16);
    link.ClientId = 255;
    sim->SetFault(0, {FaultKind::NoEndByte, 1});
    // A garbled identify fails without costing the link: the id stays at 255 and the slot stays
    // connected, so the caller can simply ask again.
    EXPECT_EQ(SendCommand(link, kSlot, 0, {0, 0, 0, 0, 0, 0, 0, 1}), -1);
    EXPECT_EQ(link.ClientId, 255);
    EXPECT_TRUE(SlotConnected(image, kSlot));

    EXPECT_EQ(SendCommand(link, kSlot, 0, {0, 0, 0, 0, 0, 0, 0, 1}), 0);
    ASSERT_FALSE(sim->ClientIds().empty());
    EXPECT_EQ(link.ClientId, sim->ClientIds().front());
    ASSERT_FALSE(FramesOf(0).empty());
    EXPECT_EQ(FramesOf(0).back()[2], 0);  // identify is sent with id 0
}

TEST_F(SendCommandTest, IdentifyAnswerWithoutItsMarkerIsNotTakenAsIdentity)
{
    ScriptedPeer peer({IdentifyAnswer(0x33, 0x41)});
    ASSERT_NE(peer.Port(), 0);
    // OpenSlot can fail inside the helper, which would not stop this test by itself.
    ASSERT_NO_FATAL_FAILURE(OpenSlot("127.0.0.3", peer.Port()));

    EXPECT_EQ(SendCommand(link, kSlot, 0, {0, 0, 0, 0, 0, 0, 0, 1}), -1);
    EXPECT_EQ(link.ClientId, 255);
    EXPECT_TRUE(SlotConnected(image, kSlot));
    EXPECT_TRUE(PromptTexts().empty());
    // The peer's thread waits for the client to disconnect before it ends, so the link is closed
    // before Finish joins it.
    client.CloseLink(kSlot);
    peer.Finish();
    // The answer is acknowledged with a zero byte even though its identity is refused.
    EXPECT_EQ(peer.AfterAnswers(), std::vector<Bytes>{{0}});
}

TEST_F(SendCommandTest, GarbledMemoryReadIsSentThreeTimesThenTheLinkIsGivenUp)
{
    StartMixer(16);
    Identify();
    // No count is given, so the repeats are garbled too.
    sim->SetFault(16, {FaultKind::NoEndByte});
    EXPECT_EQ(SendCommand(link, kSlot, 16, {0, 0, 1, 0}), -1);
    // The first send and two repeats. After that the slot goes off line and the user gets a single
    // message.
    EXPECT_EQ(FramesOf(16).size(), 3u);
    ASSERT_EQ(PromptTexts(), std::vector<QString>{"Connection lost."});
    EXPECT_EQ(ui::PromptService::instance().history().front().title, "Communication Error");
    EXPECT_EQ(image.DeviceTable[kSlot].Connected, 0);
    EXPECT_FALSE(link.AnnounceBlocked);
}

TEST_F(SendCommandTest, AllZeroOrMissingAnswerReconnectsAndRepeatsTheExchange)
{
    StartMixer(16);
    Identify();
    sim->SetFault(1, {FaultKind::AllZeroAnswer, 1});
    EXPECT_EQ(SendCommand(link, kSlot, 1, {0, 10, 2}), 0);
    sim->SetFault(2, {FaultKind::NoAnswer, 1});
    EXPECT_EQ(SendCommand(link, kSlot, 2, {0, 1, 2}), 0);

    // RetryCount rose once for each lost answer. RetryTxCount stays at 0 because the frames
    // themselves went out; it counts failed sends.
    EXPECT_EQ(link.RetryCount, 2);
    EXPECT_EQ(link.RetryTxCount, 0);
    EXPECT_EQ(FramesOf(1).size(), 2u);
    EXPECT_EQ(FramesOf(2).size(), 2u);
    EXPECT_EQ(sim->CountOf(Kind::Connected), 2);
    EXPECT_TRUE(PromptTexts().empty());
    // The first reconnection attempt worked both times, so no retry text was due.
    EXPECT_TRUE(retryWindow.texts.empty());
    EXPECT_TRUE(SlotConnected(image, kSlot));
}

TEST_F(SendCommandTest, DeadPeerGetsElevenAttemptsThenConnectionLost)
{
    StartMixer(16);
    Identify();
    RecordingScreens screens;
    link.Screens = &screens;
    bool offLineDuringMessage = false;
    // Looks at the state while the message is up: the slot must already be off line and
    // announcements blocked. The record is then passed on, so that "message" takes its place in
    // the call order.
    ui::ScopedPromptAnswers recordMessage([&](const ui::PromptRecord& record) {
        offLineDuringMessage = image.DeviceTable[kSlot].Connected == 0 && link.AnnounceBlocked;
        return screens.MessageAnswerer()(record);
    });
    KillPeerOn(1);
    EXPECT_EQ(SendCommand(link, kSlot, 1, {0, 10, 2}), -1);

    EXPECT_EQ(retryWindow.texts, RetryTexts(10));
    ASSERT_EQ(PromptTexts(), std::vector<QString>{"Connection lost."});
    EXPECT_EQ(ui::PromptService::instance().history().front().icon, ui::PromptIcon::Warning);
    // The order matters: two calls come before the message and two after it has been answered.
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"playlists", "usb", "message", "remote 0", "off-line 0"}));
    EXPECT_TRUE(offLineDuringMessage);
    EXPECT_EQ(image.DeviceTable[kSlot].Connected, 0);
    EXPECT_FALSE(client.IsLinkOpen(kSlot));
    EXPECT_FALSE(retryWindow.isVisible());
    EXPECT_FALSE(link.RetryFailed);

    // The slot stays off line: later calls send nothing.
    sim->ClearLog();
    // An off-line slot also yields 0, so 0 alone does not prove that a frame was sent.
    EXPECT_EQ(SendCommand(link, kSlot, 1, {}), 0);
    EXPECT_EQ(sim->CountOf(Kind::Frame), 0);
}

TEST_F(SendCommandTest, ReconnectWindowStaysUpAfterARecoveryUntilTheNextCall)
{
    StartMixer(16);
    Identify();
    // The fault closes the link once, and refusing new ones makes the attempts fail until the
    // callback below lets them in again.
    sim->SetRefuseConnections(true);
    sim->SetFault(1, {FaultKind::CloseConnection, 1});
    // Alt is asked after each counted failure; the mixer comes back after the third.
    link.IsAltKeyDown = [this] {
        // The Alt query doubles as a hook between attempts. Three texts mean four failures, the
        // first being silent, so the fifth attempt connects.
        if (retryWindow.texts.size() == 3)
            sim->SetRefuseConnections(false);
        EXPECT_TRUE(retryWindow.isVisible());
        return false;
    };
    EXPECT_EQ(SendCommand(link, kSlot, 1, {0, 10, 2}), 0);
    EXPECT_EQ(retryWindow.texts, RetryTexts(3));
    EXPECT_EQ(retryWindow.RetryText(), "Reconnection retry 3 of 10");
    EXPECT_TRUE(retryWindow.isVisible());
    // One, although four attempts failed before the link opened.
    EXPECT_EQ(link.RetryCount, 1);
    EXPECT_EQ(FramesOf(1).size(), 2u);
    EXPECT_TRUE(PromptTexts().empty());

    // The next call is what hides the window and clears the retry flags, even when it runs without
    // trouble.
    EXPECT_EQ(SendCommand(link, kSlot, 1, {0, 10, 3}), 0);
    EXPECT_FALSE(retryWindow.isVisible());
    EXPECT_FALSE(link.RetryFailed);
    EXPECT_FALSE(link.RetryInfoShown);
}

TEST_F(SendCommandTest, AltAbortsFromTheSecondFailedAttemptOn)
{
    StartMixer(16);
    Identify();
    KillPeerOn(1);
    // Alt is down from the start, yet one text appears, because the key is not asked about after
    // the first failure.
    altDown = true;
    EXPECT_EQ(SendCommand(link, kSlot, 1, {}), -1);
    EXPECT_EQ(retryWindow.texts, RetryTexts(1));
    EXPECT_EQ(PromptTexts(), std::vector<QString>{"Connection lost."});
}

TEST_F(SendCommandTest, ForeignIdRequestsAResyncAndTheAnswerToDisconnectLowersIt)
{
    StartMixer(16);
    Identify();
    sim->SetForeignClientId(1, 99);
    // An answer carrying another client's id is still a valid answer, so the call succeeds; it
    // just asks for the memory to be read again.
    EXPECT_EQ(SendCommand(link, kSlot, 1, {}), 0);
    EXPECT_TRUE(link.ResyncRequested);
    sim->SetForeignClientId(1, 99);
    // Code 15 is the exception: its answer carries the foreign id as well, but the pending request
    // is dropped instead of raised.
    EXPECT_EQ(SendCommand(link, kSlot, 15, {}), 0);
    EXPECT_FALSE(link.ResyncRequested);
    EXPECT_EQ(SendCommand(link, kSlot, 1, {}), 0);
    EXPECT_FALSE(link.ResyncRequested);
}

// Hours of polls through a hidden trace window: the list keeps only the newest lines.
TEST_F(SendCommandTest, TheTraceKeepsTheNewestLinesOnly)
{
    StartMixer(16);
    Identify();
    FrmTestCmd trace(link);
    // Suppressed frames are still listed, so thousands of lines can be produced without a single
    // one going to the mixer.
    const ScopedFlag suppressed(link.SendingSuppressed);
    // Five frames over the limit push out the lines with arguments 0 to 4, so the oldest one left
    // shows 5.
    const int sent = FrmTestCmd::kTraceLineLimit + 5;
    for (int i = 0; i < sent; ++i)
        ExchangeCommand(link, kSlot, 1, {static_cast<uint8_t>(i % 200)});
    const QStringList lines = trace.Lines();
    ASSERT_EQ(lines.size(), FrmTestCmd::kTraceLineLimit);
    // The oldest five went; the last line is the last frame.
    EXPECT_EQ(lines.front(), "TX:  F0 16 " + QString::number(link.ClientId, 16).toUpper() + " 1 5 0 0 0 0 0 0 0 F7");
    EXPECT_EQ(lines.back(), "TX:  F0 16 " + QString::number(link.ClientId, 16).toUpper() + " 1 " +
                                QString::number((sent - 1) % 200, 16).toUpper() + " 0 0 0 0 0 0 0 F7");
}

TEST_F(SendCommandTest, SuppressedFramesAreListedButNotSent)
{
    StartMixer(16);
    Identify();
    FrmTestCmd trace(link);
    {
        // This flag differs from the other reasons for not sending: it keeps the frame out of the
        // trace too.
        const ScopedFlag setup(link.SetupSendingSuppressed);
        EXPECT_EQ(ExchangeCommand(link, kSlot, 1, {}), SendResult::NotSent);
    }
    EXPECT_TRUE(trace.Lines().isEmpty());
    {
        const ScopedFlag suppressed(link.SendingSuppressed);
        EXPECT_EQ(ExchangeCommand(link, kSlot, 1, {}), SendResult::NotSent);
    }
    {
        const ScopedFlag suppressed(link.EfxSendingSuppressed);
        EXPECT_EQ(ExchangeCommand(link, kSlot, 2, {}), SendResult::NotSent);
    }
    image.DeviceTable[kSlot].Connected = 0;
    EXPECT_EQ(ExchangeCommand(link, kSlot, 3, {}), SendResult::NotSent);
    image.DeviceTable[kSlot].Connected = -1;
    // One line each for the two suppression flags and the off-line slot.
    EXPECT_EQ(trace.Lines().size(), 3);

    EXPECT_EQ(ExchangeCommand(link, kSlot, 4, {}), SendResult::Done);
    EXPECT_EQ(sim->CountOf(Kind::Frame), 1);
    EXPECT_EQ(FramesOf(4).size(), 1u);
}

TEST_F(SendCommandTest, NothingStartsAnotherExchangeWhileTheLostLinkMessageIsUp)
{
    StartMixer(16);
    Identify();
    // A second slot that counts as connected. A nested send on it can then be stopped just by the
    // lost-link state, not by the slot being off line.
    image.DeviceTable[1] = image.DeviceTable[kSlot];
    SendResult nested = SendResult::Done;
    int interval = 0;
    // The callback runs while the message is open, as timers and clicks could. It tries both ways
    // of starting traffic, a direct exchange and a poll with a re-read pending.
    ui::ScopedPromptAnswers duringMessage([&](const ui::PromptRecord&) {
        nested = ExchangeCommand(link, 1, 1, {});
        link.ResyncRequested = true;
        interval = TimerUdpSync(link);
        return ui::PromptAnswer::Ok;
    });
    KillPeerOn(2);
    EXPECT_EQ(SendCommand(link, kSlot, 2, {}), -1);
    EXPECT_EQ(nested, SendResult::NotSent);
    // The poll hands back its start interval, so it tries again later instead of giving up.
    EXPECT_EQ(interval, MemoryPoll::kStartIntervalMs);
    EXPECT_TRUE(FramesOf(1).empty());
    EXPECT_TRUE(FramesOf(16).empty());
    EXPECT_FALSE(link.LinkBusy);
}

// A link closed before the send fails the send itself, before any answer: both routines count
// every reconnection attempt as a failed send, whether the link opened or not, and leave
// announcements allowed while they reconnect.
TEST_F(SendCommandTest, SendFailingBeforeAnyAnswerCountsAsAFailedSend)
{
    for (const Routine& c : kBothRoutines) {
        SCOPED_TRACE(c.what);
        StartMixer(16);
        Identify();
        link.RetryTxCount = 0;
        link.RetryCount = 0;
        std::vector<bool> blockedAtAltQuery;
        // Alt is reported as down, which ends the second failure, and the query records whether
        // announcements were blocked at that moment.
        link.IsAltKeyDown = [&] {
            blockedAtAltQuery.push_back(link.AnnounceBlocked);
            return true;
        };

        // The mixer takes the link back at once: one attempt, and the exchange is repeated whole.
        client.CloseLink(kSlot);
        EXPECT_EQ(c.exchange(link, kSlot, c.code, c.args), SendResult::Done);
        EXPECT_EQ(link.RetryTxCount, 1);
        EXPECT_EQ(link.RetryCount, 0);
        // One frame, not two, because the first send failed before anything reached the mixer.
        EXPECT_EQ(FramesOf(c.code).size(), 1u);

        // The mixer refuses: the first failed attempt is silent, Alt ends the second.
        client.CloseLink(kSlot);
        sim->SetRefuseConnections(true);
        EXPECT_EQ(c.exchange(link, kSlot, c.code, c.args), SendResult::Lost);
        // One attempt from the recovery above plus two refused ones. RetryCount stays at 0, as no
        // answer was being waited for.
        EXPECT_EQ(link.RetryTxCount, 3);
        EXPECT_EQ(link.RetryCount, 0);
        EXPECT_EQ(blockedAtAltQuery, std::vector<bool>{false});
        EXPECT_EQ(FramesOf(c.code).size(), 1u);
    }
}

// Both routines identify on a link they reopened and take its client id before they make the
// exchange again under it; the reconnection requests the memory re-read, since changes made
// while the link was down were not forwarded. The identify is listed in the trace as it is sent.
TEST_F(SendCommandTest, AReopenedLinkIsIdentifiedBeforeTheExchangeIsMadeAgain)
{
    for (const Routine& c : kBothRoutines) {
        SCOPED_TRACE(c.what);
        StartMixer(16);
        Identify();
        FrmTestCmd trace(link);
        const uint8_t oldId = link.ClientId;
        link.ResyncRequested = false;
        link.RetryCount = 0;
        // The frame goes out but stays unanswered once, which leads to the reconnection.
        sim->SetFault(c.code, {FaultKind::NoAnswer, 1});

        EXPECT_EQ(c.exchange(link, kSlot, c.code, c.args), SendResult::Done);

        EXPECT_NE(link.ClientId, oldId);
        EXPECT_EQ(link.ClientId, sim->ClientIds().back());
        std::vector<Bytes> frames;
        for (const qzsim::LogEntry& entry : sim->Log())
            if (entry.kind == Kind::Frame)
                frames.push_back(entry.bytes);
        // The first try under the old id, the identify under id 0, and the repeat under the new
        // id. The frame has to be built again for the repeat, since the id is part of it.
        ASSERT_EQ(frames.size(), 3u);
        EXPECT_EQ(frames[0][2], oldId);
        EXPECT_EQ(frames[1], (Bytes{0xF0, 0x16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0xF7}));
        EXPECT_EQ(frames[2][2], link.ClientId);
        // The expected lines are made from the frames the mixer received, so the trace must match
        // the wire in content and order.
        QStringList traced;
        for (const Bytes& frame : frames)
            traced << QString::fromStdString(TraceLine(frame));
        EXPECT_EQ(trace.Lines(), traced);
        EXPECT_TRUE(link.ResyncRequested);
        EXPECT_EQ(link.RetryCount, 1);
        // The identify and the repeat are acknowledged; the unanswered first frame had nothing to
        // acknowledge.
        EXPECT_TRUE(sim->WaitFor([&] { return sim->CountOf(Kind::Ack) == 2; }));
        client.CloseLink(kSlot);
    }
}

// An identify on the reopened link that brings no whole answer is a failed attempt: the link is
// reopened and identified again, within the call's 11 attempts.
TEST_F(SendCommandTest, AFailedIdentifyOnTheReopenedLinkIsAFailedAttempt)
{
    struct Case {
        const char* what;
        FaultKind identifyFault;
    };
    const Case cases[] = {{"no answer", FaultKind::NoAnswer},
                          {"no end byte", FaultKind::NoEndByte},
                          {"all zero", FaultKind::AllZeroAnswer}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartMixer(16);
        Identify();
        link.RetryCount = 0;
        // The lost answer leads to the first reopened link, whose identify fails by the second
        // fault. The next link identifies properly and carries the repeat. That makes two
        // connections, two identifies and a RetryCount of 2.
        sim->SetFault(1, {FaultKind::NoAnswer, 1});
        sim->SetFault(0, {c.identifyFault, 1});

        EXPECT_EQ(ExchangeCommand(link, kSlot, 1, {0, 10, 2}), SendResult::Done);
        EXPECT_EQ(sim->CountOf(Kind::Connected), 2);
        EXPECT_EQ(FramesOf(0).size(), 2u);
        EXPECT_EQ(link.RetryCount, 2);
        EXPECT_EQ(link.ClientId, sim->ClientIds().back());
        ASSERT_EQ(FramesOf(1).size(), 2u);
        EXPECT_EQ(FramesOf(1).back()[2], link.ClientId);
        EXPECT_TRUE(PromptTexts().empty());
        EXPECT_TRUE(retryWindow.texts.empty());
        client.CloseLink(kSlot);
    }

    // No reopened link ever identifies: the attempts run out and the link is given up.
    StartMixer(16);
    Identify();
    sim->SetFault(1, {FaultKind::NoAnswer, 1});
    sim->SetFault(0, {FaultKind::NoEndByte});
    EXPECT_EQ(ExchangeCommand(link, kSlot, 1, {}), SendResult::Lost);
    // All 11 attempts open a link and fail at the identify, so the command itself is not sent
    // again.
    EXPECT_EQ(FramesOf(0).size(), 11u);
    EXPECT_EQ(FramesOf(1).size(), 1u);
    EXPECT_EQ(PromptTexts(), std::vector<QString>{"Connection lost."});
    EXPECT_FALSE(SlotConnected(image, kSlot));
}

// The identify on a reopened link must carry its marker: an answer without it is a failed
// attempt whose id is not taken, and the link is reopened and identified again.
TEST_F(SendCommandTest, AReopenedLinksIdentifyWithoutItsMarkerIsAFailedAttempt)
{
    const Bytes answer{0xF0, 0x16, 0x44, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0xF7};
    // One script per link: the first closes after the command, the second gives an identify
    // without its marker, the third identifies properly and then answers the repeated command.
    ScriptedPeer peer(std::vector<ScriptedPeer::Script>{
        {Bytes{}}, {IdentifyAnswer(0x33, 0x41)}, {IdentifyAnswer(0x44, 0x16), answer}});
    ASSERT_NE(peer.Port(), 0);
    ASSERT_NO_FATAL_FAILURE(OpenSlot("127.0.0.3", peer.Port()));
    // Differs from both ids the peer offers, so the final value shows which answer was taken.
    link.ClientId = 0x22;
    link.ReceiveTimeout = testsupport::kAnswerWaitMs;

    EXPECT_EQ(ExchangeCommand(link, kSlot, 1, {0, 10, 2}), SendResult::Done);
    EXPECT_EQ(link.ClientId, 0x44);
    EXPECT_EQ(link.RetryCount, 2);
    EXPECT_TRUE(PromptTexts().empty());
    client.CloseLink(kSlot);
    peer.Finish();
    // The first link leaves no entry because it closed without answering. On the second the client
    // dropped the link instead of acknowledging, unlike a plain identify call, which acknowledges
    // the same answer. The two zeros belong to the third link.
    EXPECT_EQ(peer.AfterAnswers(), (std::vector<Bytes>{{}, {0}, {0}}));
}
