// Edits of the effects editor against the simulated mixer: the frames on the wire, where they
// land in the mixer's memory and in the slot's record.
#include "EfxEditorRig.h"

#include "screens/effects/EfxEditorTables.h"

using namespace qz::effects;

namespace {

// Command codes in decimal, compared with the fourth byte of a frame. Frame13 calls below spell
// the same codes in hex, so kReverb 38 is 0x26, kHpLp 36 is 0x24 and kStereoLink 21 is 0x15.
constexpr int kReverb = 38;
constexpr int kDelay = 39;
constexpr int kModulation = 40;
constexpr int kHpLp = 36;
constexpr int kEqBand = 10;
constexpr int kEqOnOff = 8;
constexpr int kStereoLink = 21;

} // namespace

// Each step is split into the bytes the record keeps, and the three edits are followed from
// caption to record or frame to mixer memory. The values are chosen so that a swapped or dropped
// byte shows up.
TEST_F(EfxEditorRig, ReverbDelayAndRateStepsOfTheSixteenChannelFamily)
{
    // StartMixer comes before any expected frame is built, because Frame13 takes its id byte from
    // the link that StartMixer sets up.
    StartMixer(0);
    // Neighbours of the edited value in the reverb block. They are set to different numbers so the
    // frame proves that an edit of one parameter carries the stored others along.
    Record16().RevDensity = 40;
    Record16().RevDecayIdx = 10;
    Record16().RevPar5 = 5;
    Record16().ModType = 0;
    PushRecordToMixer();

    // A pre-delay step is 0.05 ms: 2499 * 0.05 = 124.95, kept as 124 whole milliseconds (0x7C) and
    // 19 twentieths (0x13). The frame holds them in its first and fourth arguments, with decay 10,
    // density 40 and RevPar5 between and after them.
    Console().UpDownEfxPar_Change(kParPreDelay, 2499);
    EXPECT_EQ(FramesOf(kReverb), (std::vector<Bytes>{Frame13(0x26, {0x7C, 0x0A, 0x28, 0x13, 0x05, 0, 0, 0})}));
    EXPECT_EQ(Look().par[kParPreDelay].text, "124.95");

    // 5121 * 0.05 = 256.05 ms is the first range where the whole milliseconds need the high byte:
    // 256 gives 1 and 0, and the remaining twentieth gives a fraction of 1.
    Console().UpDownEfxPar_Change(kParDelay, 5121);
    EXPECT_EQ(Look().par[kParDelay].text, "256.05");
    EXPECT_EQ((std::array{Record16().DlyMsHi, Record16().DlyMsLo, Record16().DlyFrac}), (std::array<uint8_t, 3>{1, 0, 1}));

    // The rate shown is (step + 1) / 100, so step 799 reads 8. The record keeps the step and not
    // the rate: 3 * 256 + 31 = 799.
    Console().UpDownEfxPar_Change(kParModRate, 799);
    EXPECT_EQ(Look().par[kParModRate].text, "8");
    EXPECT_EQ(Record16().ModRateHi, 3);
    EXPECT_EQ(Record16().ModRateLo, 31);
    const auto blocks = FramesOf(kModulation);
    ASSERT_EQ(blocks.size(), 1u);
    // The sixteen-channel block is one byte shorter than the 17 bytes of the other family, which
    // adds the member number before the closing 0xF7.
    EXPECT_EQ(blocks[0].size(), 16u);

    // The mixer's memory is read only after its acknowledgements. The parts of one value lie apart
    // there: the pre-delay at 1788 and 1828, the rate at 1831 and 1814.
    WaitForAcks(FrameCount());
    EXPECT_EQ(sim->MemoryAt(1788), 124);
    EXPECT_EQ(sim->MemoryAt(1828), 19);
    EXPECT_EQ(sim->MemoryAt(1826), 1);
    EXPECT_EQ(sim->MemoryAt(1790), 0);
    EXPECT_EQ(sim->MemoryAt(1827), 1);
    EXPECT_EQ(sim->MemoryAt(1831), 3);
    EXPECT_EQ(sim->MemoryAt(1814), 31);
}

