// Strip edits of both families against the simulated mixer: the frames on the wire and where
// they land in the mixer's memory.
#include "SimStripFixture.h"
#include "screens/strips/FrmInputMix.h"
#include "screens/strips/FrmInputMix28.h"

#include <set>

using Bytes = std::vector<uint8_t>;
using Kind = qzsim::LogEntry::Kind;
using namespace qz::strips;

namespace {

std::set<int> FourByteMaskHighBytes(int family)
{
    // Only family 1 gives addresses; for the other the empty set means that all bits of the mix
    // are compared.
    if (family != 1)
        return {};
    // These are the first bytes of four-byte masks. As masks are stored high byte first, bit 31 is
    // the top bit of exactly these bytes.
    std::set<int> addresses{556, 2221, 2225};
    for (int i = 0; i < 6; ++i)
        addresses.insert(2005 + 4 * i);
    for (int i = 0; i < 4; ++i) {
        addresses.insert(2919 + 4 * i);
        addresses.insert(2972 + 4 * i);
        addresses.insert(3222 + 4 * i);
    }
    return addresses;
}

template <typename Screen>
std::unique_ptr<Screen> LoadScreen(qz::StripHost& host)
{
    auto screen = std::make_unique<Screen>(host);
    // Form_Load runs before the screen is handed out, so callers get one that is ready for clicks.
    screen->Form_Load();
    return screen;
}

} // namespace

TEST_F(SimStripTest, MuteExampleFrame)
{
    StartMixer(0);
    auto screen = LoadScreen<FrmInputMix>(host);
    screen->Console().ImageInMute_Click(5);
    EXPECT_EQ(FramesOf(2), (std::vector<Bytes>{{0xF0, 0x16, 0x01, 0x02, 0x00, 0x01, 0x05, 0, 0, 0, 0, 0, 0xF7}}));
    WaitForAcks(1);
    // Channel 5 is bit 5 of the low mask byte, hence 0x20.
    EXPECT_EQ(sim->MemoryAt(407), 0x20);
}

TEST_F(SimStripTest, FillingAnyViewSendsNothing)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        StartMixer(family);
        std::unique_ptr<InputStripScreen> screen;
        if (family == 1)
            screen = LoadScreen<FrmInputMix28>(host);
        else
            screen = LoadScreen<FrmInputMix>(host);
        const int views = family == 1 ? 15 : 9;
        for (int view = 0; view < views; ++view) {
            ctx.Connect.SelectedBus[kSlot] = static_cast<int16_t>(view);
            screen->InitFrmInputMix();
        }
        // The log is not cleared after loading, so frames sent by Form_Load would be counted here
        // too.
        EXPECT_EQ(sim->CountOf(Kind::Frame), 0);
        // Suppression left on after filling would silently swallow the user's next edits.
        EXPECT_FALSE(ctx.Link.SendingSuppressed);
        // The screen goes before its mixer is stopped, and the next round starts with a new pair.
        screen.reset();
        StopMixer();
    }
}

TEST_F(SimStripTest, LinkedPairLevelChangesBothBytesAtTheirAddresses)
{
    StartMixer(0);
    // Pair 2 stands for channels 4 and 5, the channel number divided by two.
    host.PairLinked16[kSlot][2] = 1;
    auto screen = LoadScreen<FrmInputMix>(host);
    // The slider runs opposite to the level: position 41 is 191 - 150 and must send level 150. The
    // moved channel is sent first, then its partner.
    screen->Console().FaderUserMoved(5, 191 - 150);
    const auto frames = FramesOf(1);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], (Bytes{0xF0, 0x16, 1, 1, 1, 150, 5, 0, 0, 0, 0, 0, 0xF7}));
    EXPECT_EQ(frames[1], (Bytes{0xF0, 0x16, 1, 1, 1, 150, 4, 0, 0, 0, 0, 0, 0xF7}));
    WaitForAcks(2);
    EXPECT_EQ(sim->MemoryAt(408 + 5), 150);
    EXPECT_EQ(sim->MemoryAt(408 + 4), 150);
}

