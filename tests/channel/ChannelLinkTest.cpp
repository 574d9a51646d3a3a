// The LINK switch, a link reported by the mixer, and the copy of a pair's first channel into
// its second.
#include "ChannelFixture.h"
#include "state/StateRecord16.h"
#include "state/StateRecord28.h"

#include <cstring>

using qz::FieldInfo;

namespace {

// The expected record after linking pair p, worked out from the field tables alone.
class ExpectedCopy {
public:
    // Channels are zero-based, so pair 4 is channels 8 and 9, with l_ as the source and r_ as the
    // target of the copies below.
    ExpectedCopy(std::vector<uint8_t> bytes, int family, int pair)
        : bytes_(std::move(bytes)), family_(family), l_(2 * pair), r_(2 * pair + 1)
    {
    }

    // Looks the field up by name in the table of the record's family. An unknown name records a
    // test failure and gives back the first field, so the caller still has a valid reference and
    // the test runs on to its end, already failed.
    const FieldInfo& Field(const char* name) const
    {
        // Both arms are turned into spans because the conditional needs one common type for the
        // two tables.
        const auto fields = family_ == 1 ? std::span<const FieldInfo>(qz::kStateFields28)
                                         : std::span<const FieldInfo>(qz::kStateFields16);
        for (const FieldInfo& f : fields) {
            if (std::strcmp(f.name, name) == 0)
                return f;
        }
        ADD_FAILURE() << name;
        return fields[0];
    }
    void Byte(const char* name)
    {
        const FieldInfo& f = Field(name);
        At(f.recordOffset + r_) = At(f.recordOffset + l_);
    }
    // A [channel][band] field: all four bands.
    void Bands(const char* name)
    {
        const FieldInfo& f = Field(name);
        // The channel index runs fastest, so a band is dimA bytes long. With a dimA of 16, band 2
        // of channel 3 lies 16 * 2 + 3 = 35 bytes into the field.
        for (int b = 0; b < f.dimB; ++b)
            At(f.recordOffset + r_ + f.dimA * b) = At(f.recordOffset + l_ + f.dimA * b);
    }
    // A [bus][channel slot] field.
    void Send(const char* name, int bus, int slotL, int slotR)
    {
        // Here the bus is the fast index, so one channel slot's sends lie side by side and the
        // next slot starts dimA bytes later.
        const FieldInfo& f = Field(name);
        At(f.recordOffset + bus + f.dimA * slotR) = At(f.recordOffset + bus + f.dimA * slotL);
    }
    // A mask of `bytes` bytes whose byte j lies at first + step * j, high byte first.
    void Bit(int first, int step, int bytes)
    {
        // A mask with no bit for the second channel stays as it is. Pair 8 has r_ = 17, and a
        // two-byte mask ends at bit 15.
        if (r_ >= 8 * bytes)
            return;
        // The index is turned round because the high byte comes first: in a two-byte mask bit 9 is
        // in byte 0 and bit 3 in byte 1.
        const auto byteOf = [&](int bit) -> uint8_t& { return At(first + step * (bytes - 1 - bit / 8)); };
        const bool on = (byteOf(l_) >> (l_ % 8) & 1) != 0;
        const auto value = static_cast<uint8_t>(1 << (r_ % 8));
        // The bit is cleared as well as set, so a switch that is off on the first channel also
        // goes off on the second.
        byteOf(r_) = on ? static_cast<uint8_t>(byteOf(r_) | value) : static_cast<uint8_t>(byteOf(r_) & ~value);
    }
    void Mask(const char* name)
    {
        const FieldInfo& f = Field(name);
        // The bytes of a single mask are adjacent, hence step 1, and the field's size is the
        // mask's width.
        Bit(f.recordOffset, 1, f.Size());
    }
    // A [row][byte] table of masks.
    void Masks(const char* name)
    {
        const FieldInfo& f = Field(name);
        // The row is the fast index, so the bytes of one mask lie dimA apart. With a dimA of 8,
        // row 3 has its high byte at offset 3 and the next at 11.
        for (int row = 0; row < f.dimA; ++row)
            Bit(f.recordOffset + row, f.dimA, f.dimB);
    }
    void Set(const char* name, int channel, uint8_t value) { At(Field(name).recordOffset + channel) = value; }
    int Left() const { return l_; }
    int Right() const { return r_; }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    uint8_t& At(int offset) { return bytes_[static_cast<size_t>(offset)]; }

