/*
 * Feeds forwarded datagrams to UDP_MsgReceived and checks which ones reach a handler. A message
 * has to pass the checks on host, header, sender, code and length before its payload, without the
 * five-byte forwarding header, is handed on. Code 17 goes to the ApplyBlock function of the
 * selected family, the other codes to their registered handler. The fixture installs recorders in
 * both places, so an empty list means that the message was dropped.
 */
#include "link/LinkContext.h"
#include "link/ReceiveDispatch.h"
#include "state/DeviceImage.h"

#include <gtest/gtest.h>

#include <random>

using namespace qz;

namespace {

using Bytes = std::vector<uint8_t>;

constexpr const char* kHost = "127.0.0.2";

struct Dispatch : testing::Test {
    DeviceImage image;
    LinkContext link{nullptr, &image};
    std::vector<Bytes> handled;        // payloads that reached a handler
    std::vector<bool> suppressedInside;

    void SetUp() override
    {
        // Slot 3 is the selected mixer and slot 5 a second connected one, which lets a test tell a
        // wrong host from an unconnected one.
        image.SelectedDevice = 3;
        image.DeviceTable[3].Host = kHost;
        image.DeviceTable[3].Connected = -1;
        image.DeviceTable[5].Host = "127.0.0.3";
        image.DeviceTable[5].Connected = -1;
        // Frames from id 4 count as our own; the tests use 9 for another client.
        link.ClientId = 4;
        for (const ReceivedCommand& command : kReceivedCommands)
            if (command.code != 17)
                link.Handlers.Register(command.code, [this](Payload p) { Record(p); });
        for (std::size_t family = 0; family < 2; ++family)
            link.Handlers.ApplyBlock[family] = [this](int, int, Payload p) { Record(p); };
    }

    // Keeps the flag as it stands while the handler runs, since it has changed back by the time
    // the test can look.
    void Record(Payload p)
    {
        handled.emplace_back(p.begin(), p.end());
        suppressedInside.push_back(link.SendingSuppressed);
    }

    // A forwarded frame: header FF and four bytes, then the frame another client sent.
    static Bytes Forwarded(Bytes frame)
    {
        Bytes msg{0xFF, 1, 2, 3, 4};
        msg.insert(msg.end(), frame.begin(), frame.end());
        return msg;
    }

    static Bytes Ordinary(uint8_t sender, uint8_t code)
    {
        return {0xF0, 0x16, sender, code, 1, 2, 3, 4, 5, 6, 7, 8, 0xF7};
    }

    // Count and dataBytes are separate so that the header can claim more data than the frame
    // carries. Start and count are split high byte first.
    static Bytes MemoryWrite(int start, int count, std::size_t dataBytes)
    {
        Bytes frame{0xF0, 0x16, 9, 17, uint8_t(start >> 8), uint8_t(start), uint8_t(count >> 8), uint8_t(count)};
        frame.resize(frame.size() + dataBytes, 0x5A);
        frame.push_back(0xF7);
        return frame;
    }
};

}  // namespace

TEST_F(Dispatch, ForeignChangeOfTheSelectedMixerReachesItsHandlerWithSendingSuppressed)
{
    const Bytes frame = Ordinary(9, 2);
    UDP_MsgReceived(link, kHost, Forwarded(frame));
    ASSERT_EQ(handled.size(), 1u);
    // The handler sees the frame from F0 on; the five header bytes are gone.
    EXPECT_EQ(handled[0], frame);
    EXPECT_TRUE(suppressedInside[0]);
    EXPECT_FALSE(link.SendingSuppressed);
}