TEST_F(SimStripTest, LinkedEffectPairSendOfTheLargeFamily)
{
    StartMixer(1);
    // Pair 8 is strips 16 and 17, which the frames below address as channels 0 and 1 under
    // sub-code 4.
    host.PairLinked28[kSlot][8] = 1;
    ctx.Image.DeviceState28[kSlot].EfxLinkMask = 0x01;
    ctx.Connect.SelectedBus[kSlot] = 7;
    auto screen = LoadScreen<FrmInputMix28>(host);
    // In this view the scale ends at 131 instead of 191, so position 31 means level 100.
    screen->Console().FaderUserMoved(16, 131 - 100);
    const auto frames = FramesOf(1);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], (Bytes{0xF0, 0x16, 1, 1, 4, 100, 0, 4, 0, 0, 0, 0, 0xF7}));
    EXPECT_EQ(frames[1], (Bytes{0xF0, 0x16, 1, 1, 4, 100, 1, 4, 0, 0, 0, 0, 0xF7}));
    WaitForAcks(2);
    // The sends lie in rows of 16 bytes. Row 4, the last argument of the frames, starts at 1877 +
    // 64 = 1941, and the pair occupies 1941 and 1942.
    EXPECT_EQ(sim->MemoryAt(1877 + 16 * 4 + 0), 100);
    EXPECT_EQ(sim->MemoryAt(1877 + 16 * 4 + 1), 100);
}