    // Starts as the record before the link and is edited in place. Whatever no method touches must
    // therefore come out of the real link unchanged.
    std::vector<uint8_t> bytes_;
    int family_;
    int l_;
    int r_;
};

// Takes the record by value and works on that copy. The name lists say which fields follow a link;
// a field added to the real copy must be added here too, or the whole-record comparison fails.
std::vector<uint8_t> ExpectedAfterLink(std::vector<uint8_t> bytes, int family, int pair)
{
    ExpectedCopy e(std::move(bytes), family, pair);
    for (const char* name : {"InMicLineMask", "InPhantomMask", "InPhaseMask", "InMuteMask", "InEqBypMask",
                             "InEqMorphMask", "InHPMask", "InSoloPaflMask", "InSoloMask", "InMutePstMask",
                             "DuckerPriorityMask", "AutoMixMask"})
        e.Mask(name);
    for (const char* name : {"InGainSens", "InFader", "InDlyMsHi", "InDlyMsLo", "InDlyFrac", "InNGThr", "InNGAtk",
                             "InNGRel", "InNGHold", "InHPFreqHi", "InHPFreqLo", "InCmpThr", "InCmpRatio",
                             "InCmpKnee", "InCmpRel", "InCmpAtk", "DuckerAtt"})
        e.Byte(name);
    for (const char* name : {"InEqMorphGain", "InEqType", "InEqFreqHi", "InEqFreqLo", "InEqQ", "InEqGain"})
        e.Bands(name);
    for (const char* name : {"EfxSendPaflMask", "AuxSendPaflMask", "InMuteGroupMask", "InSoloGroupMask", "DcaMask"})
        e.Masks(name);
    // Family 1 has six aux buses to copy and family 0 has four.
    const int auxes = family == 1 ? 6 : 4;
    for (int aux = 0; aux < auxes; ++aux)
        e.Send("AuxSend", aux, e.Left(), e.Right());
    // For family 1 the effect sends of channels from 16 up use buses 4 to 7, with the slot counted
    // from 0 again. Pair 8, channels 16 and 17, thus copies slot 0 to slot 1 on those four buses.
    const int firstFx = family == 1 && e.Right() >= 16 ? 4 : 0;
    for (int fx = firstFx; fx < firstFx + 4; ++fx)
        e.Send("EfxSend", fx, e.Left() % 16, e.Right() % 16);
    // Pan is not copied: linking sets the first channel to 0 and the second to 60, whatever they
    // held before.
    e.Set("InPan", e.Left(), 0);
    e.Set("InPan", e.Right(), 60);
    return e.Bytes();
}

} // namespace

TEST_F(ChannelTest, LinkAsksFirstAndNoChangesNothing)
{
    auto& editor = Console(1);
    // The second channel of pair 14 is on show, yet the question still names the copy from 29 to
    // 30, counted from 1.
    Show(29);
    answer = qz::ui::PromptAnswer::No;
    const auto before = Snapshot(1);
    editor.LabelLinkIn_Click();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].title, "Link Input Ch.29 and Ch.30");
    EXPECT_EQ(prompts[0].text, "The Link function will copy the Ch.29 to Ch30\r\ndo you want to continue?");
    EXPECT_EQ(prompts[0].buttons, qz::ui::PromptButtons::YesNo);
    EXPECT_EQ(prompts[0].icon, qz::ui::PromptIcon::None);
    // A refusal must leave the whole record alone, the link bit included, besides sending nothing.
    EXPECT_EQ(Snapshot(1), before);
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(host.pairLinked[1][0][14], 0);
}