TEST_F(EfxEditorRig, LinkedReverbEditIsRepeatedForTheSecondMember)
{
    StartMixer(1);
    // Bit n of the mask links pair n, so bit 0 joins FX1 and FX5. It is set before the editor is
    // built, so that the fill already sees the link.
    Record28().EfxLinkMask = 0x01;
    PushRecordToMixer();
    Editor();
    sim->ClearLog();

    Console().UpDownEfxPar_Change(kParDensity, 40);
    const auto frames = FramesOf(kReverb);
    ASSERT_EQ(frames.size(), 2u);
    // Byte 9 is the sixth argument, the member number, and byte 6 is the density. The first member
    // goes out before its partner.
    EXPECT_EQ(frames[0][9], 0);
    EXPECT_EQ(frames[1][9], 1);
    EXPECT_EQ(frames[0][6], 40);
    EXPECT_EQ(frames[1][6], 40);
    const auto record = RecordBytes();
    // The two members of a pair lie side by side in the record. Adding 256 to these record offsets
    // gives the device addresses: 2842 becomes 3098 and 2843 becomes 3099.
    EXPECT_EQ(record[2842], 40);
    EXPECT_EQ(record[2843], 40);
    WaitForAcks(FrameCount());
    EXPECT_EQ(sim->MemoryAt(3098), 40);
    EXPECT_EQ(sim->MemoryAt(3099), 40);
}

TEST_F(EfxEditorRig, LinkedModulationEditSendsTheBlockForBothMembers)
{
    StartMixer(1);
    Record28().EfxLinkMask = 0x04;
    // The members start with different types and rates, so the test can tell a copy of the whole
    // block from a copy of the edited feedback alone. Type 1 is one of those that show the
    // feedback control.
    Record28().ModType = {1, 4};
    Record28().ModRateLo = {10, 99};
    PushRecordToMixer();
    Editor();
    sim->ClearLog();

    Console().UpDownEfxPar_Change(kParModFeedback, 77);
    const auto frames = FramesOf(kModulation);
    ASSERT_EQ(frames.size(), 2u);
    ASSERT_EQ(frames[0].size(), 17u);
    ASSERT_EQ(frames[1].size(), 17u);
    // Bytes 4 to 14 are the eleven block values and must match. Byte 15 is the member number, the
    // one place where the two frames differ.
    EXPECT_EQ(Bytes(frames[0].begin() + 4, frames[0].begin() + 15), Bytes(frames[1].begin() + 4, frames[1].begin() + 15));
    EXPECT_EQ(frames[0][6], 77);
    EXPECT_EQ(frames[0][15], 0);
    EXPECT_EQ(frames[1][15], 1);
    EXPECT_EQ(Record28().ModFbk[1], 77);
    // The rate was not touched, yet the partner's 99 gives way to the first member's 10, since the
    // repeat stores the full block.
    EXPECT_EQ(Record28().ModRateLo[1], Record28().ModRateLo[0]);
    WaitForAcks(FrameCount());
    EXPECT_EQ(sim->MemoryAt(3155), 77);
}

TEST_F(EfxEditorRig, FilterOfTheSecondMemberShown)
{
    StartMixer(1);
    Editor();
    Console().LabelEfxEfx28_Click(5); // FX6
    EXPECT_EQ(FrameCount(), 0);

    // Setting the text alone sends nothing; choosing the type applies both. The frame names effect
    // 5 (FX6 counted from 0), type 2 and 500 Hz as 0x01F4.
    Console().SetTxtHpF(2, QStringLiteral("500"));
    Console().Combo1_Click(2, 2);
    EXPECT_EQ(FramesOf(kHpLp), (std::vector<Bytes>{Frame13(0x24, {0x00, 0x05, 0x01, 0x02, 0x01, 0xF4, 0, 0})}));
    const auto record = RecordBytes();
    // Offsets 2859, 2861 and 2863 are the second member's type, high byte and low byte; the step
    // of two skips the first member's bytes.
    EXPECT_EQ(record[2859], 2);
    EXPECT_EQ(record[2861], 1);
    EXPECT_EQ(record[2863], 0xF4);
    WaitForAcks(FrameCount());
    EXPECT_EQ(sim->MemoryAt(3115), 2);
    EXPECT_EQ(sim->MemoryAt(3117), 1);
    EXPECT_EQ(sim->MemoryAt(3119), 0xF4);
}