TEST_F(SimStripTest, GroupTableWriteHeaders)
{
    struct Case {
        int family;
        bool mute;
        // The eight bytes before the data: start, 0x16, id and code, then address and length, both
        // high byte first.
        Bytes head;
    };
    const Case cases[] = {
        {0, true, {0xF0, 0x16, 1, 0x11, 0x06, 0x8E, 0x00, 0x08}},
        {0, false, {0xF0, 0x16, 1, 0x11, 0x07, 0x4A, 0x00, 0x08}},
        {1, true, {0xF0, 0x16, 1, 0x11, 0x0B, 0x67, 0x00, 0x10}},
        {1, false, {0xF0, 0x16, 1, 0x11, 0x0C, 0x96, 0x00, 0x10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "family " << c.family << (c.mute ? " mute" : " solo"));
        StartMixer(c.family);
        std::unique_ptr<InputStripScreen> screen;
        if (c.family == 1)
            screen = LoadScreen<FrmInputMix28>(host);
        else
            screen = LoadScreen<FrmInputMix>(host);
        const int channel = c.family == 1 ? 17 : 5;
        if (c.mute)
            screen->Console().MuteGroup_Click(channel, 2);
        else
            screen->Console().SoloGroup_Click(channel, 0);
        const auto frames = FramesOf(17);
        ASSERT_EQ(frames.size(), 1u);
        const size_t n = c.family == 1 ? 16 : 8;
        // Eight head bytes and the closing F7 make up the 9 bytes around the table.
        ASSERT_EQ(frames[0].size(), n + 9);
        EXPECT_EQ(Bytes(frames[0].begin(), frames[0].begin() + 8), c.head);
        EXPECT_EQ(frames[0].back(), 0xF7);
        WaitForAcks(1);
        // Comparing the whole mix and not just the table also shows a write that landed somewhere
        // else.
        EXPECT_EQ(MixerMixBlock(), RecordInDeviceOrder());
        screen.reset();
        StopMixer();
    }
}

TEST_F(SimStripTest, PartnerCopiesAndIsSkippedAfterALostLink)
{
    StartMixer(0);
    host.PairLinked16[kSlot][2] = 1;
    auto screen = LoadScreen<FrmInputMix>(host);
    screen->Console().ImageInMute_Click(5); // 5 muted, partner 4 copies
    EXPECT_EQ(FramesOf(2).size(), 2u);
    WaitForAcks(2);
    // Bits 5 and 4 together are 0x30, so the partner's mute has reached the mixer as well.
    EXPECT_EQ(sim->MemoryAt(407), 0x30);

    sim->ClearLog();
    // Masks are stored high byte first, so byte 1 holds channels 0 to 7.
    const uint8_t before = ctx.Image.DeviceState16[kSlot].InSoloMask[1];
    // New connections are refused as well as the open one closed, so the link cannot come back
    // while the click is being handled.
    sim->SetRefuseConnections(true);
    sim->SetFault(2, {qzsim::FaultKind::CloseConnection});
    screen->Console().ImageInSolo_Click(4);
    const auto frames = FramesOf(2);
    // The second frame would have been the partner's. It must not be sent once the first has lost
    // the link.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0][6], 4);
    const auto& record = ctx.Image.DeviceState16[kSlot];
    EXPECT_EQ(record.InSoloMask[1] ^ before, 0x10); // the clicked channel changed, the partner not
    bool warned = false;
    for (const auto& prompt : qz::ui::PromptService::instance().history())
        warned = warned || prompt.text == QStringLiteral("Connection lost.");
    EXPECT_TRUE(warned);
}

TEST_F(SimStripTest, EveryStripCommandLandsAtItsDeviceAddress)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        StartMixer(family);
        std::unique_ptr<InputStripScreen> screen;
        if (family == 1)
            screen = LoadScreen<FrmInputMix28>(host);
        else
            screen = LoadScreen<FrmInputMix>(host);
        // Pair 3 is channels 6 and 7. Both are edited below, so the partner copies are part of the
        // comparison.
        if (family == 1)
            host.PairLinked28[kSlot][3] = 1;
        else
            host.PairLinked16[kSlot][3] = 1;
        StripConsole& strips = screen->Console();
        const int last = strips.Strips() - 1;
        const int views = family == 1 ? 15 : 9;
        for (int view = 0; view < views; ++view) {
            ctx.Connect.SelectedBus[kSlot] = static_cast<int16_t>(view);
            screen->InitFrmInputMix();
            // View 0 uses channel 6 of the linked pair. In the large family, views 11 to 14 give
            // strips 27, 28, 29 and 16, which reaches the strips above 15; the other views use
            // their own number.
            const int ch = view == 0 ? 6 : (family == 1 && view >= 11 ? 16 + view % 14 : view % 16);
            strips.FaderUserMoved(ch, 20 + view);
            strips.FaderUserMoved(last, 30);
            strips.SendPick_Click(ch, true);
            strips.ImageInSolo_Click(ch);
            strips.Dca_Click(ch, view % 4);
            strips.SoloGroup_Click(ch, view % 4);
        }
        // Pan, mute and the remaining edits are made in view 0, so the screen is filled for it
        // again first.
        ctx.Connect.SelectedBus[kSlot] = 0;
        screen->InitFrmInputMix();
        for (int ch : {0, 7, last}) {
            strips.PanUserMoved(ch, 10 + ch);
            strips.ImageInMute_Click(ch);
            strips.SoloPick_Click(ch, true);
            strips.MuteGroup_Click(ch, 3);
        }
        ASSERT_TRUE(sim->WaitFor([&] {
            return sim->CountOf(Kind::Ack) == sim->CountOf(Kind::Frame);
        }));
        // Without a minimum of traffic, two untouched blocks would match and the comparison would
        // prove nothing.
        EXPECT_GT(sim->CountOf(Kind::Frame), 50);
        const auto mixer = MixerMixBlock();
        const auto record = RecordInDeviceOrder();
        ASSERT_EQ(mixer.size(), record.size());
        const auto highBytes = FourByteMaskHighBytes(family);
        for (size_t i = 0; i < mixer.size(); ++i) {
            // The compared block leaves out the setup block, so its size is added to turn an index
            // into a device address.
            const int address = static_cast<int>(i) + qz::kSetupBlockSize;
            // The program never keeps bit 31 of a four-byte channel mask; the mixer may.
            const uint8_t keep = highBytes.count(address) != 0 ? 0x7F : 0xFF;
            // For the listed bytes 0x7F drops just the top bit on both sides, and the other seven
            // bits must still agree.
            EXPECT_EQ(mixer[i] & keep, record[i] & keep) << "device address " << address;
        }
        screen.reset();
        StopMixer();
    }
}