TEST_F(ChannelTest, LinkingCopiesTheFirstChannelIntoTheSecondAndUnlinkingCopiesNothing)
{
    for (int family : {0, 1}) {
        for (int pair : {1, 4, 8}) {
            // Pair 8 would be channels 16 and 17, which the 16-channel family does not have.
            if (family == 0 && pair == 8)
                continue;
            SCOPED_TRACE(testing::Message() << "family " << family << " pair " << pair);
            host = FakeChannelHost();
            auto& editor = Console(family);
            FillDistinct(Bytes(family));
            // The link bytes are cleared after the fill, since a leftover bit could make the pair
            // start out linked and turn the click into an unlink. Family 1 has two of them, high
            // byte first: pairs 0 to 7 in byte 263, the later ones in 262.
            const int linkOffset = family == 1 ? 262 : 131;
            Bytes(family)[static_cast<size_t>(linkOffset)] = 0;
            if (family == 1)
                Bytes(family)[263] = 0;
            // R keeps its name; the masks too narrow for R (family 0 pair 4, family 1 pair 8) stay.
            auto expected = ExpectedAfterLink(Snapshot(family), family, pair);
            // The link bit is set by the switch itself.
            if (family == 1)
                expected[static_cast<size_t>(pair < 8 ? 263 : 262)] |= static_cast<uint8_t>(1 << (pair % 8));
            else
                expected[131] |= static_cast<uint8_t>(1 << pair);
            // The second channel is shown on purpose: the copy must still run from first to
            // second, not from the shown channel to its partner.
            Show(2 * pair + 1);
            eq.calls.clear();
            answer = qz::ui::PromptAnswer::Yes;
            editor.LabelLinkIn_Click();
            EXPECT_EQ(Snapshot(family), expected);
            // One link command is all that goes out; the copied values are not sent one by one.
            EXPECT_EQ(host.sent, (std::vector<SentFrame>{Cmd(21, {0, pair, 1})}));
            EXPECT_EQ(host.pairLinked[static_cast<size_t>(family)][0][static_cast<size_t>(pair)], 1);
            EXPECT_TRUE(editor.Look().linkOn);
            // The equaliser page is handed the channel on show, here the second of the pair.
            EXPECT_EQ(eq.calls, (std::vector<std::string>{"copied " + std::to_string(2 * pair + 1)}));
            EXPECT_EQ(host.calls,
                      (std::vector<std::string>{"InitStatusInfo", "InitFrmInputMix", "InitFrmEditFeeback", "InitFrmDucker"}));

            // Unlinked again without a question; both channels keep their values.
            prompts.clear();
            host.sent.clear();
            // Taken after the link, so the comparison below allows nothing but the cleared link
            // bit to differ.
            auto linked = Snapshot(family);
            editor.LabelLinkIn_Click();
            EXPECT_TRUE(prompts.empty());
            EXPECT_EQ(host.sent, (std::vector<SentFrame>{Cmd(21, {0, pair, 0})}));
            if (family == 1)
                linked[static_cast<size_t>(pair < 8 ? 263 : 262)] &= static_cast<uint8_t>(~(1 << (pair % 8)));
            else
                linked[131] &= static_cast<uint8_t>(~(1 << pair));
            EXPECT_EQ(Snapshot(family), linked);
            EXPECT_FALSE(editor.Look().linkOn);
        }
    }
}

TEST_F(ChannelTest, ALinkReportedByTheMixerCopiesAndSendsNothing)
{
    auto& editor = Console(0);
    R16().InGainSens[4] = 50;
    R16().InPan[4] = 30;
    Show(4);
    host.sendingSuppressed = true; // as the receive dispatcher has it
    editor.LabelLinkInExtenal(2, 1);
    // The editor must hand the flag back as it found it. Clearing it would let later edits send
    // while the caller still wants silence.
    EXPECT_TRUE(host.sendingSuppressed);
    host.sendingSuppressed = false;
    EXPECT_EQ(R16().InGainSens[5], 50);
    EXPECT_EQ(R16().InPan[4], 0);
    EXPECT_EQ(R16().InPan[5], 60);
    EXPECT_EQ(host.pairLinked[0][0][2], 1);
    // Pair 2 is channels 4 and 5; the fake host marks both from one call.
    EXPECT_TRUE(host.linkMarks[4]);
    EXPECT_TRUE(editor.Look().linkOn);
    EXPECT_TRUE(host.sent.empty());

    // Unlinked: nothing copied.
    R16().InGainSens[4] = 10;
    // The source gain is now 10, so a copy made on unlinking would show as 10 in place of 50 on
    // channel 5.
    editor.LabelLinkInExtenal(2, 0);
    EXPECT_EQ(R16().InGainSens[5], 50);
    EXPECT_FALSE(host.linkMarks[5]);
}
