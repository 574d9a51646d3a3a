// Parametric EQ of both screens against the simulated mixer: band apply, typed values, band
// bypass, EQ Enable and EQ Flat.
#include "OutputSimFixture.h"
#include "platform/ui/PictureSwitch.h"
#include "platform/ui/PromptService.h"
#include "platform/ui/ShapeSwitch.h"
#include "platform/ui/GraphHandle.h"

#include <QFrame>

using namespace qz::outputs;
using qz::ui::PromptAnswer;
using qz::ui::PromptRecord;

namespace {

// One band as the record keeps it, except that the frequency is a whole number here and two bytes
// there. Bit 7 of the gain is the band's bypass.
struct Band {
    uint8_t type;
    uint8_t gain;
    int hz;
    uint8_t q;
};

// A template because the two families have different record types with the same member names.
template <typename Record>
void StoreMainBand(Record& r, size_t b, const Band& band)
{
    r.MainEqType[b] = band.type;
    r.MainEqGain[b] = band.gain;
    // The high byte comes first: 1000 Hz is stored as 3 and 0xE8.
    r.MainEqFreqHi[b] = static_cast<uint8_t>(band.hz >> 8);
    r.MainEqFreqLo[b] = static_cast<uint8_t>(band.hz & 0xFF);
    r.MainEqQ[b] = band.q;
}

// The aux counterpart of StoreMainBand; here the record is reached through accessors that take the
// bus and then the band.
template <typename Record>
void StoreAuxBand(Record& r, int aux, int b, const Band& band)
{
    r.AuxEqType(aux, b) = band.type;
    r.AuxEqGain(aux, b) = band.gain;
    r.AuxEqFreqHi(aux, b) = static_cast<uint8_t>(band.hz >> 8);
    r.AuxEqFreqLo(aux, b) = static_cast<uint8_t>(band.hz & 0xFF);
    r.AuxEqQ(aux, b) = band.q;
}

// These split a frequency for the expected frames just as the record does: 440 gives 1 and 0xB8.
uint8_t Hi(int hz) { return static_cast<uint8_t>(hz >> 8); }
uint8_t Lo(int hz) { return static_cast<uint8_t>(hz & 0xFF); }

} // namespace

// Gives each test a mixer, a record and two screens that agree with one another, so that any later
// difference comes from the action under test. Start has to run first, since it creates the
// screens and empties the log.
class SimOutputEqTest : public SimOutputTest {
protected:
    // A mixer of the family whose main band 0 and aux band 0 of `aux` hold `band`, both screens
    // filled from it.
    void Start(int family, int aux, const Band& band)
    {
        StartOutputs(family);
        SelectAux(aux);
        WithRecord([&](auto& r) {
            r.MainEqByp = 0;
            r.AuxEqBypMask = 0;
            // All eight main bands and all three bands of the chosen aux get the same values, with
            // the EQ enabled on each bus.
            for (size_t b = 0; b < 8; ++b)
                StoreMainBand(r, b, band);
            for (int b = 0; b < 3; ++b)
                StoreAuxBand(r, aux, b, band);
        });
        // The mixer has to hold the same data as the record before the test acts. Otherwise the
        // later comparison of MixerMixBlock with RecordInDeviceOrder would also fail on bytes the
        // test never touched.
        PushRecordToMixer();
        master->InitFrmMaster();
        aux_ = aux;
        // The parameter hides the aux screen of the fixture, hence the explicit this.
        this->aux->InitFrmAux();
        sim->ClearLog();
    }

    // With no band frame in the log this gives empty bytes, which match no expected frame, so the
    // check fails instead of reading past an empty list.
    Bytes LastBandFrame() const
    {
        const auto frames = FramesOf(10);
        return frames.empty() ? Bytes{} : frames.back();
    }

    int aux_ = 0;
};