TEST_F(EfxEditorRig, LinkedFilterCopiesAndIsSkippedAfterALostLink)
{
    StartMixer(1);
    Record28().EfxLinkMask = 0x02;
    PushRecordToMixer();
    Editor();
    sim->ClearLog();

    Console().SetTxtHpF(1, QStringLiteral("1000"));
    Console().Combo1_Click(1, 1);
    const auto frames = FramesOf(kHpLp);
    ASSERT_EQ(frames.size(), 2u);
    // A filter frame addresses its effect directly, so the partner of effect 1 is 1 + 4 = 5.
    // Everything from byte 6 on is the same, including 1000 Hz as 3 * 256 + 232.
    EXPECT_EQ(frames[0][5], 1);
    EXPECT_EQ(frames[1][5], 5);
    EXPECT_EQ(Bytes(frames[0].begin() + 6, frames[0].end()), Bytes(frames[1].begin() + 6, frames[1].end()));
    EXPECT_EQ((Bytes{frames[0][8], frames[0][9]}), (Bytes{3, 232}));
    EXPECT_EQ(Record28().Efx2HPFreqLo[1], 232);

    // The link is lost on the first frame: no repeat, the partner keeps its bytes.
    sim->ClearLog();
    const uint8_t partner = Record28().RevDensity[1];
    // Refusing connections keeps the link from coming back after the fault closes it on the reverb
    // command.
    sim->SetRefuseConnections(true);
    sim->SetFault(kReverb, {qzsim::FaultKind::CloseConnection});
    // Bit 0 is added because the faulted edit is a reverb edit: without FX1/FX5 linked there would
    // be no repeat to skip.
    Record28().EfxLinkMask = 0x03;
    // The new density must differ from the partner's, or a wrongly made copy would leave the same
    // byte and go unnoticed.
    Console().UpDownEfxPar_Change(kParDensity, partner == 60 ? 61 : 60);
    EXPECT_EQ(FramesOf(kReverb).size(), 1u);
    EXPECT_EQ(Record28().RevDensity[1], partner);
    bool warned = false;
    for (const auto& prompt : qz::ui::PromptService::instance().history())
        warned = warned || prompt.text == QStringLiteral("Connection lost.");
    EXPECT_TRUE(warned);
}

// The gain byte carries the gain in bits 0 to 6 and the bypass in bit 7, so 30 becomes 30 + 128 =
// 158 (0x9E) and a later click restores the plain gain.
TEST_F(EfxEditorRig, BandBypassTogglesBitSevenAndKeepsTheGain)
{
    StartMixer(0);
    Record16().Efx1EqGain[2] = 30;
    PushRecordToMixer();
    Console().ImageCheckEqSByp_Click(2);
    const auto bands = FramesOf(kEqBand);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0][4], 4);
    EXPECT_EQ(bands[0][5], 0);
    EXPECT_EQ(bands[0][6], 2);
    EXPECT_EQ(bands[0][8], 0x9E);
    EXPECT_EQ(Record16().Efx1EqGain[2], 158);
    EXPECT_FALSE(Look().eq[2].on);
    EXPECT_FALSE(Look().eq[2].fieldsEnabled);
    // A new gain keeps the band bypassed.
    Console().UDEqGain_Change(2, 20);
    EXPECT_EQ(Record16().Efx1EqGain[2], 20 + 128);
    Console().ImageCheckEqSByp_Click(2);
    EXPECT_EQ(Record16().Efx1EqGain[2], 20);
    WaitForAcks(FrameCount());
    EXPECT_EQ(sim->MemoryAt(1773), 20);
}

