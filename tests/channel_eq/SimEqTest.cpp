// The equaliser page of each family against a simulated mixer: the frames on the wire and the
// bytes they leave at the mixer's own addresses.

#include "platform/ui/PictureSwitch.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/ValueField.h"
#include "screens/SimStripFixture.h"
#include "screens/channel_eq/EqPage.h"
#include "shell/wiring/AppEqHost.h"
#include "support/LoopbackSim.h"
#include "ui/WidgetEvents.h"

#include <QLineEdit>

namespace {

// Each address is the start of a block: band blocks are indexed by 4 * channel + band, high-pass
// frequencies by channel. maskBytes is the length of each of the three masks.
struct Addresses {
    int morphMask;
    int eqOffMask;
    int maskBytes;
    int bandGain;
    int bandFreqHi;
    int bandFreqLo;
    int morphGain;
    int hpMask;
    int hpHi;
    int hpLo;
};

// The mixer's memory map, per family.
constexpr Addresses kMap16{554, 556, 2, 814, 622, 686, 878, 942, 944, 960};
constexpr Addresses kMap28{852, 856, 4, 1372, 988, 1116, 1500, 1628, 1632, 1664};

// Runs the real page on AppEqHost over a link to the simulated mixer, so a click or typed value
// can be followed from the widget to the frame and on to the mixer's memory.
class SimEqTest : public SimStripTest {
protected:
    // Family 1 selects the 28-channel map, any other value the 16-channel one. The selected input
    // is set before the page loads, so host and page agree on the channel.
    void Open(int family, int channel)
    {
        StartMixer(family);
        ctx.Tables = qz::BuildLookupTables();
        map = family == 1 ? kMap28 : kMap16;
        channel_ = channel;
        page = new qz::channel_eq::EqPage(eqHost, family, &editor);
        ctx.Connect.SelectedInput[kSlot] = static_cast<int16_t>(channel);
        page->LoadShownChannel(channel);
    }

    uint8_t MixerByte(int address) const { return sim->MemorySnapshot()[static_cast<size_t>(address)]; }
    // Masks are stored highest byte first, so the byte is counted back from the end. Bit 29 of a
    // four-byte mask is in byte 4 - 1 - 3 = 0, at bit 5. The shift binds tighter than &, so the
    // byte is shifted first and then masked.
    bool MixerBit(int maskAddress, int bit) const
    {
        return (MixerByte(maskAddress + map.maskBytes - 1 - bit / 8) >> (bit % 8) & 1) != 0;
    }
    // Uses the client id of the current link, since the expected frames must carry the same id as
    // those the page sends.
    std::vector<uint8_t> Frame(uint8_t code, std::array<uint8_t, 8> args) const
    {
        return testsupport::Frame(ctx.Link.ClientId, code, args);
    }
    // Sends the text key by key and ends with Enter, so the value takes the path of real typing
    // instead of being set on the text box directly.
    void Type(qz::ui::ValueField* field, const QString& text)
    {
        field->textBox()->clear();
        for (QChar ch : text)
            qz::test::TypeChar(field->textBox(), ch);
        qz::test::PressEnter(field->textBox());
    }
    // Waits until the mixer has acknowledged every frame sent so far.
    void Settle() { WaitForAcks(static_cast<int>(sim->FramesWithCode(8).size() + sim->FramesWithCode(10).size() +
                                                 sim->FramesWithCode(14).size() + sim->FramesWithCode(35).size())); }

    qz::AppEqHost eqHost{ctx};
    QWidget editor;
    qz::channel_eq::EqPage* page = nullptr;
    Addresses map = kMap16;
    int channel_ = 0;
};

} // namespace

TEST_F(SimEqTest, HighPassOnChannelFourAndTypedAboveTheRange)
{
    for (int family : {0, 1}) {
        Open(family, 4);
        if (family == 1)
            ctx.Image.DeviceState28[kSlot].InHPFreqLo[4] = 80;
        else
            ctx.Image.DeviceState16[kSlot].InHPFreqLo[4] = 80;
        ctx.Image.DeviceState16[kSlot].InHPFreqHi[4] = 0;
        ctx.Image.DeviceState28[kSlot].InHPFreqHi[4] = 0;
        // Open already loaded the channel, before the image was edited above; loading again makes
        // the page pick up 80 Hz.
        page->LoadShownChannel(4);
        page->HighPassSwitch()->clicked();
        Settle();
        ASSERT_EQ(FramesOf(14).size(), 1u);
        EXPECT_EQ(FramesOf(14)[0], Frame(0x0E, {0, 4, 1, 0, 0x50}));
        EXPECT_TRUE(MixerBit(map.hpMask, 4));
        EXPECT_EQ(MixerByte(map.hpLo + 4), 0x50);
        const auto& handle = page->Console().Look().highPassHandle;
        // 80 Hz lies log10(80 / 20) decades from the left edge: 2075 * 0.60206 - 60 = 1189.27,
        // where 60 is the handle's offset to its centre.
        EXPECT_NEAR(handle.left, 1189.27, 5e-3);
        EXPECT_EQ(handle.top, 1522.5 - 60.0); // centred on the 0-dB line

        Type(page->HighPassField(), QStringLiteral("25000"));
        Settle();
        EXPECT_EQ(page->HighPassField()->text(), QStringLiteral("20000"));
        // 25000 is limited to 20000 = 0x4E * 256 + 0x20, and the limited value is both shown and
        // sent.
        EXPECT_EQ(FramesOf(14).back(), Frame(0x0E, {0, 4, 1, 0x4E, 0x20}));
        EXPECT_EQ(MixerByte(map.hpHi + 4), 0x4E);
        EXPECT_EQ(MixerByte(map.hpLo + 4), 0x20);
        // Compares the whole block, so a difference between the mixer and the application's record
        // outside the bytes checked above also fails.
        EXPECT_EQ(MixerMixBlock(), RecordInDeviceOrder());
        StopMixer();
    }
}