TEST_F(SimOutputEqTest, TypedFrequenciesAreLimitedAndRoundedBeforeTheyAreStoredAndSent)
{
    struct Case {
        const char* typed;
        int stored;
    };
    // The limits are 20 Hz and 20 kHz, and halves go to the even number: 100.5 becomes 100 and
    // 101.5 becomes 102.
    const Case cases[] = {{"19", 20}, {"25000", 20000}, {"100.5", 100}, {"101.5", 102}, {"440", 440}};
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        Start(family, family == 1 ? 5 : 3, {0, 24, 1000, 7});
        const uint8_t a2 = family == 1 ? 5 : 3;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            Enter(master->TxtEqFreq(1), QString::fromLatin1(c.typed));
            EXPECT_EQ(Text(master->TxtEqFreq(1)), QString::number(c.stored));
            EXPECT_EQ(LastBandFrame(), Expected(10, {1, 0, 1, 0, 24, Hi(c.stored), Lo(c.stored), 7}));
            Enter(aux->TxtEqFreq(2), QString::fromLatin1(c.typed));
            EXPECT_EQ(Text(aux->TxtEqFreq(2)), QString::number(c.stored));
            EXPECT_EQ(LastBandFrame(), Expected(10, {2, a2, 2, 0, 24, Hi(c.stored), Lo(c.stored), 7}));
        }
        // Each case sends one band from each screen, ten frames in all, and the mixer has to have
        // handled them before its memory is compared.
        WaitForAcks(2 * static_cast<int>(std::size(cases)));
        EXPECT_EQ(MixerMixBlock(), RecordInDeviceOrder());
        // The mixer is stopped within the loop, so the next family starts with a new one.
        StopOutputs();
    }
}

// A box holding letters, or nothing, when another control applies the band: the stored
// frequency comes back and the band is sent with it.
TEST_F(SimOutputEqTest, FrequencyTextThatIsNoNumberGivesTheStoredFrequency)
{
    Start(0, 0, {0, 24, 440, 7});
    for (const char* text : {"abc", ""}) {
        SCOPED_TRACE(text);
        // The text is set without Enter, so it is still pending when the gain step applies the
        // whole band.
        master->TxtEqFreq(0)->textBox()->setText(QString::fromLatin1(text));
        master->TxtEqGain(0)->stepUp();
        EXPECT_EQ(Text(master->TxtEqFreq(0)), "440");
        // Stepping back restores gain 24, so both texts start from the same state and the four
        // frames alternate between 25 and 24.
        master->TxtEqGain(0)->stepDown();
    }
    EXPECT_EQ(FramesOf(10), (std::vector<Bytes>{Expected(10, {1, 0, 0, 0, 25, 1, 0xB8, 7}),
                                                Expected(10, {1, 0, 0, 0, 24, 1, 0xB8, 7}),
                                                Expected(10, {1, 0, 0, 0, 25, 1, 0xB8, 7}),
                                                Expected(10, {1, 0, 0, 0, 24, 1, 0xB8, 7})}));
    // Enter on such a text warns and applies nothing.
    master->TxtEqFreq(0)->textBox()->setText(QString());
    qz::test::PressEnter(master->TxtEqFreq(0)->textBox());
    // The count stays at the four frames from the loop, so the empty text sent nothing.
    EXPECT_EQ(FramesOf(10).size(), 4u);
    WithRecord([](auto& r) { EXPECT_EQ(r.MainEqFreqLo[0], 0xB8); });
}

TEST_F(SimOutputEqTest, BypassSetsBitSevenOfTheGainAndHidesTheHandle)
{
    Start(0, 0, {0, 24, 1000, 7});
    Enter(master->TxtEqGain(2), "3");
    // Gain codes are 0.5 dB apart with 24 as 0 dB, so +3 dB is 24 + 6 = 30.
    EXPECT_EQ(master->TxtEqGain(2)->code(), 30);
    Click(master->ImageCheckEqSByp(2));
    // After the command byte 0x0A come bus kind, aux, band, type, gain, the two frequency bytes
    // and Q. The gain 0x9E is 30 with bit 7 set, or 158, so the bypass needs no command of its
    // own.
    const Bytes expected{0xF0, 0x16, 0x01, 0x0A, 0x01, 0x00, 0x02, 0x00, 0x9E, 0x03, 0xE8, 0x07, 0xF7};
    EXPECT_EQ(LastBandFrame(), expected);
    WithRecord([](auto& r) { EXPECT_EQ(r.MainEqGain[2], 158); });
    EXPECT_TRUE(master->Label5(2)->isHidden());
    EXPECT_FALSE(master->TxtEqGain(2)->isEnabled());
    EXPECT_FALSE(master->ImageCheckEqSByp(2)->isOn());
    // The neighbouring band keeps its handle and its gain field, so the bypass acts on one row
    // only.
    EXPECT_FALSE(master->Label5(1)->isHidden());
    EXPECT_TRUE(master->TxtEqGain(1)->isEnabled());
    // Two frames went out, the typed gain and the bypass.
    WaitForAcks(2);
    EXPECT_EQ(MixerMixBlock(), RecordInDeviceOrder());
}