// The EQ Enable switch sends only itself: a band frequency typed and not applied is neither
// stored nor sent, and stays in its box to be applied or replaced.
TEST_F(EfxEditorRig, EqSwitchStoresNothingOfABandTypedAndNotApplied)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        StartMixer(family);
        // Editor() builds its window once and then keeps it, so the old one is dropped here for
        // the next call to fill from this family's record.
        editor.reset();
        if (family == 1) {
            Record28().Efx1EqFreqHi(0, 0) = 3;
            Record28().Efx1EqFreqLo(0, 0) = 232;
            Record28().EfxEqBypMask = 0;
        } else {
            Record16().Efx1EqFreqHi[0] = 3;
            Record16().Efx1EqFreqLo[0] = 232;
            Record16().EfxEqBypMask = 0;
        }
        PushRecordToMixer();
        Editor();
        sim->ClearLog();
        Console().SetTxtEqFreq(0, QStringLiteral("5000"));
        Console().LabelCheckEqByp_Click();
        // The second argument is the effect and the third is 1 for a bypassed EQ, which is why the
        // Enable switch then reads off.
        EXPECT_EQ(FramesOf(kEqOnOff), (std::vector<Bytes>{Frame13(0x08, {0x03, 0x00, 0x01, 0, 0, 0, 0, 0})}));
        EXPECT_EQ(FrameCount(), 1);
        EXPECT_FALSE(Look().eqEnableOn);
        EXPECT_EQ(Look().eq[0].freqText, "5000");
        WaitForAcks(FrameCount());
        EXPECT_EQ(RecordInDeviceOrder(), MixerMixBlock());
        EXPECT_EQ(Console().StoredBandFrequency(0), "1000");
        StopMixer();
    }
}

TEST_F(EfxEditorRig, EqSwitchOfTheShownMemberAndOfALinkedPair)
{
    StartMixer(1);
    Record28().EfxEqBypMask = 0x00;
    PushRecordToMixer();
    Editor();
    Console().LabelEfxEfx28_Click(0); // FX5
    Console().LabelCheckEqByp_Click();
    // FX5 is effect 4, and its bypass is bit 4 of the mask, 0x10. Band 4 belongs to FX2 and so
    // stays enabled.
    EXPECT_EQ(FramesOf(kEqOnOff), (std::vector<Bytes>{Frame13(0x08, {0x03, 0x04, 0x01, 0, 0, 0, 0, 0})}));
    EXPECT_EQ(Record28().EfxEqBypMask, 0x10);
    EXPECT_FALSE(Look().eqEnableOn);
    EXPECT_FALSE(Look().eq[0].frameEnabled);
    EXPECT_TRUE(Look().eq[4].frameEnabled);
    WaitForAcks(FrameCount());
    EXPECT_EQ(sim->MemoryAt(3059), 0x10);

    // Linked, the first member's switch is toggled and the second follows.
    sim->ClearLog();
    Record28().EfxLinkMask = 0x01;
    Record28().EfxEqBypMask = 0x00;
    // The mask was written straight into the record, so the editor has to be told of the link
    // before the click; FX5 was the member shown until now.
    Console().SetEfxLink(0);
    Console().LabelCheckEqByp_Click();
    const auto frames = FramesOf(kEqOnOff);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0][5], 0);
    EXPECT_EQ(frames[1][5], 4);
    EXPECT_EQ(frames[1][6], 1);
    EXPECT_EQ(Record28().EfxEqBypMask, 0x11);
}