TEST_F(SimEqTest, MorphMiddleCutSendsBandOneThenBandTwo)
{
    for (int family : {0, 1}) {
        // Both channels fall in the first byte of their mask, which exercises the reversed byte
        // order.
        const int ch = family == 1 ? 29 : 15;
        Open(family, ch);
        page->EqMorphSwitch()->clicked();
        Settle();
        EXPECT_TRUE(MixerBit(map.morphMask, ch));
        EXPECT_EQ(FramesOf(35), std::vector<std::vector<uint8_t>>{Frame(0x23, {1, uint8_t(ch)})});
        // Switching morph on sends its own command and no band frames.
        EXPECT_TRUE(FramesOf(10).empty());
        Type(page->GainField(1), QStringLiteral("-2"));
        Settle();
        const auto c = static_cast<uint8_t>(ch);
        // Gain codes are (dB + 12) * 2, so -2 dB is 20 = 0x14 and 0 dB is 24 = 0x18. One typed
        // value sends two frames, and the comparison fixes their order.
        EXPECT_EQ(FramesOf(10), (std::vector<std::vector<uint8_t>>{Frame(0x0A, {3, c, 1, 0, 0x14}),
                                                                     Frame(0x0A, {3, c, 2, 0, 0x18})}));
        EXPECT_EQ(MixerByte(map.morphGain + 4 * ch + 1), 0x14);
        EXPECT_EQ(MixerByte(map.morphGain + 4 * ch + 2), 0x18);
        EXPECT_EQ(MixerMixBlock(), RecordInDeviceOrder());
        StopMixer();
    }
}

TEST_F(SimEqTest, BandBytesAndTheEqSwitchReachTheMixer)
{
    for (int family : {0, 1}) {
        const int ch = family == 1 ? 29 : 6;
        const auto c = static_cast<uint8_t>(ch);
        Open(family, ch);
        Type(page->GainField(3), QStringLiteral("3"));
        page->BandSwitch(3)->clicked();
        Settle();
        ASSERT_FALSE(FramesOf(10).empty());
        // Arguments start at index 4, so index 8 is the gain and 9 and 10 are the frequency bytes.
        // 3 dB is code 30 = 0x1E, and the bypass bit 0x80 makes it 0x9E.
        EXPECT_EQ(FramesOf(10).back()[8], 0x9E);
        EXPECT_EQ(MixerByte(map.bandGain + 4 * ch + 3), 0x9E);

        // 15 Hz is below the range and is raised to 20 = 0x14.
        Type(page->FrequencyField(0), QStringLiteral("15"));
        Settle();
        EXPECT_EQ(FramesOf(10).back()[9], 0x00);
        EXPECT_EQ(FramesOf(10).back()[10], 0x14);
        EXPECT_EQ(page->FrequencyField(0)->text(), QStringLiteral("20"));
        // The fraction is rounded, not cut off: 101.5 is stored as 102.
        page->Console().TxtEqFreq_Apply(0, "101.5");
        Settle();
        EXPECT_EQ(MixerByte(map.bandFreqHi + 4 * ch), 0);
        EXPECT_EQ(MixerByte(map.bandFreqLo + 4 * ch), 102);

        page->EqEnableSwitch()->clicked();
        Settle();
        // The last argument 1 means EQ off, so the click sets the channel's bit in the off mask.
        EXPECT_EQ(FramesOf(8), std::vector<std::vector<uint8_t>>{Frame(0x08, {0, c, 1})});
        EXPECT_TRUE(MixerBit(map.eqOffMask, ch));
        EXPECT_EQ(MixerMixBlock(), RecordInDeviceOrder());
        StopMixer();
    }
}