TEST_F(SimOutputEqTest, BypassClickTogglesOnlyBitSevenOnAnAuxBus)
{
    Start(1, 4, {1, 24 | 0x80, 1000, 7});
    Click(aux->ImageCheckEqSByp(1));
    // The band starts bypassed at 152, which is 24 + 128. The first click leaves 24 and the second
    // restores 152, with the type, frequency and Q unchanged in both frames.
    WithRecord([](auto& r) { EXPECT_EQ(r.AuxEqGain(4, 1), 24); });
    EXPECT_FALSE(aux->Label5(1)->isHidden());
    Click(aux->ImageCheckEqSByp(1));
    WithRecord([](auto& r) { EXPECT_EQ(r.AuxEqGain(4, 1), 152); });
    EXPECT_EQ(FramesOf(10), (std::vector<Bytes>{Expected(10, {2, 4, 1, 1, 24, 3, 0xE8, 7}),
                                                Expected(10, {2, 4, 1, 1, 152, 3, 0xE8, 7})}));
    WaitForAcks(2);
    EXPECT_EQ(MixerMixBlock(), RecordInDeviceOrder());
}

TEST_F(SimOutputEqTest, OnlyEqSendEnabledAtOneLetsABandApplySend)
{
    Start(0, 0, {0, 24, 1000, 7});
    // The flag is compared with exactly 1. Other non-zero values such as 2 and -1 block sending
    // just as 0 does.
    for (int16_t flag : {0, 2, -1}) {
        // Both screens read this one flag, so setting it once covers the main and the aux band.
        ctx.OutputEq.EqSendEnabled = flag;
        master->LoadEqFilter(3);
        aux->LoadEqFilter(0, 1);
    }
    EXPECT_TRUE(FramesOf(10).empty());
    ctx.OutputEq.EqSendEnabled = 1;
    master->LoadEqFilter(3);
    EXPECT_EQ(FramesOf(10), (std::vector<Bytes>{Expected(10, {1, 0, 3, 0, 24, 3, 0xE8, 7})}));
}