TEST_F(EfxEditorRig, LinkingAPairSendsOnlyTheLinkAndMovesTheStripView)
{
    StartMixer(1);
    // Effect returns of a pair are four buses apart: 12 is FX6 and 8 is FX2. Linking moves the
    // selection from the second member to the first.
    ctx.Connect.SelectedBus[kSlot] = 12; // FX6
    Editor();
    // Cleared after the load, so that only what the link click asks of the host is counted.
    efxHost.busButtons.clear();
    sim->ClearLog();
    std::vector<qz::ui::PromptRecord> asked;
    qz::ui::ScopedPromptAnswers yes([&asked](const qz::ui::PromptRecord& prompt) {
        asked.push_back(prompt);
        return qz::ui::PromptAnswer::Yes;
    });
    Console().ImageEfxLink_Click(1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "FX2 will be copied to FX6, do you want to continue?");
    EXPECT_EQ(asked[0].title, "Link FX2, FX6");
    EXPECT_EQ(asked[0].buttons, qz::ui::PromptButtons::YesNo);
    EXPECT_EQ(ctx.Connect.SelectedBus[kSlot], 8);
    EXPECT_EQ(efxHost.faderSelectFills, 1);
    EXPECT_EQ(efxHost.busButtons, std::vector<int>{8});
    const auto frames = FramesOf(kStereoLink);
    EXPECT_EQ(frames, (std::vector<Bytes>{Frame13(0x15, {0x01, 0x01, 0x01, 0, 0, 0, 0, 0})}));
    // One frame is enough, because the mixer and the record each make the copy on their own side.
    EXPECT_EQ(FrameCount(), 1);
    EXPECT_EQ(Record28().EfxLinkMask, 0x02);
    EXPECT_EQ(Look().linkToolTip[1], "FX Linked");
    EXPECT_TRUE(Look().memberLit[1]);
    EXPECT_TRUE(Look().memberLit[5]);

    // The mixer makes its second member a copy of the first, as the record does.
    WaitForAcks(FrameCount());
    const auto memory = sim->MemorySnapshot();
    EXPECT_EQ(memory[3106 + 1], memory[3106]);
    EXPECT_EQ(memory[3120 + 1], memory[3120]);
    EXPECT_EQ(sim->MemoryAt(2302), 0x02);

    // Unlinking asks nothing and sends the link off.
    sim->ClearLog();
    asked.clear();
    Console().ImageEfxLink_Click(1);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(FramesOf(kStereoLink), (std::vector<Bytes>{Frame13(0x15, {0x01, 0x01, 0x00, 0, 0, 0, 0, 0})}));
    EXPECT_EQ(Look().linkToolTip[1], "FX Unlinked");
}

TEST_F(EfxEditorRig, NoToTheLinkQuestionChangesNothing)
{
    StartMixer(1);
    Editor();
    efxHost.busButtons.clear();
    sim->ClearLog();
    const Bytes before = RecordBytes();
    qz::ui::ScopedPromptAnswers no([](const qz::ui::PromptRecord& prompt) {
        EXPECT_EQ(prompt.text, "FX4 will be copied to FX8, do you want to continue?");
        return qz::ui::PromptAnswer::No;
    });
    Console().ImageEfxLink_Click(3);
    EXPECT_EQ(RecordBytes(), before);
    EXPECT_EQ(FrameCount(), 0);
    EXPECT_TRUE(efxHost.busButtons.empty());
}

// Every edit lands where the record keeps it: after edits of every control, of both members and
// of linked pairs, the mixer's memory (written by its own address table) equals the record.
TEST_F(EfxEditorRig, EveryEffectCommandLandsAtItsDeviceAddress)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        StartMixer(family);
        editor.reset();
        Editor();
        PushRecordToMixer();
        qz::ui::ScopedPromptAnswers yes([](const qz::ui::PromptRecord&) { return qz::ui::PromptAnswer::Yes; });

        // Sets every control from one seed, wrapping each value into its range: gains to 0..48 and
        // Q codes to 0..197. Different seeds give different values, so a write to a wrong address
        // leaves a difference behind.
        const auto editAll = [this](int seed) {
            EfxEditorConsole& c = Console();
            c.ComboEfx3_Click(seed % 7);
            c.Combo3_Click(seed % 2);
            c.ComboEfx4_Click(seed % 3);
            for (int i = 0; i < kEfxParCount; ++i)
                c.UpDownEfxPar_Change(i, (seed * 37 + i * 11) % (kEfxParMax[static_cast<size_t>(i)] + 1));
            for (int i = 0; i < kEfxFilterCount; ++i) {
                // The text is set first because the type click after it is what applies and sends
                // the frequency.
                c.SetTxtHpF(i, QString::number(100 * seed + 37 * i));
                c.Combo1_Click(i, (seed + i) % 3);
            }
            for (int i = 0; i < kEfxEqBandCount; ++i) {
                c.UDEqGain_Change(i, (seed + 3 * i) % 49);
                c.UDEqQ_Change(i, (seed * 5 + i) % 198);
                c.SetTxtEqFreq(i, QString::number(50 * seed + 301 * i));
                c.TxtEqFreq_Applied(i);
                // The bypass click is a toggle, so it is made for every other band only; seed 3
                // flips the odd bands and seed 8 the even ones.
                if ((seed + i) % 2 == 0)
                    c.ImageCheckEqSByp_Click(i);
            }
            c.LabelCheckEqByp_Click();
        };
        editAll(3);
        if (family == 1) {
            for (int label = 0; label < 4; ++label)
                Console().LabelEfxEfx28_Click(label); // the second members
            editAll(8);
            for (int pair = 0; pair < 4; ++pair)
                Console().ImageEfxLink_Click(pair);
            // With all four pairs linked, each edit must reach both members. The run after it,
            // with pair 2 unlinked, mixes linked and single edits.
            editAll(13);
            Console().ImageEfxLink_Click(2); // unlinked again
            editAll(21);
        }
        // Both counts are read afresh at each check, since frames may still be arriving while the
        // acknowledgements are counted.
        ASSERT_TRUE(sim->WaitFor([&] {
            return sim->CountOf(qzsim::LogEntry::Kind::Ack) == FrameCount();
        }));
        // Guards against an empty pass: if the edits did nothing, the two blocks would still be
        // equal.
        EXPECT_GT(FrameCount(), family == 1 ? 150 : 35);
        const auto mixer = MixerMixBlock();
        const auto record = RecordInDeviceOrder();
        // Must hold before the loop, which indexes both blocks by the mixer's size. Index 0 is the
        // first byte after the setup block.
        ASSERT_EQ(mixer.size(), record.size());
        for (size_t i = 0; i < mixer.size(); ++i)
            EXPECT_EQ(mixer[i], record[i]) << "device address " << i + qz::kSetupBlockSize;
        editor.reset();
        StopMixer();
    }
}