TEST_F(Dispatch, MessagesThatDoNotConcernTheSelectedMixerAreDropped)
{
    struct Case {
        const char* what;
        std::string host;
        Bytes msg;
    };
    // Both broken messages differ from a deliverable one in a single byte. Index 5 is where the
    // inner frame starts, right after the header.
    Bytes badHeader = Forwarded(Ordinary(9, 2));
    badHeader[0] = 0xFE;
    Bytes badStart = Forwarded(Ordinary(9, 2));
    badStart[5] = 0xF1;
    const Case cases[] = {
        {"our own id", kHost, Forwarded(Ordinary(4, 2))},
        {"another connected mixer", "127.0.0.3", Forwarded(Ordinary(9, 2))},
        {"host differs in case or form", "127.0.0.02", Forwarded(Ordinary(9, 2))},
        {"bad forwarding header", kHost, badHeader},
        {"no frame start", kHost, badStart},
        {"fewer than 8 bytes", kHost, {0xFF, 0, 0, 0, 0, 0xF0, 0x16}},
        {"payload shorter than an ordinary frame", kHost, Forwarded({0xF0, 0x16, 9, 2, 1, 1, 0})},
        {"code without an entry (0)", kHost, Forwarded(Ordinary(9, 0))},
        {"code without an entry (16)", kHost, Forwarded(Ordinary(9, 16))},
        {"code without an entry (57)", kHost, Forwarded(Ordinary(9, 57))},
        {"long form 40 cut short", kHost, Forwarded(Ordinary(9, 40))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UDP_MsgReceived(link, c.host, c.msg);
        // The list is not cleared between rows, so after one wrong delivery the later rows fail
        // too; look at the first failure.
        EXPECT_TRUE(handled.empty());
    }
    image.DeviceTable[3].Connected = 0;
    UDP_MsgReceived(link, kHost, Forwarded(Ordinary(9, 2)));
    EXPECT_TRUE(handled.empty());
}

TEST_F(Dispatch, EveryCodeOfTheTableHasAnEntryAndNoOtherCodeDoes)
{
    int withEntry = 0;
    for (int code = 0; code < 256; ++code)
        withEntry += ReceivedHandlers::HasEntry(code) ? 1 : 0;
    // Adding or removing a received command changes this total, and may also touch the list of
    // refused codes below.
    EXPECT_EQ(withEntry, 35);
    for (int code : {0, 15, 16, 22, 24, 26, 27, 28, 29, 30, 34, 43, 45, 50, 54, 57, 255})
        EXPECT_FALSE(link.Handlers.Register(code, [](Payload) {})) << code;
    // Seventeen bytes satisfy the longer Family28 form of code 40, which is why that family is
    // selected in the loop.
    Bytes longForm(17, 0);
    longForm[3] = 40;
    for (const ReceivedCommand& command : kReceivedCommands) {
        if (command.code == 17)
            continue;
        Bytes frame = command.code == 40 ? longForm : Ordinary(9, uint8_t(command.code));
        frame[3] = uint8_t(command.code);
        handled.clear();
        image.SelectedFamily = MixerFamily::Family28;
        // This enters behind the header and sender checks of UDP_MsgReceived, so the long form
        // gets through although it has no F0.
        RC_CommandHandler(link, 3, frame);
        EXPECT_EQ(handled.size(), 1u) << command.handlerName;
    }
}

TEST_F(Dispatch, MemoryBlocksAreCheckedAgainstTheFamilysMemoryBeforeAnythingIsApplied)
{
    struct Case {
        MixerFamily family;
        int start;
        int count;
        std::size_t dataBytes;
        bool applied;
    };
    // The limit applies to start plus count. 1792 + 256 is exactly 2048 and fits, while one byte
    // further does not; 3328 + 32 is 3360 and fits, 33 does not. The count must also be covered by
    // the data received and must not be zero.
    const Case cases[] = {
        {MixerFamily::Family16, 256, 256, 256, true},
        {MixerFamily::Family16, 1792, 256, 256, true},
        {MixerFamily::Family16, 1793, 256, 256, false},   // past 2047
        {MixerFamily::Family28, 3328, 32, 32, true},
        {MixerFamily::Family28, 3328, 33, 33, false},     // past 3359
        {MixerFamily::Family28, 0, 300, 200, false},      // count larger than the data
        {MixerFamily::Family16, 0, 0, 0, false},
        {MixerFamily::Family16, 0, 65535, 16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "+" << c.count);
        handled.clear();
        // Cleared for each row, since a request left by an earlier row would hide a missing one.
        link.ResyncRequested = false;
        image.SelectedFamily = c.family;
        UDP_MsgReceived(link, kHost, Forwarded(MemoryWrite(c.start, c.count, c.dataBytes)));
        EXPECT_EQ(handled.size(), c.applied ? 1u : 0u);
        // A dropped block of the mixer's memory asks for a whole re-read; an empty one does not.
        EXPECT_EQ(link.ResyncRequested, !c.applied && c.count != 0);
    }
}

TEST_F(Dispatch, SendingSuppressedIsRestoredNotMerelyLowered)
{
    // A caller may already be suppressing sends when a message arrives; lowering the flag
    // afterwards would end that suppression early.
    link.SendingSuppressed = true;
    UDP_MsgReceived(link, kHost, Forwarded(Ordinary(9, 1)));
    ASSERT_EQ(handled.size(), 1u);
    EXPECT_TRUE(link.SendingSuppressed);
}

TEST_F(Dispatch, RandomMessagesNeverReachAHandlerWithFewerBytesThanItReads)
{
    int reached = 0;
    for (const ReceivedCommand& command : kReceivedCommands)
        if (command.code != 17)
            link.Handlers.Register(command.code, [&, code = command.code](Payload p) {
                // The highest index a handler reads: 12 for an ordinary frame, 15 or 16 for code
                // 40. A failed ASSERT leaves just this lambda, but the test is still marked as
                // failed.
                const std::size_t last = code == 40 ? (image.SelectedFamily == MixerFamily::Family28 ? 16 : 15) : 12;
                ASSERT_GT(p.size(), last);
                ++reached;
            });
    for (std::size_t family = 0; family < 2; ++family)
        link.Handlers.ApplyBlock[family] = [&, family](int start, int count, Payload p) {
            ASSERT_LE(start + count, family == 1 ? 3360 : 2048);
            // Eight bytes in front, count bytes of data and at least one more for the frame's end.
            ASSERT_GT(p.size(), static_cast<std::size_t>(8 + count));
            ++reached;
        };

    // A fixed seed makes a failure repeatable.
    std::mt19937 random(1234);
    for (int i = 0; i < 20000; ++i) {
        image.SelectedFamily = (i % 2) ? MixerFamily::Family28 : MixerFamily::Family16;
        Bytes msg(random() % 40);
        for (uint8_t& b : msg)
            b = static_cast<uint8_t>(random());
        // Purely random bytes would hardly ever pass the header checks, so the two markers and a
        // known code are set. Index 8 is the code, byte 3 of the inner frame.
        if (msg.size() > 8) {
            msg[0] = 0xFF;
            msg[5] = 0xF0;
            msg[8] = static_cast<uint8_t>(kReceivedCommands[random() % kReceivedCommands.size()].code);
            if (msg[8] == 17 && msg.size() > 12) {  // mostly small blocks so that some fit
                // Starts run up to 4095, which is beyond both memory limits, and counts stay below
                // 32. Both accepted and refused blocks therefore occur.
                msg[9] = static_cast<uint8_t>(random() % 16);
                msg[11] = 0;
                msg[12] = static_cast<uint8_t>(random() % 32);
            }
        }
        UDP_MsgReceived(link, kHost, msg);
    }
    // Without this the test would also pass if every message were dropped.
    EXPECT_GT(reached, 1000);
}