TEST_F(SimOutputEqTest, TypedGainAndQTakeTheirCodes)
{
    Start(1, 0, {0, 24, 1000, 7});
    struct Case {
        qz::ui::ValueField* field;
        const char* typed;
        int code;
        const char* shown;
    };
    // Gain 0.25 is code 24.5 and goes to the even 24, while 0.3 is 24.6 and gives 25. Q codes are
    // 0.1 apart from 0.3: 2.35 is 20.5 and becomes 20, shown as 2.3, and the top code 197 is 20.
    const Case cases[] = {
        {master->TxtEqGain(0), "0.25", 24, "0"},   {master->TxtEqGain(0), "0.3", 25, "0.5"},
        {master->TxtEqQ(0), "2.35", 20, "2.3"},    {master->TxtEqQ(0), "12.35", 120, "12.3"},
        {master->TxtEqQ(0), "0.1", 0, "0.3"},      {master->TxtEqQ(0), "25", 197, "20"},
        {master->TxtEqQ(0), "5000", 197, "20"},    {aux->TxtEqQ(2), "5000", 197, "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Enter(c.field, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.field->code(), c.code);
        EXPECT_EQ(Text(c.field), c.shown);
    }
    // Values beyond the range are limited without a prompt.
    EXPECT_TRUE(qz::ui::PromptService::instance().history().empty());
    WithRecord([](auto& r) {
        // Several cases write to the same field, so the record holds the result of the last one.
        EXPECT_EQ(r.MainEqGain[0], 25);
        EXPECT_EQ(r.MainEqQ[0], 197);
        EXPECT_EQ(r.AuxEqQ(0, 2), 197);
    });
    // There is one frame for each entry, including those that repeat the stored code, such as gain
    // 0.25 at the start and Q 5000 after 25.
    EXPECT_EQ(FramesOf(10).size(), std::size(cases));
}

TEST_F(SimOutputEqTest, FrequencyDragStopsAtTwentyKilohertz)
{
    Start(0, 0, {0, 24, 1000, 7});
    Enter(master->TxtEqFreq(4), "19999");
    // Drops the frame of the typed 19999, so that only the drag is counted.
    sim->ClearLog();
    Drag(master->TxtEqFreq(4), {-1, -1});
    // The first step reaches 20000, which is 0x4E20. The second is already at the limit and sends
    // nothing.
    EXPECT_EQ(FramesOf(10), (std::vector<Bytes>{Expected(10, {1, 0, 4, 0, 24, 0x4E, 0x20, 7})}));
    EXPECT_EQ(Text(master->TxtEqFreq(4)), "20000");
}

TEST_F(SimOutputEqTest, EqEnableOnTheMainBusWritesThreeOrZero)
{
    Start(0, 0, {0, 30, 1000, 7});
    struct Case {
        uint8_t before;
        uint8_t after;
        uint8_t a3;
    };
    // Any non-zero byte counts as off: 0 becomes 3, while both 3 and 1 become 0. The frame carries
    // 1 or 0 for the new state, not the stored 3.
    for (const Case& c : {Case{0, 3, 1}, Case{3, 0, 0}, Case{1, 0, 0}}) {
        SCOPED_TRACE(int(c.before));
        // Only the record changes here, not the screen. In the last case the screen still shows ON
        // while the byte is 1, and the click has to follow the record.
        WithRecord([&](auto& r) { r.MainEqByp = c.before; });
        sim->ClearLog();
        Click(master->LabelCheckEqByp());
        WithRecord([&](auto& r) { EXPECT_EQ(r.MainEqByp, c.after); });
        EXPECT_EQ(FramesOf(8), (std::vector<Bytes>{Expected(8, {1, 0, c.a3, 0, 0, 0, 0, 0})}));
        EXPECT_TRUE(FramesOf(10).empty());
        // Switching the EQ off disables EQ Flat and the band frames and hides the handles;
        // switching it on reverses each of these.
        const bool off = c.after != 0;
        EXPECT_EQ(master->LabelCheckEqByp()->caption(), off ? "OFF" : "ON");
        EXPECT_EQ(master->LabelEqFlat()->isEnabled(), !off);
        for (int b = 0; b < 8; ++b) {
            EXPECT_EQ(master->FrameEq4(b)->isEnabled(), !off);
            EXPECT_EQ(master->Label5(b)->isHidden(), off);
        }
    }
}

TEST_F(SimOutputEqTest, EqEnableOnAnAuxBusTogglesItsBit)
{
    Start(1, 5, {0, 30, 1000, 7});
    // Aux 0 is already off, so the result 0x21 shows that the click added only bit 5 and left bit
    // 0 alone.
    WithRecord([](auto& r) { r.AuxEqBypMask = 0x01; });
    Click(aux->LabelCheckEqByp());
    // The frame names bus 5 and carries a single 1 for off, not the mask.
    const Bytes expected{0xF0, 0x16, 0x01, 0x08, 0x02, 0x05, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7};
    EXPECT_EQ(FramesOf(8), std::vector<Bytes>{expected});
    WithRecord([](auto& r) { EXPECT_EQ(r.AuxEqBypMask, 0x21); });
    for (int b = 0; b < 3; ++b) {
        EXPECT_FALSE(aux->FrameEq4(b)->isEnabled());
        EXPECT_TRUE(aux->Label5(b)->isHidden());
    }
    WaitForAcks(1);
    // Only bit 5 is compared, because the 0x01 was written to the record without being pushed to
    // the mixer.
    EXPECT_EQ(sim->MemoryAt(2546) & 0x20, 0x20);
}

// With the EQ off a band bypassed from elsewhere shows on the main screen's row too.
TEST_F(SimOutputEqTest, BandRowsFollowTheRecordWhileTheEqIsOff)
{
    Start(0, 0, {0, 30, 1000, 7});
    Click(master->LabelCheckEqByp());
    // Written into the record directly, as a change made elsewhere would be; ShowReceivedBand then
    // brings the row up to date.
    WithRecord([](auto& r) { r.MainEqGain[5] = 30 | 0x80; });
    master->ShowReceivedBand(5);
    EXPECT_FALSE(master->ImageCheckEqSByp(5)->isOn());
    EXPECT_TRUE(master->Label5(5)->isHidden());
    Click(master->LabelCheckEqByp());
    // Enabling the EQ must not show all the handles again: band 5 stays hidden through its own
    // bypass, while band 4 returns.
    EXPECT_TRUE(master->Label5(5)->isHidden());
    EXPECT_FALSE(master->Label5(4)->isHidden());
    EXPECT_TRUE(FramesOf(10).empty());
}

TEST_F(SimOutputEqTest, EqFlatAsksThenSendsOnlyTheFlatCommand)
{
    Start(1, 0, {2, 30, 1000, 7});
    WithRecord([](auto& r) {
        // Band 1 is bypassed and band 6 has its own Q, so the test can tell a flattened gain from
        // a reset band.
        r.MainEqGain[1] = 40 | 0x80;
        r.MainEqQ[6] = 50;
    });
    PushRecordToMixer();
    master->InitFrmMaster();
    PromptAnswer answer = PromptAnswer::No;
    std::vector<PromptRecord> asked;
    // The answer is captured by reference, so assigning it later changes the reply to the next
    // prompt without installing a new handler.
    qz::ui::ScopedPromptAnswers answers([&](const PromptRecord& box) {
        asked.push_back(box);
        return answer;
    });
    Click(master->LabelEqFlat());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "   Are you sur?");
    EXPECT_EQ(asked[0].title, "EQ Flat");
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
    // After No the gains are untouched and nothing was sent.
    WithRecord([](auto& r) { EXPECT_EQ(r.MainEqGain[0], 30); });

    answer = PromptAnswer::Yes;
    Click(master->LabelEqFlat());
    // Counting frames of every kind shows that the eight changed gains cause no band commands next
    // to the flat command.
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 1);
    const Bytes expected{0xF0, 0x16, 0x01, 0x09, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7};
    EXPECT_EQ(FramesOf(9), std::vector<Bytes>{expected});
    WithRecord([](auto& r) {
        for (size_t b = 0; b < 8; ++b) {
            // Flat sets the gain code to 24 but keeps bit 7, so the bypassed band ends at 152.
            // Type, frequency and Q stay as they were.
            EXPECT_EQ(r.MainEqGain[b], b == 1 ? 24 | 0x80 : 24);
            EXPECT_EQ(r.MainEqType[b], 2);
            EXPECT_EQ(r.MainEqFreqLo[b], 0xE8);
            EXPECT_EQ(r.MainEqQ[b], b == 6 ? 50 : 7);
        }
    });
    EXPECT_EQ(Text(master->TxtEqGain(3)), "0");
    WaitForAcks(1);
    // The mixer flattens its own bands on command 9 and has to reach the same bytes as the record,
    // the kept bypass bit included.
    EXPECT_EQ(MixerMixBlock(), RecordInDeviceOrder());

    // Shown from the mixer: the same gains, nothing sent.
    sim->ClearLog();
    WithRecord([](auto& r) { r.AuxEqGain(0, 2) = 40; });
    aux->EqFlatfromExternal();
    WithRecord([](auto& r) { EXPECT_EQ(r.AuxEqGain(0, 2), 24); });
    EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
}