TEST_F(EfxEditorRig, TypeChangeSendsOnlyTheTypeCommand)
{
    for (int family : {0, 1}) {
        SCOPED_TRACE(family);
        StartMixer(family);
        if (family == 1)
            Record28().EfxLinkMask = 0x04;
        editor.reset();
        Editor();
        sim->ClearLog();
        Console().ComboEfx3_Click(6);
        // The linked pair needs one frame per member, numbered 0 and 1 in the second argument; the
        // sixteen-channel family has the fixed value 2 there.
        const std::vector<Bytes> expected =
            family == 1 ? std::vector<Bytes>{Frame13(0x25, {0, 0, 6, 0, 0, 0, 0, 0}), Frame13(0x25, {0, 1, 6, 0, 0, 0, 0, 0})}
                        : std::vector<Bytes>{Frame13(0x25, {0, 2, 6, 0, 0, 0, 0, 0})};
        EXPECT_EQ(FramesOf(37), expected);
        EXPECT_EQ(FrameCount(), static_cast<int>(expected.size()));

        // The LFO table of the tremolo stores nothing, and the block still goes out.
        Console().ComboEfx3_Click(3);
        sim->ClearLog();
        const Bytes before = RecordBytes();
        // Picks whichever of the two tables is not shown, so the click is a real change.
        Console().Combo3_Click(1 - Look().lfoTable);
        EXPECT_EQ(RecordBytes(), before);
        EXPECT_EQ(FramesOf(40).size(), family == 1 ? 2u : 1u);
        WaitForAcks(FrameCount());
        editor.reset();
        StopMixer();
    }
}

TEST_F(EfxEditorRig, ARefillOfUnchangedValuesRewritesNoLook)
{
    SelectFamily(1);
    // Bits 0 and 3 link FX1/FX5 and FX4/FX8. FX3/FX7 stays unlinked, as the click on FX7 below
    // would otherwise do nothing.
    Record28().EfxLinkMask = 0x09;
    Record28().ModType = {5, 2};
    Editor();
    // The count is taken after the first fill, so the second fill must find each property already
    // at its value and write none.
    const long writes = Console().PropertyWrites();
    Console().InitFrmEditEFX();
    EXPECT_EQ(Console().PropertyWrites(), writes);
    Console().LabelEfxEfx28_Click(2); // FX7, a phaser: the feedback frame goes
    EXPECT_GT(Console().PropertyWrites(), writes);
    EXPECT_FALSE(Look().par[kParModFeedback].shown);
}