TEST_F(SimOutputEqTest, FillsSendNothingAndShowTheRecordWithinTheControlsRanges)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        StartOutputs(family);
        WithRecord([](auto& r) {
            // Each value but the zero frequency lies above its control's range, and the frequency
            // lies below it. The fields show the nearest limit: type 2, gain 48, 20 Hz and Q 197.
            StoreMainBand(r, 0, {7, 60, 0, 250});
            r.MainHPType = 3;
            r.MainHPFreqHi = 0;
            r.MainHPFreqLo = 0;
            // The gain is 10 with the bypass bit set, so the row's switch has to show off, and
            // 30000 Hz is shown as 20000.
            StoreAuxBand(r, 1, 2, {1, 0x80 | 10, 30000, 3});
        });
        SelectAux(1);
        master->InitFrmMaster();
        aux->InitFrmAux();
        EXPECT_EQ(sim->CountOf(qzsim::LogEntry::Kind::Frame), 0);
        EXPECT_EQ(Text(master->TxtHpLpF(0)), "20");
        EXPECT_EQ(Text(master->TxtEqFreq(0)), "20");
        EXPECT_EQ(master->UDEqType(0)->code(), 2);
        EXPECT_EQ(master->TxtEqGain(0)->code(), 48);
        EXPECT_EQ(master->TxtEqQ(0)->code(), 197);
        EXPECT_EQ(Text(aux->TxtEqFreq(2)), "20000");
        EXPECT_FALSE(aux->ImageCheckEqSByp(2)->isOn());
        WithRecord([](auto& r) {
            // The limits apply to the display alone. Writing them back during a fill would change
            // the record with no action by the user, and it would then differ from the mixer.
            EXPECT_EQ(r.MainHPFreqLo, 0);
            EXPECT_EQ(r.MainEqFreqLo[0], 0);
            EXPECT_EQ(r.MainEqType[0], 7);
            EXPECT_EQ(r.MainEqGain[0], 60);
            EXPECT_EQ(r.AuxEqFreqHi(1, 2), 30000 >> 8);
        });
        StopOutputs();
    }
}
